/*
 * Runs economy tests against a fresh player state with the game's windows, HUD and stage replaced
 * by in-memory recorders. Popups, HUD and screens write to one shared Record, so a test can check
 * what was shown and in what order, while the stage hands back the works that Place put on it.
 * SetUp redirects content, data folder, clock and random seed before it resets the player data and
 * stores it. A test then acts through dm() and compares memory with the save slot. TearDown
 * detaches the recorders and turns leftover faults into test failures.
 */
#pragma once
// The sheet reader leans on these being already in.
#include "support/TempFolder.h"
#include <memory>

#include "economy/FlowPort.h"
#include "economy/HudPort.h"
#include "economy/ScreenPort.h"
#include "economy/StagePort.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/core/Clock.h"
#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/Random.h"
#include "engine/device/DataFolder.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/Localization.h"
#include "foundation/PopupPort.h"
#include "foundation/Singleton.h"
#include "foundation/UnbiasedTime.h"
#include "state/DataManager.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mb::test {

// What the rules told the game, in order, as "kind text".
struct Record {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // Matches whole lines: "toast" alone does not find "toast Not enough gold".
    bool Has(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

struct RecordingPopups : PopupPort {
    Record* record;
    // Holds the latest yes answer without running it, so a test decides when the player agrees. A
    // second question replaces the first.
    std::function<void()> lastYes;
    explicit RecordingPopups(Record& r) : record(&r) {}
    void Toast(const std::string& text) override { record->Add("toast " + text); }
    // Drops the cost and uses the same prefix as Toast, so the log reads alike for both.
    void PriceToast(const std::string& text, const std::string& cost) override {
        record->Add("toast " + text);
    }
    void YesNo(const std::string& text, std::function<void()> yes) override {
        record->Add("yesno " + text);
        lastYes = std::move(yes);
    }
    void Confirm(const std::string& text, const std::string&) override { record->Add("confirm " + text); }
    void ShowItemMini(const std::string& amount, const std::string& sprite) override {
        record->Add("item " + amount + " " + sprite);
    }
};

struct RecordingHud : HudPort {
    Record* record;
    explicit RecordingHud(Record& r) : record(&r) {}
    void RefreshGoldUI(std::optional<Vec2>) override { record->Add("hud gold"); }
    void RefreshEnergyUI(std::optional<Vec2>) override { record->Add("hud energy"); }
    void RefreshGemUI(std::optional<Vec2>) override { record->Add("hud gem"); }
    void ShowMsg(const std::string& text) override { record->Add("msg " + text); }
    void AddFoodIcon(Work& work, FoodData&) override {
        record->Add("food icon " + std::to_string(work.Index()));
    }
    void ShowOfflineGold(bool on) override { record->Add(on ? "offline gold shown" : "offline gold hidden"); }
    void UpdateSpecialOrder() override { record->Add("special order"); }
    void CheckMail() override { record->Add("mail mark"); }
};

struct RecordingStage : StagePort {
    std::vector<std::shared_ptr<Work>> works;
    // Seven maps make the valid sizes 0 to 6; the forest test relies on this.
    int colorMaps = 7;
    // Returns a copy of the list, so a caller's loop is unaffected by later placements, but the
    // Work objects in it are shared.
    std::vector<std::shared_ptr<Work>> Works() const override { return works; }
    int ColorMapCount() const override { return colorMaps; }
};

struct RecordingFlow : FlowPort {
    bool IsStageScene() const override { return true; }
};

struct RecordingScreens : ScreenPort {
    Record* record;
    // Callbacks kept from the last screen opened. They are empty until then, and calling an empty
    // std::function throws.
    std::function<void()> doubled, normal, confirm;
    explicit RecordingScreens(Record& r) : record(&r) {}
    void UIOn_PurchaseConfirm(const Entity_Shop::Param& row, std::function<void()> yes,
                              std::function<void()>) override {
        record->Add("purchase confirm " + std::to_string(row.index));
        confirm = std::move(yes);
    }
    void UIOn_MailAds(const std::string&, const std::string& amount, std::function<void()> d,
                      std::function<void()> n, int) override {
        record->Add("mail ads " + amount);
        doubled = std::move(d);
        normal = std::move(n);
    }
};

// A fresh player state on the small fixture sheets, with recording ports attached, the game clock
// at a fixed date and the server's time known.
class EconomyTest : public ::testing::Test {
protected:
    // Steps from the shipped content folder to its sibling: "/x/assets" gives
    // "/x/tests/economy/fixtures". A trailing slash on the shipped root would make parent_path()
    // strip only the slash.
    static std::string FixtureRoot() {
        return (std::filesystem::path(Content::ShippedRoot()).parent_path() / "tests/economy/fixtures")
            .string();
    }
    void SetUp() override {
        // Read before SetRoot replaces it, or TearDown would restore the fixture folder instead.
        previous_ = Content::Root();
        Content::SetRoot(FixtureRoot());
        DataFolder::Set(RunFolder("economy"));
        Engine::Reset();
        Faults::Clear();
        auto clock = std::make_unique<VirtualClock>(Start);
        // The raw pointer is taken before the move empties the unique_ptr; Advance and Restart set
        // the time through it.
        clock_ = clock.get();
        Clock::Install(std::move(clock));
        Localization::SetLanguageIndex(0);
        // A fixed seed makes random draws repeat from run to run.
        Random::Seed(7);
        PopupPort::Attach(&popups);
        HudPort::Attach(&hud);
        StagePort::Attach(&stage);
        FlowPort::Attach(&flow);
        ScreenPort::Attach(&screens);
        UnbiasedTime::Instance().thisIsServerTime = true;
        // Runs once content, clock, seed and ports are in place, so whatever the reset reads from
        // them comes from this fixture.
        dm().ResetAllData();
        StoreEverything();
    }
    void TearDown() override {
        // The recorders are members of the fixture and die with it, so the ports must let go of
        // their addresses here.
        PopupPort::Detach(&popups);
        HudPort::Detach(&hud);
        StagePort::Detach(&stage);
        FlowPort::Detach(&flow);
        ScreenPort::Detach(&screens);
        // Has to run before Faults::Clear() below. ADD_FAILURE marks the test as failed without
        // leaving the function, so the rest of the cleanup still happens.
        for (const Faults::Entry& entry : Faults::Entries())
            ADD_FAILURE() << "fault: " << entry.kind << " " << entry.path << " " << entry.message;
        Engine::Reset();
        Clock::Reset();
        Content::SetRoot(previous_);
        Faults::Clear();
    }

    // A new game in the same test: a fresh state, the clock back at the start, the stage empty.
    void Restart() {
        // Ports stay attached, and Restart itself does not seed Random again or drop callbacks
        // held by the recorders.
        stage.works.clear();
        record.lines.clear();
        clock_->Set(Start);
        UnbiasedTime::Instance().timeOffset = 0;
        UnbiasedTime::Instance().thisIsServerTime = true;
        dm().ResetAllData();
        StoreEverything();
    }

    static DataManager& dm() { return DataManager::Instance(); }
    // Writing through this reference changes memory alone. The slot keeps the old value until a
    // rule or StoreEverything saves the field.
    static GameData& game() { return dm().mGameData; }
    static BALANCE& balance() { return Singleton<BALANCE>::Instance(); }

    // As a loaded game starts: every field stored under its key.
    void StoreEverything() {
        ForEachField(game(),
                     [&](std::string_view key, auto& value) { CloudData::SlotData().Save(key, value); });
    }
    // After a whole player action, every saved field reads back from the slot as it is in memory.
    void ExpectSlotMatchesMemory() {
        // StoreEverything has already put every key in the slot, so a field changed but not saved
        // reads back old: gold raised from 100 to 150 without a save loads as 100 and fails below.
        GameData reloaded = game();
        ForEachField(reloaded, [&](std::string_view key, auto& value) {
            value = CloudData::SlotData().Load(key, value);
        });
        ForEachFieldPair(game(), reloaded, [&](std::string_view key, auto& a, auto& b) {
            // Compares the encoded form because lists of shared pointers would otherwise compare
            // by address, and reloaded objects have new ones.
            EXPECT_EQ(EncodeSlotValue(a), EncodeSlotValue(b))
                << "the field under \"" << key << "\" was not stored";
        });
    }

    // A work standing on the stage, with a cat when asked.
    std::shared_ptr<Work> Place(int index, bool withCat, int target = -1) {
        // The row is dereferenced below without a check, so the index must exist in the fixture
        // sheet.
        const Entity_Work::Param* row = AssetManager::Instance().asset_work.list.Find(index);
        // The number of works already on the stage becomes the x position, so successive works
        // stand at (0,0), (1,0), (2,0). This local hides the fixture's record member.
        auto record = dm().AddWorkData(*row, 1, int(stage.works.size()), 0);
        // Set after AddWorkData, hence the extra save on the next line; without it the slot would
        // hold the old target.
        record->_targetWorkIndex = target;
        dm().SaveWorkData();
        auto work = std::make_shared<Work>();
        // The Work points at the data that DataManager keeps, so a test sees through work->_data
        // what the rules change.
        work->_data = record;
        work->_asset = row;
        if (withCat) {
            work->_unit = std::make_shared<Unit>();
            work->_unit->_data = std::make_shared<UnitData>();
            work->_unit->_work = work;
        }
        stage.works.push_back(work);
        return work;
    }
    // Equal up to the last bit or two of the mantissa, as sums taken in another order are.
    static void ExpectClose(const BigNumber& a, const BigNumber& b) {
        // Brings both numbers to one form first, so that equal values written with different
        // exponents compare alike.
        BigNumber x = BigNumber::Normalize(a, true), y = BigNumber::Normalize(b, true);
        // Small numbers must match exactly. With either exponent above 3, the exponents must agree
        // and the mantissas may differ by 1e-5.
        if (x._e <= 3 && y._e <= 3) {
            EXPECT_EQ(x, y);
            return;
        }
        EXPECT_EQ(x._e, y._e);
        EXPECT_NEAR(x._f, y._f, 1e-5f);
    }
    // Counts from the current game time, so calls add up: Advance(59) and then Advance(36) leave
    // the clock 95 s after the start.
    void Advance(double seconds) { clock_->Set(clock_->UtcNow().AddSeconds(seconds)); }
    DateTime Now() const { return clock_->UtcNow(); }

    // Ten in the morning leaves 14 hours to midnight, so the short advances in these tests stay
    // within one day.
    static inline const DateTime Start = DateTime::FromParts(2027, 3, 1, 10);
    // Declared before the recorders that keep its address, and so destroyed after them.
    Record record;
    RecordingPopups popups{record};
    RecordingHud hud{record};
    RecordingStage stage;
    RecordingFlow flow;
    RecordingScreens screens{record};
    // Not owned here, and null until SetUp has run.
    VirtualClock* clock_ = nullptr;
    std::string previous_;
};

} // namespace mb::test
