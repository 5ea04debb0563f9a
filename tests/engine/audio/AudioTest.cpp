/*
 * Checks how audio clips load and how sources play them, mostly with no sound device: playback
 * then advances only as the fixture steps engine frames. Each test takes the short effect loaded
 * in SetUp, usually puts it on an idle source, runs a stretch of game time and compares the play
 * position, the running one-shots or the effective volume with hand-worked figures. The last test
 * opens a real device object on SDL's dummy driver and closes it again, because SetUp demands that
 * every test begin without one.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Content.h"
#include "engine/core/EngineFixture.h"

#include <filesystem>

namespace mb::test {
namespace {

// The same step that Frames uses by default, so Seconds can turn a time into a frame count.
constexpr double Step = 1.0 / 30.0;

// The tests' own sounds, rendered beside the game's.
std::string TestSound(const char* file) {
    return (std::filesystem::path(Content::RenderedSounds()).parent_path() / "audio-test" / file).string();
}

class AudioTest : public EngineTest {
protected:
    // The base SetUp must come first: it resets the engine and clears old faults. A fatal failure
    // here makes gtest skip the test body, so the tests may use hop_ without checking it.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_FALSE(AudioDevice::HasDevice()); // tests run silent, by the game's clock
        hop_ = AudioClip::FromFile(TestSound("puddle_hop.ogg"), "puddle_hop");
        ASSERT_TRUE(hop_);
    }
    // Gives an idle source: playOnAwake is off, so nothing is heard until a test asks for it.
    AudioSource* Source(Vec3 position = Vec3(0)) {
        GameObject* object = GameObject::Create("speaker");
        object->SetPosition(position);
        auto* source = object->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->SetClip(hop_);
        return source;
    }
    // Rounds to the nearest whole frame, so 0.3 s is 9 frames. Cutting instead would lose a frame
    // whenever the quotient falls a hair under a whole number.
    static void Seconds(double seconds) { Frames(int(std::lround(seconds / Step))); }

    std::shared_ptr<AudioClip> hop_;
};

TEST_F(AudioTest, TheBuildRendersATuneAndAnEffect) {
    // The effect's voices last 0.55 s; its loop cross-fades 0.1 s and is that much shorter.
    EXPECT_NEAR(hop_->length(), 0.45f, 0.005f);
    EXPECT_FALSE(hop_->streams());
    auto tune = AudioClip::FromFile(TestSound("lantern_steps.ogg"), "lantern_steps");
    ASSERT_TRUE(tune);
    // Sixteen bars of 3/4 at 112 crotchets a minute, and the last note's ring.
    EXPECT_GT(tune->length(), 25.0f);
    // 48 crotchets at 112 a minute last 25.7 s, which leaves about 6 s for the ring.
    EXPECT_LT(tune->length(), 32.0f);
    EXPECT_TRUE(tune->streams());
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(AudioTest, ClipsComeFromTheCatalogueAndAMissingOneIsAFault) {
    // The fixture's own content folder is empty, so the catalogue has to be found under the
    // earlier root.
    Content::SetRoot(previousContent_);
    auto pop = AudioClip::Load("openUI");
    ASSERT_TRUE(pop) << (Faults::Count() ? Faults::Describe(Faults::Entries().front()) : "");
    EXPECT_NEAR(pop->length(), 0.09f, 0.01f);
    // Compares pointers: a second load hands back the same clip, not an equal one.
    EXPECT_EQ(AudioClip::Load("openUI"), pop);
    EXPECT_EQ(AudioClip::Load("no_such_sound"), nullptr);
    ASSERT_EQ(Faults::Count(), 1u);
    EXPECT_EQ(Faults::Entries().front().path, "no_such_sound");
    Faults::Clear();
}

TEST_F(AudioTest, PlayingFollowsTheGameClock) {
    AudioSource* source = Source();
    source->Play();
    Seconds(0.3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3f, 0.01f);
    // 0.5 s in all, past the clip's 0.45 s, so it has ended by itself.
    Seconds(0.2);
    EXPECT_FALSE(source->isPlaying());

    // A delay waits before the clip starts; a loop runs on round.
    source->loop = true;
    source->PlayDelayed(0.2f);
    Seconds(0.1);
    EXPECT_TRUE(source->isPlaying());
    // Still inside the delay: the source counts as playing although its position has not moved.
    EXPECT_EQ(source->time(), 0);
    Seconds(0.5);
    // 0.6 s since the call less the 0.2 s delay is 0.4 s, just short of the first wrap.
    EXPECT_NEAR(source->time(), std::fmod(0.4f, 0.45f), 0.01f);
    Seconds(1.0);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    // One-shots overlap each other.
    source->PlayOneShot(hop_);
    Seconds(0.2);
    source->PlayOneShot(hop_, 0.5f);
    EXPECT_EQ(source->PlayingOneShots(), 2);
    // The first one-shot is now 0.5 s old and over; the second, at 0.3 s, has 0.15 s left.
    Seconds(0.3);
    EXPECT_EQ(source->PlayingOneShots(), 1);
    Seconds(0.2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, DisabledSourcesAreSilentAndPlayOnAwakeStartsOnEnable) {
    AudioSource* source = Source();
    source->playOnAwake = true;
    source->loop = true;
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(hop_);
    // Both calls on the disabled source are dropped. What starts it below is playOnAwake, and from
    // the beginning.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    Seconds(0.2);
    EXPECT_NEAR(source->time(), 0.2f, 0.01f);
}

TEST_F(AudioTest, VolumeFadesWithDistanceAndTheListener) {
    GameObject* camera = GameObject::Create("camera");
    camera->AddComponent<AudioListener>();
    AudioSource* near = Source({0, 0, 0.5f});
    AudioSource* far = Source({0, 0, 6});
    far->spatialBlend = 1;
    far->minDistance = 1;
    far->maxDistance = 11;
    near->volume = far->volume = 0.8f;
    EXPECT_FLOAT_EQ(near->EffectiveVolume(), 0.8f);
    // The listener is at the origin, 6 away: (11 - 6) / (11 - 1) = 0.5, times the volume of 0.8.
    EXPECT_FLOAT_EQ(far->EffectiveVolume(), 0.4f); // halfway between the distances
    camera->SetPosition({0, 0, 20});
    // Now 14 away, beyond maxDistance.
    EXPECT_FLOAT_EQ(far->EffectiveVolume(), 0);
    far->spatialBlend = 0.5f;
    // Half the blend is flat at 0.8 and half is faded to 0, which gives 0.4.
    EXPECT_FLOAT_EQ(far->EffectiveVolume(), 0.4f);

    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(near->EffectiveVolume(), 0.4f);
    near->ignoreListenerVolume = true;
    EXPECT_FLOAT_EQ(near->EffectiveVolume(), 0.8f);
    near->mute = true;
    EXPECT_FLOAT_EQ(near->EffectiveVolume(), 0);
}

} // namespace
} // namespace mb::test

namespace mb::test {
namespace {

// SDL's silent stand-in for a sound card: everything a real device does but the sound. The game
// opens the device after its first frame, so a clip loaded before that must play too.
TEST_F(AudioTest, ADeviceLoadsAndPlaysTheSameClips) {
    // SDL reads this variable when its audio starts, so it must be set before Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto hop = AudioClip::FromFile(TestSound("puddle_hop.ogg"), "puddle_hop");
    ASSERT_TRUE(AudioDevice::Open(true));
    auto tune = AudioClip::FromFile(TestSound("lantern_steps.ogg"), "lantern_steps");
    ASSERT_TRUE(hop && tune);
    EXPECT_NE(hop->chunk(), nullptr);
    EXPECT_NE(tune->music(), nullptr);
    AudioSource* source = Source();
    source->SetClip(tune);
    source->Play();
    source->PlayOneShot(hop);
    EXPECT_TRUE(AudioDevice::IsBusy(AudioDevice::MusicChannel));
    Seconds(0.5);
    EXPECT_NEAR(source->time(), 0.5f, 0.01f);
    // The 0.45 s effect has run out while the tune goes on.
    EXPECT_EQ(source->PlayingOneShots(), 0);
    source->Stop();
    EXPECT_FALSE(AudioDevice::IsBusy(AudioDevice::MusicChannel));
    hop.reset();
    tune.reset();
    GameObject::DestroyImmediate(&source->gameObject());
    Frames(1);
    // This member would otherwise live until gtest deletes the test object, after the device is
    // closed.
    hop_.reset();
    AudioDevice::Close();
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(Faults::Count(), 0u);
}

} // namespace
} // namespace mb::test
