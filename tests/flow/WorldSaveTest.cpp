// When the stage's frames hold their save back, asleep or under a long press, a change still
// reaches the disk within a second.
#include "FlowFixture.h"
#include "engine/core/Clock.h"
#include "engine/device/Codec.h"
#include "flow/GameManager.h"
#include "flow/SceneFlow.h"
#include "flow/WorldClock.h"
#include "foundation/UnbiasedTime.h"
#include "state/BigNumberSlotCodec.h"
#include "state/DataManager.h"
#include "state/DravellSlotData.h"
#include "state/LocalBackup.h"

using namespace mb;

namespace {

// The stage of a town worth saving, on a virtual clock.
class WorldSaveTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        auto clock = std::make_unique<VirtualClock>(DateTime::FromParts(2027, 1, 31, 12));
        clock_ = clock.get();
        Clock::Install(std::move(clock));
        GameManager::Instance().MoveScene(SceneFlow::ReadyScene);
        Run(3);
        ASSERT_EQ(SceneManager::ActiveName(), SceneFlow::StageScene);
        WorldClock::Instance().StartTimeFlow();
        Gain(1000);
    }
    void TearDown() override {
        GameManager::Instance().SetPressOff();
        FlowFixture::TearDown();
        Clock::Reset();
    }
    // Runs the stage; while holding, a long press is held on a screen's button
    // and the world kept awake, as the player's finger on the stage would keep
    // it.
    void Run(double seconds, bool holding = false) {
        for (double t = 0; t < seconds; t += Step) {
            if (holding) {
                GameManager::Instance().pressOn = true;
                WorldClock::Instance().BreakSleepMode();
            }
            clock_->Advance(TimeSpan::FromSeconds(Step));
            Frames(1, Step);
        }
    }
    static void Gain(int gold) {
        DataManager& dm = DataManager::Instance();
        dm.mGameData.gold = dm.mGameData.gold + BigNumber(float(gold), 0);
        dm.SaveGoldData();
    }
    // The gold in the town's copy on disk.
    static float BackupGold() {
        std::string text =
            Codec::Base64Decode(LocalBackup::Read(DataManager::Instance().GetUserID())).value_or("");
        DravellSlotData slot;
        slot.ResetFromBytes(Bytes(text.begin(), text.end()));
        return slot.Load("gold", BigNumber()).ToFloat();
    }
    // The world clock's next step comes that many seconds from now.
    static void NextStepIn(double seconds) {
        DataManager::Instance().mGameData.nextCheckTime = UnbiasedTime::Instance().Now().AddSeconds(seconds);
    }

    static constexpr double Step = 0.25;
    static constexpr double StepAfter = 8;
    // A change close behind a copy is held back for the rest of that copy's second; then it goes
    // out with the frame's flush.
    static constexpr double HeldAtMost = 1.25;
    VirtualClock* clock_ = nullptr;
};

} // namespace

// The frames gather changes for a second after the last copy went out: a change after a quiet
// spell goes out with its own frame, and one close behind a copy waits out that copy's second.
TEST_F(WorldSaveTest, AsleepOrHoldingAPressTheFramesHoldAChangeBackASecondAtMost) {
    for (bool holding : {false, true}) {
        const char* what = holding ? "holding a press" : "asleep";
        if (!holding) {
            Run(WorldClock::SleepAfterTicks + 2);
            ASSERT_TRUE(WorldClock::Instance().IsSleepMode());
        }
        Run(2, holding);
        NextStepIn(StepAfter);
        Gain(5);
        const float first = DataManager::Instance().mGameData.gold.ToFloat();
        Run(Step, holding);
        EXPECT_GE(BackupGold(), first) << what << ": a change after a quiet spell goes out with its frame";
        Gain(5);
        const float second = DataManager::Instance().mGameData.gold.ToFloat();
        Run(Step, holding);
        EXPECT_LT(BackupGold(), second) << what << ": the frames gather a change close behind a copy";
        Run(HeldAtMost, holding);
        EXPECT_GE(BackupGold(), second) << what << ": a kill now would lose the change";
        GameManager::Instance().SetPressOff();
    }
}
