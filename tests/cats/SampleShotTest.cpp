// The developer's showcase: the sample cat is dressed from its row and posed beside its pet under its
// nation's flag, and its idle loop is recorded into a GIF that loops, at the tool's size, with as many frames
// as the loop is long.
#include "cats/SampleShot.h"
#include "CatsFixture.h"
#include "cats/SamplePet.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/TextureWidget.h"
#include "flow/Record.h"
#include "foundation/AssetManager.h"
#include "platform/gif/GifRecorder.h"
#include "stage/effects/AnimationSpeed.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace mb {
namespace {

// What a walk over the file's blocks learned. A file that breaks off or holds an unknown block
// leaves valid false, though the size and the frames met so far stay filled in.
struct GifFacts {
    bool valid = false;
    int width = 0, height = 0, frames = 0;
    bool loops = false;
};

// Walks the blocks of a GIF file as a reader would.
GifFacts Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    GifFacts facts;
    // The 6-byte signature and the 7-byte screen descriptor make 13 bytes; anything shorter has no
    // size to read.
    if (b.size() < 13 || std::string(b.begin(), b.begin() + 6) != "GIF89a") return facts;
    // Sizes are stored low byte first: bytes 44 and 1 give 44 + 256 = 300.
    facts.width = b[6] | b[7] << 8;
    facts.height = b[8] | b[9] << 8;
    size_t at = 13;
    // The top bit announces a global colour table and the low three bits give its length: 7 means
    // 256 colours of 3 bytes, so 3 << 8 = 768 bytes to jump.
    if (b[10] & 0x80) at += 3u << ((b[10] & 7) + 1);
    // Data comes in runs that each start with their own length; a zero length ends the chain, and
    // the last step moves past that zero.
    auto skipBlocks = [&] {
        while (at < b.size() && b[at] != 0)
            at += b[at] + 1u;
        ++at;
    };
    while (at < b.size()) {
        uint8_t kind = b[at++];
        if (kind == 0x3b) {
            // The trailer has to be the very last byte, so trailing data makes the file invalid
            // too.
            facts.valid = at == b.size();
            return facts;
        }
        if (kind == 0x21) {
            uint8_t label = b[at++];
            // `at` stands on the length byte of the application name, so the 11 letters start one
            // further on. It isn't moved here, because skipBlocks needs that length byte.
            if (label == 0xff &&
                std::string(b.begin() + long(at) + 1, b.begin() + long(at) + 12) == "NETSCAPE2.0")
                facts.loops = true;
            skipBlocks();
        } else if (kind == 0x2c) {
            // Position and size fill the first 8 bytes of an image's descriptor; the ninth tells
            // whether the frame brings its own colour table.
            uint8_t packed = b[at + 8];
            at += 9;
            if (packed & 0x80) at += 3u << ((packed & 7) + 1);
            ++at; // code size
            skipBlocks();
            ++facts.frames;
        } else {
            return facts;
        }
    }
    return facts;
}

class SampleShotTest : public CatsFixture {
protected:
    static constexpr double Step = 1.0 / mb::Record::FramesPerSecond;
    // Loads the showcase and answers its script, or null when the root object isn't found, which
    // the caller must check.
    SampleShot* Enter() {
        std::string error;
        EXPECT_TRUE(Graphics::EnsureContext(error)) << error;
        Graphics::SetScreenSize(540, 960);
        SceneManager::LoadScene("sample_shot");
        // The scene comes in at the end of the first frame; it starts in the second.
        Engine::Frame(Step, true);
        Engine::Frame(Step, true);
        GameObject* root = GameObject::FindInScenes("sample_shot");
        return root ? root->GetComponent<SampleShot>() : nullptr;
    }
};

} // namespace

TEST_F(SampleShotTest, TheSampleCatIsDressedFromItsRowAndItsIdleLoopBecomesALoopingGif) {
    SampleShot* shot = Enter();
    ASSERT_TRUE(shot);
    const Entity_Sample::Param* row = AssetManager::Instance().asset_sample.list.Find(shot->assetIndex);
    ASSERT_TRUE(row);
    ASSERT_TRUE(shot->CatType());
    EXPECT_EQ(shot->CatType()->index, row->catType);
    const SampleBody& body = shot->Body();
    ASSERT_TRUE(body._anim);
    EXPECT_EQ(body._anim->currentState(), "sample" + std::to_string(row->anim));
    EXPECT_EQ(body._body->parent()->GetName(), "stand");
    EXPECT_EQ(shot->renderer_bg->background, shot->bgColor.at(size_t(row->bg)));
    ASSERT_TRUE(shot->renderer_flag);
    EXPECT_TRUE(shot->renderer_flag->texture()) << "the flag of " << row->nation;
    // An unknown nation must clear the flag just shown, not leave the old one standing.
    shot->ShowFlag("nowhere");
    EXPECT_FALSE(shot->renderer_flag->texture());
    GameObject* pet = GameObject::FindInScenes("pet");
    ASSERT_TRUE(pet && pet->GetComponent<SamplePet>());
    EXPECT_TRUE(pet->GetComponent<SamplePet>()->myAnim);

    shot->RecordIdle();
    EXPECT_EQ(body._anim->currentState(), "idle0");
    mb::Record& record = *shot->record;
    // Measured after RecordIdle, since the state playing before it was the row's own pose.
    const float length = mb::Record::StateLength(*body._anim);
    ASSERT_GT(length, 0);
    // One loop's worth of steps plus two seconds to finish saving; the loop below stops as soon as
    // a file is named.
    const int frames = int(length / Step) + 2 * mb::Record::FramesPerSecond;
    for (int i = 0; i < frames && record.LastFile().empty(); ++i)
        Engine::Frame(Step, true);
    ASSERT_FALSE(record.LastFile().empty()) << record.Text();
    EXPECT_FALSE(record.IsSaving());
    EXPECT_FLOAT_EQ(record.Progress(), 100);
    EXPECT_NE(record.Text().find("Last File Saved : " + record.LastFile()), std::string::npos);
    EXPECT_EQ(record.LastFile().rfind(GifRecorder::SaveFolder(), 0), 0u);

    GifFacts gif = Read(record.LastFile());
    EXPECT_TRUE(gif.valid);
    EXPECT_EQ(gif.width, mb::Record::Size);
    EXPECT_EQ(gif.height, mb::Record::Size);
    EXPECT_TRUE(gif.loops);
    EXPECT_GT(gif.frames, 1);
    // A part frame at the end may count as one: a loop of 30.2 frames allows 31.
    EXPECT_LE(gif.frames, int(std::ceil(length * mb::Record::FramesPerSecond)));
}

} // namespace mb
