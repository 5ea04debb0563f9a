// The driver's `open ID` line: opens a screen by its number through its own opener, with the
// arguments a player would most likely bring (the first work place and its cat, the first tab,
// the running event), and fails when the screen does not come up. `every-screen` opens each screen
// in turn, and each of its tabs, and closes it again, failing on one whose label is cut off, whose
// button or label stands partly off the canvas or whose letters lie under a small mark (a dot); a
// screen that stays shut is passed over only where the town rightly lacks what it needs, and fails
// the line otherwise. The HUD's event box, which is no screen, is unfolded and looked at the same
// way, and so is the menu over each place, with the camera brought to it; the quick menu is a screen
// of its own. Given a folder, `every-screen` also saves a picture of each screen and tab there.
#include "CoveredText.h"
#include "PlayDriver.h"
#include "PlayTiming.h"
#include "ScreenConditions.h"
#include "StageCats.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTree.h"
#include "flow/Control.h"
#include "flow/GameManager.h"
#include "foundation/AssetManager.h"
#include "platform/WorkerThread.h"
#include "stage/Spawn.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/games/FishTexts.h"
#include "ui/hud/UI_Stage.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>

namespace mb {
namespace {

// The fish popup as the fish box opens it on a fish of the first kind: its picture, name and value.
void OpenFirstFish() {
    constexpr int FirstFish = 0;
    const Entity_Fish::Param* row = FishTexts::Row(FirstFish);
    UI_Control::Instance().UIOn_FishPopUP(0, FishTexts::Sprite(FirstFish), row ? FishTexts::Title(*row) : "",
                                          row ? FishTexts::Info(*row) : "");
}

// The first kitten house standing on the stage, or the first work place when there is none.
std::shared_ptr<Work> KittenHouse() {
    if (Spawn* spawn = Spawn::Instance())
        for (const std::shared_ptr<Work>& work : spawn->Works())
            if (work && work->Type() == WorkType::KittyHouse && work->_place) return work;
    return StageCats::FirstWork();
}

// The destinations of the first kind, as the album hands them to its list.
std::vector<const Entity_TravelDestination::Param*> FirstKindOfDestinations() {
    return AssetManager::Instance().asset_TravelDestination.list.Where(
        [](const Entity_TravelDestination::Param& row) { return row.type == 0; });
}

using OpenerMap = std::map<eGUISetID, std::function<void()>>;

// Each limited event's popup opens under the screen number its row gives it.
OpenerMap WithInstanceEvents(OpenerMap openers) {
    for (const auto* row : AssetManager::Instance().asset_instantEvent.list.Rows()) {
        const int index = row->index, uiIndex = row->uiIndex;
        const std::string resName = row->resName;
        openers[eGUISetID(uiIndex)] = [index, uiIndex, resName] {
            UI_Control::Instance().UIOn_InstanceEvent(index, uiIndex, resName);
        };
    }
    return openers;
}

const OpenerMap& Openers() {
    static const OpenerMap openers = WithInstanceEvents({
        {eGUISetID::UnitInfo, [] { UI_Control::Instance().UIOn_UnitInfo(StageCats::FirstCat()); }},
        {eGUISetID::Recipe, [] { UI_Control::Instance().UIOn_Recipe(-1); }},
        {eGUISetID::Build, [] { UI_Control::Instance().UIOn_Build(); }},
        {eGUISetID::EquipInven, [] { UI_Control::Instance().UIOn_EquipInven(StageCats::FirstCat(), 0); }},
        {eGUISetID::Upgrade, [] { UI_Control::Instance().UIOn_Upgrade(StageCats::FirstWork()); }},
        {eGUISetID::Units, [] { UI_Control::Instance().UIOn_Units(StageCats::FirstCat()); }},
        {eGUISetID::FishInven, [] { UI_Control::Instance().UIOn_FishInven(); }},
        {eGUISetID::Quest, [] { UI_Control::Instance().UIOn_Quest(); }},
        {eGUISetID::FuctionInfo, [] { UI_Control::Instance().UIOn_FuctionInfo(StageCats::FirstWork(), -1); }},
        {eGUISetID::HeartInfo, [] { UI_Control::Instance().UIOn_HeartInfo(StageCats::FirstCat()); }},
        // As the wardrobe opens it: the first cat's first hat.
        {eGUISetID::Popup_Item,
         [] { UI_Control::Instance().UIOn_PopupItem(StageCats::FirstCat(), 0, 0, {}); }},
        {eGUISetID::Summon, [] { UI_Control::Instance().UIOn_ShowCat(StageCats::FirstCat()); }},
        {eGUISetID::SpecialOrder, [] { UI_Control::Instance().UIOn_SpecialOrder(); }},
        {eGUISetID::UnitBuff, [] { UI_Control::Instance().UIOn_UnitBuff(); }},
        {eGUISetID::SkillInfo, [] { UI_Control::Instance().UIOn_SkillInfo(StageCats::FirstCat()); }},
        {eGUISetID::BuffInfo, [] { UI_Control::Instance().UIOn_BuffInfo(0, "buff_night"); }},
        {eGUISetID::Frog, [] { UI_Control::Instance().UIOn_Frog(); }},
        {eGUISetID::Tracking, [] { UI_Control::Instance().UIOn_Tracking(); }},
        {eGUISetID::UnitsEquip, [] { UI_Control::Instance().UIOn_UnitsEquip(0); }},
        {eGUISetID::OfflineGold, [] { UI_Control::Instance().UIOn_OfflineGold(); }},
        {eGUISetID::Collection, [] { UI_Control::Instance().UIOn_Collection(); }},
        {eGUISetID::MiniPopUP,
         [] {
             UI_Control::Instance().UIOn_MiniPopUP("icons", "icon_gem", "Gems", "A handful of gems.", "x 3",
                                                   0, false);
         }},
        {eGUISetID::PurchaseConfirm,
         [] {
             UI_Control::Instance().UIOn_PurchaseConfirm(AssetManager::Instance().asset_shop.list.Find(6),
                                                         [] {}, {});
         }},
        {eGUISetID::Notice, [] { UI_Control::Instance().UIOn_Notice(); }},
        {eGUISetID::TicketAds, [] { UI_Control::Instance().UIOn_TicketAds(); }},
        {eGUISetID::SelectBgm, [] { UI_Control::Instance().UIOn_SelectBgm(); }},
        {eGUISetID::Theme, [] { UI_Control::Instance().UIOn_Theme(); }},
        {eGUISetID::QuickMenu, [] { UI_Control::Instance().UIOn_QuickMenu(); }},
        {eGUISetID::Fishing, [] { UI_Control::Instance().UIOn_Fishing(); }},
        {eGUISetID::Crane, [] { UI_Control::Instance().UIOn_Crane(); }},
        {eGUISetID::Aquarium, [] { UI_Control::Instance().UIOn_Aquarium(); }},
        {eGUISetID::FishPopUP, [] { OpenFirstFish(); }},
        {eGUISetID::UnitGift, [] { UI_Control::Instance().UIOn_UnitGift(StageCats::FirstCat()); }},
        {eGUISetID::AquaInven, [] { UI_Control::Instance().UIOn_AquaInven(); }},
        {eGUISetID::EventPlace, [] { UI_Control::Instance().UIOn_EventPlace(StageCats::FirstWork()); }},
        {eGUISetID::CollectGuest, [] { UI_Control::Instance().UIOn_CollectGuest(); }},
        {eGUISetID::MoreGame, [] { UI_Control::Instance().UIOn_MoreGame(); }},
        {eGUISetID::Support, [] { UI_Control::Instance().UIOn_Support(); }},
        {eGUISetID::PlayGround, [] { UI_Control::Instance().UIOn_PlayGround(); }},
        {eGUISetID::Observatory, [] { UI_Control::Instance().UIOn_Observatory(); }},
        {eGUISetID::Option, [] { UI_Control::Instance().UIOn_Option(-1); }},
        {eGUISetID::Mail, [] { UI_Control::Instance().UIOn_Mail(); }},
        {eGUISetID::MailAds, [] { UI_Control::Instance().UIOn_MailAds({}, {}, {}, {}, 1); }},
        {eGUISetID::FurnitureShop, [] { UI_Control::Instance().UIOn_FurnitureShop(); }},
        {eGUISetID::FurnitureShopGuide, [] { UI_Control::Instance().UIOn_FurnitureShopGuide(); }},
        {eGUISetID::FurnitureShopCatalog, [] { UI_Control::Instance().UIOn_FurnitureShopCatalog(); }},
        {eGUISetID::FurnitureShopSell, [] { UI_Control::Instance().UIOn_FurnitureShopSell(); }},
        {eGUISetID::UnitStorage, [] { UI_Control::Instance().UIOn_UnitStorage(); }},
        {eGUISetID::PictureBook, [] { UI_Control::Instance().UIOn_PictureBook(); }},
        {eGUISetID::MonthlyEvent, [] { UI_Control::Instance().UIOn_MonthlyEvent(); }},
        {eGUISetID::EventPass_Season, [] { UI_Control::Instance().UIOn_EventPass_Season(); }},
        {eGUISetID::EventPass_Mission, [] { UI_Control::Instance().UIOn_EventPass_Mission(); }},
        {eGUISetID::ChangeSelectCat,
         [] { UI_Control::Instance().UIOn_ChangeSelectCat(StageCats::FirstCat()); }},
        {eGUISetID::ProgressPopUp,
         [] { UI_Control::Instance().UIOn_ProgressPopUp(StageCats::FirstWork(), 600); }},
        {eGUISetID::Facility, [] { UI_Control::Instance().UIOn_Facility(StageCats::FirstWork(), -1); }},
        {eGUISetID::Event_AttendanceReward, [] { UI_Control::Instance().UIOn_AttendanceReward(); }},
        {eGUISetID::Event_ActiveReward, [] { UI_Control::Instance().UIOn_ActiveReward(); }},
        {eGUISetID::Event_Crane, [] { UI_Control::Instance().UIOn_EventCrane(-1); }},
        {eGUISetID::ChangeForestSize, [] { UI_Control::Instance().UIOn_ChangeForestSize(); }},
        // As the tracking screen opens it: with the photo the game has just taken of the stage.
        {eGUISetID::Capture, [] { GameManager::Instance().ScreenShot(); }},
        {eGUISetID::Gacha, [] { UI_Control::Instance().UIOn_Gacha(); }},
        {eGUISetID::Shop, [] { UI_Control::Instance().UIOn_Shop(0, 0, true); }},
        {eGUISetID::MailAni, [] { UI_Control::Instance().UIOn_MailAni({}); }},
        {eGUISetID::CuriosShop, [] { UI_Control::Instance().UIOn_CuriosShop(0, 0, true); }},
        {eGUISetID::ShopAds, [] { UI_Control::Instance().UIOn_ShopAds(); }},
        {eGUISetID::ButterflyShop,
         [] { UI_Control::Instance().UIOn_ButterflyShop(false, Travel_ItemType{}); }},
        {eGUISetID::Kitty_Home, [] { UI_Control::Instance().UIOn_KittyHouse(KittenHouse(), -1); }},
        {eGUISetID::Select_TravelDest,
         [] { UI_Control::Instance().UIOn_SelectTravelDestType({}, FirstKindOfDestinations(), 0, 0); }},
        {eGUISetID::Recommend_Reward, [] { UI_Control::Instance().UIOn_RecommendRewardPopup(); }},
        {eGUISetID::Emoticon_Reward, [] { UI_Control::Instance().UIOn_EmoticonRewardPopup(); }},
        {eGUISetID::FurnitureList, [] { UI_Control::Instance().UIOn_FurnitureList(false, {}, {}); }},
        {eGUISetID::CatTower_CatArrange, [] { UI_Control::Instance().UIOn_CatTower_CatArrange(); }},
        {eGUISetID::CatTower_EnterTower, [] { UI_Control::Instance().UIOn_CatTower_EnterTower(); }},
        {eGUISetID::CatTower_PropShop, [] { UI_Control::Instance().UIOn_CatTower_PropShop(); }},
        {eGUISetID::CatTower_PropPurchase,
         [] { UI_Control::Instance().UIOn_CatTower_PropPurchase(nullptr); }},
        {eGUISetID::CatTower_PropStorage, [] { UI_Control::Instance().UIOn_CatTower_PropStorage(); }},
        {eGUISetID::CatTower_ExpandTower, [] { UI_Control::Instance().UIOn_CatTower_ExpandTower(); }},
        {eGUISetID::LTV_PackagePopup,
         [] {
             UI_Control::Instance().UIOn_LTV_PackagePopup(AssetManager::Instance().asset_shop.list.Find(121));
         }},
        {eGUISetID::LTV_NodePopup,
         [] {
             UI_Control::Instance().UIOn_LTV_NodePopup(AssetManager::Instance().asset_shop.list.Find(129));
         }},
        {eGUISetID::EventDailySeason, [] { UI_Control::Instance().UIOn_EventDailySeason(); }},
        {eGUISetID::Quit, [] { UI_Control::Instance().UIOn_Quit(); }},
        {eGUISetID::EventBeginner, [] { UI_Control::Instance().UIOn_EventBeginner(); }},
        {eGUISetID::SeasonEvent_Holloween, [] { UI_Control::Instance().UIOn_SeasonEvent_Holloween(); }},
        {eGUISetID::SeasonEvent_Xmas, [] { UI_Control::Instance().UIOn_SeasonEvent_Xmas(); }},
        {eGUISetID::SeasonEvent_NewYear, [] { UI_Control::Instance().UIOn_SeasonEvent_NewYear(); }},
        {eGUISetID::SeasonEvent_Valentine, [] { UI_Control::Instance().UIOn_SeasonEvent_Valentine(); }},
        {eGUISetID::SeasonEvent_Mission, [] { UI_Control::Instance().UIOn_SeasonEvent_Mission(-1); }},
        {eGUISetID::SeasonEvent_Shop, [] { UI_Control::Instance().UIOn_SeasonEvent_Shop(); }},
        {eGUISetID::SeasonEvent_Easter, [] { UI_Control::Instance().UIOn_SeasonEvent_Easter(); }},
        {eGUISetID::SeasonEvent_Children, [] { UI_Control::Instance().UIOn_SeasonEvent_Children(); }},
        {eGUISetID::SeasonEvent_RouletteReward,
         [] { UI_Control::Instance().UIOn_SeasonEvent_RouletteReward(-1); }},
        {eGUISetID::SeasonEvent_DiceMap, [] { UI_Control::Instance().UIOn_SeasonEvent_DiceMap(-1); }},
        {eGUISetID::SeasonEvent_CatGiftReward,
         [] { UI_Control::Instance().UIOn_SeasonEvent_CatGiftReward(-1); }},
        {eGUISetID::SeasonEvent_Bingo, [] { UI_Control::Instance().UIOn_SeasonEvent_Bingo(-1); }},
        {eGUISetID::SeasonEvent_StepGacha, [] { UI_Control::Instance().UIOn_SeasonEvent_StepGacha(-1); }},
        {eGUISetID::SeasonEvent_EventWork, [] { UI_Control::Instance().UIOn_SeasonEvent_EventWork(-1); }},
        {eGUISetID::SeasonEvent_ChapterMission,
         [] { UI_Control::Instance().UIOn_SeasonEvent_ChapterMission(-1); }},
        {eGUISetID::EventGuide_EventPass, [] { UI_Control::Instance().UIOn_Guide_EventPass(); }},
        {eGUISetID::SeasonEventGuide_Holloween,
         [] { UI_Control::Instance().UIOn_SeasonEventGuide_Holloween(); }},
        {eGUISetID::SeasonEventGuide_Valentine,
         [] { UI_Control::Instance().UIOn_SeasonEventGuide_Valentine(); }},
        {eGUISetID::SeasonEventGuide_Children,
         [] { UI_Control::Instance().UIOn_SeasonEventGuide_Children(); }},
        {eGUISetID::SeasonEventGuide_DiceMap,
         [] { UI_Control::Instance().UIOn_SeasonEventGuide_DiceMap(-1); }},
        {eGUISetID::SeasonEventGuide_Easter, [] { UI_Control::Instance().UIOn_SeasonEventGuide_Easter(); }},
        {eGUISetID::SeasonEventGuide_RouletteReward,
         [] { UI_Control::Instance().UIOn_SeasonEventGuide_RouletteReward(-1); }},
        {eGUISetID::EventGuide_MonthlyPass, [] { UI_Control::Instance().UIOn_Guide_MonthlyPass(); }},
        {eGUISetID::EventGuide_CatGift, [] { UI_Control::Instance().UIOn_Guide_CatGift(); }},
        {eGUISetID::SeasonEventGuide_Bingo, [] { UI_Control::Instance().UIOn_SeasonEventGuide_Bingo(-1); }},
        {eGUISetID::SeasonEventGuide_StepGacha,
         [] { UI_Control::Instance().UIOn_SeasonEventGuide_StepGacha(-1); }},
        {eGUISetID::SeasonEventGuide_EventWork,
         [] { UI_Control::Instance().UIOn_SeasonEventGuide_EventWork(-1); }},
        {eGUISetID::SeasonEventGuide_ChapterMission,
         [] { UI_Control::Instance().UIOn_SeasonEventGuide_ChapterMission(-1); }},
        {eGUISetID::DeleteAccount, [] { UI_Control::Instance().UIOn_DeleteAccount(); }},
        {eGUISetID::PictureTest, [] { UI_Control::Instance().UIOn_PictureTest(nullptr); }},
        {eGUISetID::ScrollTest, [] { UI_Control::Instance().UIOn_ScrollTest(); }},
        {eGUISetID::SeasonEventGuide_MissionShop,
         [] { UI_Control::Instance().UIOn_SeasonEventGuide_MissionShop(-1, false); }},
        {eGUISetID::EventGuide_MissionShop,
         [] { UI_Control::Instance().UIOn_SeasonEventGuide_MissionShop(-1, true); }},
    });
    return openers;
}

bool OpenScreen(PlayDriver& driver, const PlayLine& line, std::string& error) {
    int number = 0;
    if (line.args.size() != 1 || (number = std::atoi(line.args[0].c_str())) <= 0) {
        error = "open takes a screen number";
        return false;
    }
    auto id = eGUISetID(number);
    auto opener = Openers().find(id);
    if (opener == Openers().end()) {
        error = "no screen opens under " + line.args[0];
        return false;
    }
    opener->second();
    driver.Advance(PlayDriver::Step);
    if (!UI_Control::Instance().IsOpenUI(id)) {
        error = "screen " + line.args[0] + " did not open";
        return false;
    }
    return true;
}

// What a player may wait for a screen the first time it opens.
constexpr double OpeningBudgetMs = 50;
// A screen settles in this long before it is looked at, and is given as long to go.
constexpr double SettleSeconds = 0.5;
// Text may run this far past its box before it counts as cut off (outlines, rounding).
constexpr float CutTolerance = 2;

// Every shown label whose text runs out of its box, down or sideways, as "text" in path; empty
// when none does. All are named, so that one run shows everything to mend.
std::string CutLabels() {
    std::string cut;
    for (GameObject* root : AllSceneRoots())
        for (Label* label : root->GetComponentsInChildren<Label>()) {
            if (label->text.empty() || !WidgetTree::IsShown(label->gameObject())) continue;
            if (!label->SpillsOut(CutTolerance)) continue;
            cut +=
                Format("{0}\"{1}\" in {2}", cut.empty() ? "" : "; ", label->text, label->gameObject().Path());
        }
    return cut;
}

// A widget may reach this far past the canvas's edge before it counts as off it (outlines, lips).
constexpr float EdgeTolerance = 4;

// Every drawn button and label that stands partly off the canvas, as its path: cut by the edge,
// unreadable or out of reach. One wholly beyond the edge is out of sight on purpose (a panel slid
// away, an icon over a point off screen) and is left alone; what its panel clips away counts no more.
std::string OffCanvas() {
    std::string off;
    const Vec2 half = Canvas::Size() * 0.5f;
    for (const WidgetTree::Item& item : WidgetTree::Collect()) {
        if (!item.widget || item.alpha <= 0.01f) continue;
        GameObject& object = item.widget->gameObject();
        const auto* label = object.GetComponent<Label>();
        if (!object.GetComponent<Button>() && !(label && !label->text.empty())) continue;
        Rect r = item.widget->WorldBounds();
        const float left = std::max(r.x, item.clip.x), bottom = std::max(r.y, item.clip.y);
        const float right = std::min(r.xMax(), item.clip.z), top = std::min(r.yMax(), item.clip.w);
        if (right <= left || top <= bottom) continue;
        const bool beyond = left >= half.x || right <= -half.x || bottom >= half.y || top <= -half.y;
        const bool straddles = left < -half.x - EdgeTolerance || right > half.x + EdgeTolerance ||
                               bottom < -half.y - EdgeTolerance || top > half.y + EdgeTolerance;
        if (beyond || !straddles) continue;
        off += Format("{0}{1}", off.empty() ? "" : "; ", object.Path());
    }
    return off;
}

// Where each drawn widget stands now, by path: what a frame compares to see whether anything moves.
std::map<std::string, Rect> Placement() {
    std::map<std::string, Rect> placed;
    for (const WidgetTree::Item& item : WidgetTree::Collect())
        if (item.widget) placed[item.widget->gameObject().Path()] = item.widget->WorldBounds();
    return placed;
}

// The longest a screen's sliding and popping parts are given to come to rest before they are judged.
constexpr double MotionSeconds = 3;

// Runs frames until no drawn widget moves from one frame to the next, or the time is up: a panel
// caught mid-slide is judged where it comes to rest, not where this moment finds it.
void AwaitStillness(PlayDriver& driver) {
    std::map<std::string, Rect> before = Placement();
    for (double waited = 0; waited < MotionSeconds; waited += PlayDriver::Step) {
        driver.Advance(PlayDriver::Step);
        std::map<std::string, Rect> now = Placement();
        if (now == before) return;
        before = std::move(now);
    }
}

// What is wrong with the canvas as it stands: cut labels, widgets off its edge and letters under a
// mark; empty when none. A widget off the edge may be on its way in: the canvas is judged again once
// nothing moves. A mark over text is looked at again a frame later, to pass over one that flies by.
std::string Faults(PlayDriver& driver) {
    if (!OffCanvas().empty()) AwaitStillness(driver);
    std::string faults;
    if (std::string cut = CutLabels(); !cut.empty()) faults = "cut off: " + cut;
    if (std::string off = OffCanvas(); !off.empty())
        faults += (faults.empty() ? "" : "; ") + ("off the canvas: " + off);
    if (std::string covered = CoveredText::Find(driver); !covered.empty())
        faults += (faults.empty() ? "" : "; ") + ("covered: " + covered);
    return faults;
}

// The tab buttons of every shown tab bar, as a player would find them.
std::vector<Ref<Button>> ShownTabs() {
    std::vector<Ref<Button>> tabs;
    for (GameObject* root : AllSceneRoots())
        for (UI_Tabs* bar : root->GetComponentsInChildren<UI_Tabs>()) {
            if (!WidgetTree::IsShown(bar->gameObject())) continue;
            for (const auto& tab : bar->gameObject().Children())
                if (Button* button = tab->GetComponent<Button>(); button && tab->activeInHierarchy())
                    tabs.push_back(Ref<Button>(button));
        }
    return tabs;
}

// Where `every-screen` saves its pictures: nowhere when no folder was given.
struct Pictures {
    std::string folder;

    // Draws a frame and saves it as NAME.png in the folder; false with the error when it cannot.
    bool Take(const PlayDriver& driver, const std::string& name, std::string& error) const {
        if (folder.empty()) return true;
        driver.UseScreenSize();
        if (!Graphics::EnsureContext(error)) return false;
        PlayTiming::Frame(0.0, true);
        return Graphics::SaveFrame(folder + "/" + name + ".png", error);
    }
};

// Each tab of the open screen in turn, looked at as the screen itself is; false with the error
// on a cut label.
bool EveryTab(PlayDriver& driver, eGUISetID id, int& pressed, const Pictures& pictures, std::string& error) {
    std::vector<Ref<Button>> tabs = ShownTabs();
    for (size_t i = 0; i < tabs.size(); ++i) {
        Button* tab = tabs[i].TryGet();
        if (!tab || !tab->isActiveAndEnabled()) continue;
        tab->Click();
        ++pressed;
        driver.Advance(SettleSeconds);
        if (std::string cut = Faults(driver); !cut.empty()) {
            error = Format("screen {0}, tab {1}: {2}", int(id), tab->gameObject().GetName(), cut);
            return false;
        }
        if (!pictures.Take(driver, Format("screen-{0}-tab{1}", int(id), i), error)) return false;
    }
    return true;
}

double MsSince(std::chrono::steady_clock::time_point started) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

// The opener and the screen's first frame, by the machine's clock: what a player waits for. The
// platform's thread writes what the opener gave it (a screen that saves as it opens) while the game
// goes on; only the driver waits for it, so that a script replays exactly, and that wait is left out.
double TimeFirstOpening(PlayDriver& driver, const std::function<void()>& open) {
    dravell::WorkerThread::DrainAll();
    auto started = std::chrono::steady_clock::now();
    open();
    double ms = MsSince(started);
    dravell::WorkerThread::DrainAll();
    started = std::chrono::steady_clock::now();
    driver.Advance(PlayDriver::Step);
    return ms + MsSince(started);
}

// The event box unfolded over the town, as its button leaves it; the box is folded away again.
// Empty when no label in it is cut off (or there is no HUD to unfold it from).
std::string CutInEventBox(PlayDriver& driver) {
    UI_Stage* hud = UI_Stage::Instance();
    if (!hud) return {};
    if (!hud->eventBoxOn) hud->OpenEventBox();
    driver.Advance(SettleSeconds);
    std::string cut = Faults(driver);
    if (UI_Stage* still = UI_Stage::Instance()) still->CloseEventBox();
    driver.Advance(SettleSeconds);
    return cut;
}

// How long the camera is given to reach a place before its menu is looked at.
constexpr double CameraSeconds = 1;

// The menu over every place on the stage in turn, the camera brought to the place first; the
// first place whose menu has a label cut off, as "place ROW: ..."; empty when none has.
std::string CutInPlaceMenus(PlayDriver& driver) {
    Spawn* spawn = Spawn::Instance();
    if (!spawn) return {};
    for (const std::shared_ptr<Work>& work : spawn->Works()) {
        GameObject* place = work ? work->_place.TryGet() : nullptr;
        if (!place) continue;
        if (Control* control = Control::Find()) control->SetTargetCamPos(place->position());
        driver.Advance(CameraSeconds);
        UI_Stage* hud = UI_Stage::Instance();
        if (!hud) return {};
        hud->ShowWorkMenuOn(work);
        driver.Advance(PlayDriver::Step);
        std::string cut = Faults(driver);
        if (UI_Stage* still = UI_Stage::Instance()) still->ShowSubMenuOff(false);
        if (!cut.empty()) return Format("place {0}: {1}", work->Index(), cut);
    }
    return {};
}

void CloseEverything(PlayDriver& driver) {
    UI_Control::Instance().CloseAllUI();
    driver.Advance(SettleSeconds);
}

bool EveryScreen(PlayDriver& driver, const PlayLine& line, std::string& error) {
    if (line.args.size() > 1) {
        error = "every-screen takes at most a folder for its pictures";
        return false;
    }
    const Pictures pictures{line.args.empty() ? std::string() : driver.OutputPath(line.args[0])};
    if (!pictures.Take(driver, "town", error)) return false;
    // The town itself first, with nothing open over it.
    if (std::string cut = Faults(driver); !cut.empty()) {
        error = "the town: " + cut;
        return false;
    }
    if (std::string cut = CutInEventBox(driver); !cut.empty()) {
        error = "the event box: " + cut;
        return false;
    }
    if (std::string cut = CutInPlaceMenus(driver); !cut.empty()) {
        error = "a place's menu: " + cut;
        return false;
    }
    int opened = 0, tabs = 0;
    std::string shut;
    double slowestMs = 0;
    int slowestId = 0;
    std::string slow;
    for (const auto& [id, open] : Openers()) {
        double ms = TimeFirstOpening(driver, open);
        driver.Advance(SettleSeconds);
        if (!UI_Control::Instance().IsOpenUI(id)) {
            const std::string why = WhyShutHere(id);
            CloseEverything(driver);
            if (why.empty()) {
                error = Format("screen {0} did not open, though this town should open it", int(id));
                return false;
            }
            shut += Format(" {0} ({1})", int(id), why);
            continue;
        }
        ++opened;
        if (ms > slowestMs) {
            slowestMs = ms;
            slowestId = int(id);
        }
        if (ms > OpeningBudgetMs) slow += Format(" {0} ({1:F0} ms)", int(id), ms);
        if (std::string cut = Faults(driver); !cut.empty()) {
            error = Format("screen {0}: {1}", int(id), cut);
            return false;
        }
        if (!pictures.Take(driver, Format("screen-{0}", int(id)), error)) return false;
        if (!EveryTab(driver, id, tabs, pictures, error)) return false;
        CloseEverything(driver);
    }
    std::printf(
        "every-screen: %d screens opened and closed, %d tabs pressed, the slowest first opening %.1f ms "
        "(screen %d); over %.0f ms:%s; shut in this town:%s\n",
        opened, tabs, slowestMs, slowestId, OpeningBudgetMs, slow.empty() ? " none" : slow.c_str(),
        shut.empty() ? " none" : shut.c_str());
    return true;
}

struct Registration {
    Registration() {
        PlayDriver::Register("open", OpenScreen);
        PlayDriver::Register("every-screen", EveryScreen);
    }
} registration;

} // namespace
} // namespace mb
