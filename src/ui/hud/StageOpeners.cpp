// The screens the stage HUD's buttons and its work menu open.
#include "economy/FoodMarket.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "foundation/Ids.h"
#include "foundation/UnbiasedTime.h"
#include "state/CloudData.h"
#include "state/PlayerState.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_FunctionInfo.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

constexpr int EventPlace = 108, EventPlace2 = 116, Observatory = 110, FurnitureShop = 111, UnitStorage = 112;

} // namespace

void UI_Stage::UIOn_Option() {
    StartCoroutine(SaveCloudData(this), "UI_Stage.SaveCloudData");
    // PENDING(Options, quick menu, music, themes and the tester panel): UI_Control.UIOn_Option(-1) opens
    // the options on their default tab.
}

// Opening the options forces a cloud save, at most once a minute; a clock turned back counts as
// more than a minute.
Routine UI_Stage::SaveCloudData(Ref<UI_Stage> hud) {
    const DateTime now = UnbiasedTime::Instance().Now();
    const double since = (now - hud->lastSaveCloudDataTimeAtUIOn_Option).TotalSeconds();
    if (since >= 0 && since <= CloudSaveGapSeconds) co_return;
    hud->lastSaveCloudDataTimeAtUIOn_Option = now;
    hud->StartCoroutine(CloudData::SaveDataToSlot(true, nullptr), "UI_Stage.SaveDataToSlot");
    co_await WaitFrame{};
    co_await WaitFrame{};
}

void UI_Stage::UIOn_Shop() {
    // PENDING(Shops): UI_Control.UIOn_Shop(0, 0, true).
}

void UI_Stage::UIOn_Recipe() {
    const int foodType = targetWork ? FoodMarket::WorkToFood(targetWork->Index()) : -1;
    (void)foodType;
    // PENDING(Town screens): UI_Control.UIOn_Recipe(foodType) opens the recipes of that dish.
}

// With no song owned yet, the tree shade's menu is shown instead of the music.
void UI_Stage::UIOn_Bgm() {
    const int owned = int(PlayerState::Instance().mGameData.ltPlayList.size());
    UIOn_FocusWork(defWorkIndex::Tree, owned, [] {
        if (UI_Stage* hud = UI_Stage::Instance()) hud->OpenSelectBgm();
    });
}

// With no theme owned yet, the lucky jar's menu is shown instead of the themes.
void UI_Stage::UIOn_Theme() {
    const int owned = int(PlayerState::Instance().mGameData.ltThemeList.size());
    UIOn_FocusWork(WorkIndex::Jar, owned, [] {
        if (UI_Stage* hud = UI_Stage::Instance()) hud->OpenTheme();
    });
}

void UI_Stage::UIOn_Quest() {
    // PENDING(Tutorial, guides, icons, quests and the beginner track): UI_Control.UIOn_Quest().
}

void UI_Stage::UIOn_QuickMenu() {
    // PENDING(Options, quick menu, music, themes and the tester panel): UI_Control.UIOn_QuickMenu().
}

void UI_Stage::UIOn_Collection() {
    // PENDING(Facility and collection screens): UI_Control.UIOn_Collection().
}

void UI_Stage::CloseQuickMenu() {
    // PENDING(Options, quick menu, music, themes and the tester panel): closes the quick menu when open.
}

void UI_Stage::OpenBuild() {
    UI_Control::Instance().UIOn_Build();
}

// The first button: a function work's or a place's own screen, else its cat's details.
void UI_Stage::OpenWorkAction(const std::shared_ptr<Work>& work) {
    if (!work) return;
    if (work->Type() == WorkType::Function) {
        OpenFunctionWork(work);
    } else if (work->Type() == WorkType::Premium) {
        OpenPlace(work);
    } else if (work->_unit) {
        // PENDING(Cat screens, cat gifts and the treasure box): UI_Control.UIOn_UnitInfo(work's cat).
    }
}

void UI_Stage::OpenFunctionWork(const std::shared_ptr<Work>& work) {
    switch (work->Index()) {
    case WorkIndex::Jar:
        UI_FunctionInfo::Open(work, -1);
        break;
    case WorkIndex::Balloon:
        // PENDING(Tutorial steps): guide id 13 or 14 while that balloon lesson is on.
        UI_FunctionInfo::Open(work, -1);
        break;
    default:
        // PENDING(Screen catalogue and openers): the treasure box (3), the special order (8), fishing (10),
        // the claw crane (14) and the aquarium (33).
        break;
    }
}

// A place opens its own screen; one without a screen shows its info popup.
void UI_Stage::OpenPlace(const std::shared_ptr<Work>& work) {
    switch (work->Index()) {
    case WorkIndex::Sloth:
    case EventPlace:
    case EventPlace2:
    case Observatory:
    case FurnitureShop:
    case UnitStorage:
    case WorkIndex::Butterfly:
        // PENDING(Screen catalogue and openers): the ad tickets (107), the event place (108, 116), the
        // observatory (110), the furniture shop (111; its guide too on the first visit, when the settings
        // flag "furnitureShopGuide" is not yet true, which it then becomes), cat storage (112) and the
        // travel shop on its snack tab (401).
        break;
    default:
        UI_FunctionInfo::Open(work, -1);
        break;
    }
}

void UI_Stage::OpenFacility(const std::shared_ptr<Work>& work) {
    if (!work) return;
    // PENDING(Tutorial steps): the work picked for the work-skin package guide goes in place of -1.
    UI_Control::Instance().UIOn_Facility(work, -1);
}

void UI_Stage::OpenKittyHouse(const std::shared_ptr<Work>& work) {
    if (!work) return;
    // PENDING(Cat screens, cat gifts and the treasure box): UI_Control.UIOn_KittyHouse(work, guide id).
}

void UI_Stage::OpenSelectBgm() {
    // PENDING(Options, quick menu, music, themes and the tester panel): UI_Control.UIOn_SelectBgm().
}

void UI_Stage::OpenTheme() {
    // PENDING(Options, quick menu, music, themes and the tester panel): UI_Control.UIOn_Theme().
}

void UI_Stage::OpenProgressPopUp(const std::shared_ptr<Work>& work, int maxValue) {
    if (!work) return;
    UI_Control::Instance().UIOn_ProgressPopUp(work, maxValue);
}

} // namespace mb
