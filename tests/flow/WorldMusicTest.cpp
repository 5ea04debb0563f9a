/*
 * Checks the stage's background music: which clip a track number plays, which track comes next,
 * and how loud it sounds. Each test works on a fresh WorldMusic attached to a bare object, and the
 * choice of tracks comes from the play list in the shared PlayerState. Tests set that list or the
 * current index directly and then ask the music object what is playing.
 */
#include "flow/WorldMusic.h"

#include "FlowFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "state/PlayerState.h"

using namespace mb;

namespace {

// The stage's music group on an object of its own, as the world owner hosts it.
class Music : public WorldMusic {
public:
    // SetMusicHost is called from within a derived class, which is why the tests need this small
    // one.
    explicit Music(GameObject& host) { SetMusicHost(host); }
};

class WorldMusicTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        host_ = GameObject::Create("Spawn");
        music_ = std::make_unique<Music>(*host_);
    }
    void TearDown() override {
        // The music object goes before the fixture is torn down, as it was set up on an object
        // created after it.
        music_.reset();
        FlowFixture::TearDown();
    }
    // Returned by reference so that a test can replace the whole list. A positive entry is a track
    // switched on, a negative one a track that is owned but switched off.
    static std::vector<int>& PlayList() { return PlayerState::Instance().mGameData.ltPlayList; }

    GameObject* host_ = nullptr;
    std::unique_ptr<Music> music_;
};

} // namespace

TEST_F(WorldMusicTest, TrackNumbersPlayTheirClipsAndStrayNumbersTheFirst) {
    ASSERT_GE(WorldMusic::TrackCount(), 3);
    music_->SwitchBgm(3);
    EXPECT_TRUE(music_->IsPlayingBgm(3));
    EXPECT_TRUE(music_->IsBgmSounding());
    for (int stray : {0, 1, WorldMusic::TrackCount() + 1}) {
        music_->SwitchBgm(stray);
        EXPECT_TRUE(music_->IsPlayingBgm(1)) << stray;
        // The index keeps the number that was asked for even though the first clip plays.
        EXPECT_EQ(music_->curBgmIndex, stray);
    }
    // The index still equals TrackCount() + 1 here, yet the answer is no: a number without a clip
    // of its own does not count as playing.
    EXPECT_FALSE(music_->IsPlayingBgm(0));
    EXPECT_FALSE(music_->IsPlayingBgm(WorldMusic::TrackCount() + 1));
}

// Each case leaves just one possible result, so no random seed is needed: with 3 and 5 switched on
// and 3 playing, the current track is left out and only 5 remains.
TEST_F(WorldMusicTest, TheNextTrackIsAnotherSwitchedOnOneWhenThereIsAChoice) {
    struct Case {
        std::vector<int> playList;
        int current, expected;
    };
    const Case cases[] = {
        {{3}, 3, 3},      // the only one comes again
        {{3, 5}, 3, 5},   // the other one
        {{-3, 5}, 5, 5},  // a switched-off track is never drawn
        {{-3, -5}, 3, 1}, // none switched on: the first track
        {{}, 2, 1},       // none owned
    };
    for (const Case& c : cases) {
        PlayList() = c.playList;
        music_->curBgmIndex = c.current;
        music_->PlayRandomBgm();
        EXPECT_EQ(music_->curBgmIndex, c.expected) << c.playList.size() << " from " << c.current;
        EXPECT_TRUE(music_->IsPlayingBgm(c.expected));
    }
}

TEST_F(WorldMusicTest, TheMusicKeepsItsOwnVolumeAndStepsBackWhileCovered) {
    music_->SwitchBgm(1);
    music_->SetBgmVolume(0.8f);
    AudioSource* source = host_->Find(WorldMusic::SourceName)->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->ignoreListenerVolume);
    EXPECT_FLOAT_EQ(source->volume, 0.8f);
    music_->ApplyBgmVolume(true);
    // The expected level is the default volume times the covered factor; the 0.8 set above does
    // not enter into it.
    EXPECT_FLOAT_EQ(source->volume, WorldMusic::DefaultVolume * WorldMusic::CoveredFactor);
}
