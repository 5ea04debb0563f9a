/*
 * Keeps the season icons, their dots and the folding box in step with the season records, and
 * passes taps on to UI_Control. InitEventBox has to run first, since the other methods work
 * through the references it fills and pass over those that are empty. ShowSeasonEventOn decides
 * which icons the season has, ArrayEventIcon then closes the gaps between them, and the Check
 * methods work out the dots from the records and the data sheets. CheckEventBundleIcon reads icons
 * and dots back from the scene, so it gives the right answer only after both are settled. No
 * season data is kept here: the records are fetched again on each call.
 */
#include "ui/tutorial/StageEventBox.h"

#include "collections/ChapterBoards.h"
#include "collections/SeasonEvents.h"
#include "collections/SeasonMissions.h"
#include "collections/SeasonPass.h"
#include "economy/StagePort.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "flow/SoundManager.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "state/LocalSave.h"
#include "state/PlayerState.h"
#include "ui/events/UI_GuideSeasonEvent2.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

// Saved under this key as it stands, with no user ID in front, unlike the key below.
constexpr const char* EventPassGuideFlag = "eventPassGuide";
// Appended to the user ID to make the key; a missing or zero value lights the pass dot.
constexpr const char* EventPassSeenToday = "_CheckEventPass";
// Sets both the icon positions and the number of rows the back panel is sized for, so the two
// agree.
constexpr int Columns = 2;

// Season kinds, as the season record's type and the season-time row's type name them.
enum SeasonKind {
    // These numbers are compared with types that come from data, so an entry must keep its value.
    // A number without an entry here falls to the default branches.
    CatGift = 0,
    Missions = 2,
    Roulette = 4,
    Dice = 5,
    // Hides the season's own icon only; the daily, crane and pass icons can still show for such a
    // season.
    NoIcon = 6,
    Bingo = 7,
    StepBox = 8,
    Bingo2 = 9,
    EventWork = 10,
    Chapters = 11
};

GameData& Data() {
    return PlayerState::Instance().mGameData;
}

EventData& Season() {
    return SeasonEvents::Instance().GetSeasonEvent();
}

// An empty result means the season does not have the feature, which is how ShowSeasonEventOn
// decides on the daily and pass icons. The rows are pointers into the sheet, not copies.
template <class Row>
std::vector<const Row*> OfSeason(const SheetList<Row>& list, int season) {
    return list.Where([season](const Row& row) { return row.season == season; });
}

// The record lists the index values of claimed rows, not their positions in the sheet.
bool Claimed(const EventData& record, int index) {
    const auto& done = record._rewardComplete_normal;
    return std::find(done.begin(), done.end(), index) != done.end();
}

// Without a HUD the count is 0, which is under MinCats, so the checks that ask for it leave their
// dots alone.
int StageCats() {
    UI_Stage* hud = UI_Stage::Instance();
    return hud ? hud->StageUnitCount() : 0;
}

// Decides both whether the crane icon shows and whether its dot may light.
bool BallsOfSeason(int season) {
    const auto& balls = AssetManager::Instance().asset_ball.list;
    return std::any_of(balls.begin(), balls.end(),
                       [season](const auto* row) { return row->eventType == season; });
}

// The sprite the atlas holds for a season's picture: its own, else the season's plain icon, else
// the fallback.
std::string SeasonSprite(const Sprite& sprite, const std::string& own, const std::string& name,
                         const std::string& fallback) {
    // For the season icon and the name "blossom" this tries "event_blossom", then "icon_blossom",
    // then gives "icon_event6". The fallback is returned without asking the atlas for it.
    if (sprite.HasSprite(own)) return own;
    if (sprite.HasSprite("icon_" + name)) return "icon_" + name;
    return fallback;
}

} // namespace

// Looks the objects up by their paths in the HUD, so renaming or moving one there leaves its
// reference empty and its part of the box idle.
void StageEventBox::InitEventBox() {
    GameObject* main = HudOf(*this).set_mainUI.TryGet();
    if (!main) return;
    bt_openEvent = main->Find("events/bt_openEvent");
    set_eventBox = main->Find("events/set_eventBox");
    set_eventBundle = main->Find("events/set_eventBox/set_eventBundle");
    // Taken by position, not by name: the back panel has to stay the box's second child.
    if (GameObject* box = set_eventBox.TryGet()) eventBtnPanel = box->TryGetChild(1);
    if (GameObject* bundle = set_eventBundle.TryGet()) {
        bt_seasonEvent = bundle->Find("bt_seasonEvent");
        bt_eventDaily_Season = bundle->Find("bt_eventDaily_Season");
        bt_eventCrane = bundle->Find("bt_eventCrane");
        bt_eventPass_Season = bundle->Find("bt_eventPass_Season");
    }
}

// Has to run again whenever an icon is shown or hidden, since places are given out by counting the
// active icons in child order.
void StageEventBox::ArrayEventIcon() {
    GameObject* bundle = set_eventBundle.TryGet();
    if (!bundle) return;
    int shown = 0;
    for (int i = 0; i < bundle->childCount(); ++i) {
        GameObject* icon = bundle->GetChild(i);
        if (!icon->activeSelf()) continue;
        icon->SetLocalPosition(
            GuiHelpers::SetIconArrayPosXY2(Columns, shown, EventButtonTerm, EventButtonTerm));
        ++shown;
    }
    // Rows round up: three icons give (3 + 1) / 2 = 2 rows and a height of 110 * 2 + 40 = 260,
    // while no icons leave just the margin of 40.
    if (GameObject* panel = eventBtnPanel.TryGet())
        if (auto* back = panel->GetComponentInChildren<Sprite>(true))
            back->SetSize(PanelWidth,
                          EventButtonTerm * float((shown + Columns - 1) / Columns) + DefaultPanelSize);
}

// A toggle, despite its name: a second call folds the box again.
void StageEventBox::OpenEventBox() {
    eventBoxOn = !eventBoxOn;
    if (eventBoxOn) SoundManager::Instance().AudioPlay("show", 0);
    if (GameObject* box = set_eventBox.TryGet()) box->SetActive(eventBoxOn);
    // The season dot is worked out afresh on unfolding, as the records may have changed while the
    // box was folded.
    if (eventBoxOn && SeasonEvents::Instance().IsSeasonEventActive()) CheckSeasonEvent();
}

// Tests the flag first, because calling the toggle on a folded box would open it.
void StageEventBox::CloseEventBox() {
    if (eventBoxOn) OpenEventBox();
}

// Carries the icons' dots up to the button that opens the box, so a waiting reward shows while the
// box is folded. With no icon active the button itself is hidden.
void StageEventBox::CheckEventBundleIcon() {
    GameObject* bundle = set_eventBundle.TryGet();
    GameObject* button = bt_openEvent.TryGet();
    if (!bundle || !button) return;
    UI_Stage& hud = HudOf(*this);
    bool any = false, dot = false;
    for (int i = 0; i < bundle->childCount(); ++i) {
        GameObject* icon = bundle->GetChild(i);
        // A hidden icon may still have its dot on; skipping it keeps that dot from lighting the
        // button.
        if (!icon->activeSelf()) continue;
        any = true;
        GameObject* mark = hud.DotOf(*icon);
        dot = dot || (mark && mark->activeSelf());
    }
    button->SetActive(any);
    hud.SetDotMark(*button, dot, 0, 0);
}

// Changes the picture on the icon's first child, and does nothing when that child or its sprite is
// absent.
void StageEventBox::SetIcon(GameObject* icon, const std::string& sprite) {
    GameObject* picture = icon ? icon->TryGetChild(0) : nullptr;
    if (auto* face = picture ? picture->GetComponent<Sprite>() : nullptr) face->SetSprite(sprite);
}

void StageEventBox::SetDot(const Ref<GameObject>& icon, bool on) {
    if (GameObject* shown = icon.TryGet()) HudOf(*this).SetDotMark(*shown, on, 0, 0);
}

// Sets up all four icons for the season. The season's own icon depends on its type alone, while
// the other three also need the season to be active and to have rows of their own.
void StageEventBox::ShowSeasonEventOn(bool newEvent, const std::string& eventName) {
    const EventData& season = Season();
    GameObject* icon = bt_seasonEvent.TryGet();
    if (icon) {
        icon->SetActive(false);
        if (season._type != NoIcon) {
            icon->SetActive(true);
            if (auto* face = icon->GetComponentInChildren<Sprite>(true))
                face->SetSprite(
                    SeasonSprite(*face, Format("event_{0}", eventName), eventName, "icon_event6"));
            // Only ever turns the dot on: for a season that is not new, the dot stays as it was.
            if (newEvent) SetDot(bt_seasonEvent, true);
        }
    }
    // They start false so that an inactive season, or one without rows for a feature, hides icons
    // left over from an earlier one.
    bool daily = false, crane = false, pass = false;
    if (season._isActive) {
        AssetManager& assets = AssetManager::Instance();
        if (!OfSeason(assets.asset_eventDaily_Season.list, season._index).empty()) {
            SetIcon(bt_eventDaily_Season.TryGet(), eventName == "blossom" ? "icon_event6" : "icon_event2");
            CheckEventDaily_Season();
            daily = true;
        }
        if (BallsOfSeason(season._index)) {
            // The season-time row's resource name wins over the name passed in, which serves only
            // when the season has no row.
            std::string name = eventName;
            if (const auto* row = assets.asset_seasonTime.list.Find(season._index)) name = row->resName;
            if (GameObject* craneIcon = bt_eventCrane.TryGet())
                if (auto* face = craneIcon->GetComponentInChildren<Sprite>(true))
                    face->SetSprite(SeasonSprite(*face, Format("eventcrane_{0}", name), name, "icon_crane"));
            CheckEventCrane();
            crane = true;
        }
        if (!OfSeason(assets.asset_EventSeasonPass.list, season._index).empty()) {
            SetIcon(bt_eventPass_Season.TryGet(), "icon_eventMP_b");
            CheckEventPassDotMark();
            pass = true;
        }
    }
    if (GameObject* shown = bt_eventDaily_Season.TryGet()) shown->SetActive(daily);
    if (GameObject* shown = bt_eventCrane.TryGet()) shown->SetActive(crane);
    if (GameObject* shown = bt_eventPass_Season.TryGet()) shown->SetActive(pass);
    ArrayEventIcon();
}

// Leaves the pass icon as it is: the pass has a record of its own, and ShowEventPassOn switches
// its icon.
void StageEventBox::ShowSeasonEventOff() {
    for (const Ref<GameObject>* icon : {&bt_seasonEvent, &bt_eventDaily_Season, &bt_eventCrane})
        if (GameObject* shown = icon->TryGet()) shown->SetActive(false);
    ArrayEventIcon();
}

// The reward rows of the season whose requirement the currency held meets and that are not claimed.
bool StageEventBox::SeasonDotFromRewards() const {
    const EventData& season = Season();
    const auto rows = OfSeason(AssetManager::Instance().asset_seasonEvent.list, season._index);
    // Compares counts first, so a season with all its rows claimed is settled without a search.
    if (rows.empty() || season._rewardComplete_normal.size() >= rows.size()) return false;
    return std::any_of(rows.begin(), rows.end(), [&season](const auto* row) {
        return !Claimed(season, row->index) && row->requireValue <= season._unlockValue;
    });
}

// Lights the season dot by the rule of the season's type. With two cats or fewer, or no active
// season, the dot keeps its state. The missions and default branches only turn it on, so clearing
// it there is left to the setters below; the other branches write it both ways.
void StageEventBox::CheckSeasonEvent() {
    const EventData& season = Season();
    if (StageCats() < MinCats || !season._isActive) return;
    AssetManager& assets = AssetManager::Instance();
    SeasonEvents& events = SeasonEvents::Instance();
    // True while the free play is unused or ad plays remain: with the free one taken and 2 of 3 ad
    // plays used, it still holds.
    const bool playsLeft = season._dailyFreeGift < 1 || season._dailyAdsGift < events.MaxEventAdsCount();
    switch (season._type) {
    case Missions: {
        for (const auto* row : OfSeason(assets.asset_seasonMission.list, season._index))
            if (SeasonMissions::Instance().SeasonMissionLevelUp(row->index, false)) {
                SetDot(bt_seasonEvent, true);
                return;
            }
        if (SeasonDotFromRewards()) SetDot(bt_seasonEvent, true);
        return;
    }
    case Roulette: {
        const auto rows = OfSeason(assets.asset_seasonEvent.list, season._index);
        // Once all the season's rows are claimed the dot goes off, even with plays left.
        SetDot(bt_seasonEvent, season._rewardComplete_normal.size() < rows.size() && playsLeft);
        return;
    }
    case Dice:
    case Bingo:
    case StepBox:
    case Bingo2:
        SetDot(bt_seasonEvent, playsLeft);
        return;
    case EventWork: {
        const auto rows = OfSeason(assets.asset_EventWork.list, season._index);
        // Returns before rows.front(), which must not be called on an empty list.
        if (rows.empty()) {
            SetDot(bt_seasonEvent, false);
            return;
        }
        // The first row's work stands for the whole season, and a work without data counts as
        // level 0.
        std::shared_ptr<Work> work = StagePort::Current().GetWork(rows.front()->workIndex);
        const int level = work && work->_data ? work->_data->_level : 0;
        // A work not there yet lights the dot by itself. Otherwise a higher level must be
        // affordable: at level 2 with 100 held, a level 3 row requiring 100 lights it.
        SetDot(bt_seasonEvent, !work || std::any_of(rows.begin(), rows.end(), [&](const auto* row) {
                   return row->level > level && row->requireValue <= season._unlockValue;
               }));
        return;
    }
    case Chapters: {
        ChapterBoards& boards = ChapterBoards::Instance();
        bool on = false;
        for (const auto* row : OfSeason(assets.asset_ChapterInfo.list, season._index))
            on = on || boards.CanRewardChapterBoard(row->chapter);
        // The lookup is skipped when a reward already lit the dot, as the loop below then never
        // reads the number.
        const int unlocked = on ? 0 : boards.GetUnlockChapterBoard();
        // Missions count up to the unlocked chapter: with 2 unlocked, those of chapter 3 are not
        // asked about.
        for (const auto* row : OfSeason(assets.asset_ChapterMission.list, season._index))
            on = on || (row->chapter <= unlocked && boards.ChapterMissionLevelUp(row->index, false));
        SetDot(bt_seasonEvent, on);
        return;
    }
    default:
        if (SeasonDotFromRewards()) SetDot(bt_seasonEvent, true);
        return;
    }
}

// Writes the dot directly, without the cat count or the active season that CheckSeasonEvent asks
// for.
void StageEventBox::SetSeasonEventDot(bool viewDot) {
    SetDot(bt_seasonEvent, viewDot);
}

void StageEventBox::SetDotMarkOffSeasonEvent() {
    SetDot(bt_seasonEvent, false);
}

// The daily and crane checks leave an icon alone while it is hidden, with too few cats or no season.
bool StageEventBox::SeasonIconsChecked(const Ref<GameObject>& icon) const {
    GameObject* shown = icon.TryGet();
    return shown && shown->activeSelf() && StageCats() >= MinCats && Season()._isActive;
}

void StageEventBox::CheckEventDaily_Season() {
    if (!SeasonIconsChecked(bt_eventDaily_Season)) return;
    const EventData& daily = SeasonPass::Instance().GetDailyEvent_Season();
    const size_t days =
        OfSeason(AssetManager::Instance().asset_eventDaily_Season.list, Season()._index).size();
    const size_t claimed = daily._rewardComplete_normal.size();
    // With 7 days, 2 claimed and an unlock value of 2 the dot is on; claiming the third makes it 2
    // against 3 and turns it off. The cast keeps the comparison signed, so a negative unlock value
    // stays below zero claims.
    SetDot(bt_eventDaily_Season, daily._unlockValue >= int(claimed) && claimed < days);
}

void StageEventBox::SetDotMarkOffEventDaily_Season() {
    SetDot(bt_eventDaily_Season, false);
}

void StageEventBox::CheckEventCrane() {
    if (!SeasonIconsChecked(bt_eventCrane)) return;
    SetDot(bt_eventCrane, BallsOfSeason(Season()._index) && Data().eventCraneCount > 0);
}

// Tries the reasons for a dot in turn: an unclaimed tier, the seen mark still unset, then a
// mission. The first that holds ends the search, and if none does the dot is cleared.
void StageEventBox::CheckEventPassDotMark() {
    SeasonPass& passes = SeasonPass::Instance();
    const EventData& pass = passes.GetEventSeasonPass();
    if (!pass._isActive) {
        SetDot(bt_eventPass_Season, false);
        return;
    }
    // Rows are matched to the pass record's own index, not to the current season's.
    const auto tiers = OfSeason(AssetManager::Instance().asset_EventSeasonPass.list, pass._index);
    // A tier opens by value or by its index. With a value of 30 and _dailyAdsGift at 2, tiers 0, 1
    // and 2 requiring 10, 60 and 90 count as 2 unlocked: the first by value, the second by index.
    const size_t unlocked = size_t(std::count_if(tiers.begin(), tiers.end(), [&pass](const auto* row) {
        return pass._unlockValue >= row->unlockValue || row->index < pass._dailyAdsGift;
    }));
    const size_t normal = pass._rewardComplete_normal.size();
    // Owners of the pass also get the dot when the two claim lists differ in length: 3 tiers
    // unlocked, 3 normal rewards claimed and 1 pass reward claimed still light it.
    if (unlocked >= 1 && (normal < unlocked || (passes.IsAlreadyPurchase_EventSeasonPass() &&
                                                pass._rewardComplete_pass.size() != normal))) {
        SetDot(bt_eventPass_Season, true);
        return;
    }
    if (LocalSave::GetInt(PlayerState::Instance().GetUserID() + EventPassSeenToday, 0) == 0) {
        SetDot(bt_eventPass_Season, true);
        return;
    }
    bool claimable = false;
    // After the first hit the remaining missions are not asked about.
    for (const auto* row : OfSeason(AssetManager::Instance().asset_EventPassMission.list, pass._index))
        claimable = claimable || SeasonMissions::Instance().EventPassMissionLevelUp(row->index, false);
    SetDot(bt_eventPass_Season, claimable);
}

// Switching off leaves the dot's own state alone. The layout runs last, so it sees the icon's new
// state.
void StageEventBox::ShowEventPassOn(bool on) {
    if (on) CheckEventPassDotMark();
    if (GameObject* icon = bt_eventPass_Season.TryGet()) icon->SetActive(on);
    ArrayEventIcon();
}

void StageEventBox::EventIconDotMarkOff_EventPass() {
    SetDot(bt_eventPass_Season, false);
}

// Opens the season's screen and then, if the guide flag is unset, its guide on top. A few seasons
// have screens of their own, picked by index; the rest go by the type in their season-time row.
void StageEventBox::UIOn_SeasonEvent() {
    const EventData& season = Season();
    UI_Control& ui = UI_Control::Instance();
    // Read once before anything opens, so the whole tap works from the same answer.
    const bool guided = GameExtensions::GetSeasonEventGuideView();
    bool guideShown = false;
    // Runs the opener only for an unseen guide and notes that it did, which is what lets the flag
    // be saved at the end.
    auto guide = [&guideShown, guided](auto&& open) {
        if (guided) return;
        open();
        guideShown = true;
    };
    const int index = season._index;
    switch (index) {
    case 1:
        ui.UIOn_SeasonEvent_Holloween();
        guide([&ui] { ui.UIOn_SeasonEventGuide_Holloween(); });
        break;
    case 2:
        ui.UIOn_SeasonEvent_Xmas();
        break;
    case 3:
        ui.UIOn_SeasonEvent_NewYear();
        break;
    // The envelope plays first on every tap until something else marks the guide as seen.
    case 4:
        if (guided)
            ui.UIOn_SeasonEvent_Valentine();
        else
            ui.UIOn_MailAni([] { UI_Control::Instance().UIOn_SeasonEvent_Valentine(); });
        return;
    case 6:
        ui.UIOn_SeasonEvent_Easter();
        guide([&ui] { ui.UIOn_SeasonEventGuide_Easter(); });
        break;
    case 7:
        ui.UIOn_SeasonEvent_Children();
        guide([&ui] { ui.UIOn_SeasonEventGuide_Children(); });
        break;
    default: {
        const auto* row = AssetManager::Instance().asset_seasonTime.list.Find(index);
        // A season with neither its own case nor a row opens nothing.
        if (!row) return;
        switch (row->type) {
        case CatGift:
            ui.UIOn_SeasonEvent_CatGiftReward(index);
            break;
        case Missions:
            ui.UIOn_SeasonEvent_Mission(index);
            guide([&ui, index] { ui.UIOn_SeasonEventGuide_MissionShop(index, false); });
            break;
        case Roulette:
            ui.UIOn_SeasonEvent_RouletteReward(index);
            // Where the wheel has no guide for this season, the flag stays unset.
            if (UI_GuideSeasonEvent2::WheelGuide(index))
                guide([&ui, index] { ui.UIOn_SeasonEventGuide_RouletteReward(index); });
            break;
        case Dice:
            ui.UIOn_SeasonEvent_DiceMap(index);
            guide([&ui, index] { ui.UIOn_SeasonEventGuide_DiceMap(index); });
            break;
        case Bingo:
        case Bingo2:
            ui.UIOn_SeasonEvent_Bingo(index);
            guide([&ui, index] { ui.UIOn_SeasonEventGuide_Bingo(index); });
            break;
        case StepBox:
            ui.UIOn_SeasonEvent_StepGacha(index);
            guide([&ui, index] { ui.UIOn_SeasonEventGuide_StepGacha(index); });
            break;
        case EventWork:
            ui.UIOn_SeasonEvent_EventWork(index);
            guide([&ui, index] { ui.UIOn_SeasonEventGuide_EventWork(index); });
            break;
        case Chapters:
            ui.UIOn_SeasonEvent_ChapterMission(index);
            guide([&ui, index] { ui.UIOn_SeasonEventGuide_ChapterMission(index); });
            break;
        default:
            return;
        }
    }
    }
    // Saved only after a guide really opened, so seasons without one, such as 2 and 3 or the cat
    // gift kind, do not use the flag up.
    if (guideShown) GameExtensions::SetSeasonEventGuideView(true);
}

void StageEventBox::UIOn_EventDaily_Season() {
    UI_Control::Instance().UIOn_EventDailySeason();
}

// The pass guide has a flag of its own, apart from the season guide's, so seeing one does not hide
// the other. The flag is set just before the guide opens, and later taps open the pass screen
// alone.
void StageEventBox::UIOn_EventPass_Season() {
    UI_Control::Instance().UIOn_EventPass_Season();
    if (LocalSave::GetBool(EventPassGuideFlag, false)) return;
    LocalSave::SetBool(EventPassGuideFlag, true);
    UI_Control::Instance().UIOn_Guide_EventPass();
}

void StageEventBox::UIOn_EventCrane() {
    UI_Control::Instance().UIOn_EventCrane(Season()._index);
}

} // namespace mb
