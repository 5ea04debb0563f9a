#include "engine/device/SaveTrouble.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

class SaveTroubleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        auto clock = std::make_unique<VirtualClock>(DateTime::FromParts(2026, 5, 1));
        clock_ = clock.get();
        Clock::Install(std::move(clock));
    }
    void TearDown() override {
        Clock::Reset();
        Engine::Reset();
    }
    void Wait(double seconds) { clock_->Advance(TimeSpan::FromSeconds(seconds)); }
    // Everything the player is told now, as "cause" or "saved".
    std::vector<std::string> Told() {
        std::vector<std::string> told;
        while (auto notice = SaveTrouble::TakeUntold())
            told.push_back(notice->recovered ? "saved" : SaveTrouble::CauseKey(notice->cause));
        return told;
    }

    VirtualClock* clock_ = nullptr;
};

using Heard = std::vector<std::string>;
constexpr auto Device = SaveTrouble::Place::Device;
constexpr auto Cloud = SaveTrouble::Place::Cloud;
constexpr auto Full = SaveTrouble::Cause::Full;

// A disk nearly full lets every other write through: the player hears of it once, and that it
// saves again only once the writes have held.
TEST_F(SaveTroubleTest, ADiskThatFlapsIsToldOnceAndSavesAgainOnlyOnceWritesHold) {
    SaveTrouble::Report(Device, Full);
    EXPECT_EQ(Told(), Heard{"save_cause_full"});
    for (int write = 0; write < 180; ++write) {
        Wait(0.5);
        if (write % 2)
            SaveTrouble::Report(Device, SaveTrouble::Cause::Other);
        else
            SaveTrouble::Clear(Device);
        EXPECT_EQ(Told(), Heard{}) << "write " << write;
    }
    SaveTrouble::Clear(Device);
    EXPECT_FALSE(SaveTrouble::IsFailing(Device));
    EXPECT_EQ(Told(), Heard{});
    Wait(SaveTrouble::RecoveryHoldSeconds - 1);
    EXPECT_EQ(Told(), Heard{});
    Wait(1);
    EXPECT_EQ(Told(), Heard{"saved"});
    Wait(SaveTrouble::RecoveryHoldSeconds * 2);
    EXPECT_EQ(Told(), Heard{});
    // A later spell is a new one, told again, with its own cause.
    SaveTrouble::Report(Device, SaveTrouble::Cause::ReadOnly);
    EXPECT_EQ(Told(), Heard{"save_cause_readOnly"});
}

TEST_F(SaveTroubleTest, ASpellThatEndsBeforeThePlayerHearsOfItIsNeverTold) {
    SaveTrouble::Report(Cloud, Full);
    SaveTrouble::Clear(Cloud);
    Wait(SaveTrouble::RecoveryHoldSeconds * 2);
    EXPECT_EQ(Told(), Heard{});
    // Each place is told on its own.
    SaveTrouble::Report(Cloud, Full);
    SaveTrouble::Report(Device, SaveTrouble::Cause::Missing);
    EXPECT_EQ(Told(), (Heard{"save_cause_missing", "save_cause_full"}));
    SaveTrouble::Clear(Cloud);
    Told();
    Wait(SaveTrouble::RecoveryHoldSeconds);
    EXPECT_EQ(Told(), Heard{"saved"});
    EXPECT_TRUE(SaveTrouble::IsFailing(Device));
}

} // namespace
