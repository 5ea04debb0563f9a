// The screens the stage HUD's buttons and its work menu open.
#include "economy/FoodMarket.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "foundation/Ids.h"
#include "foundation/UnbiasedTime.h"
#include "state/CloudData.h"
#include "state/LocalSave.h"
#include "state/PlayerState.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

constexpr int Treasure = 3, Board = 8, EventPlace = 108, EventPlace2 = 116, Observatory = 110,
              FurnitureShop = 111, UnitStorage = 112;

// The balloon's info popup guides the lesson on balloon skins that is on, if any.
int BalloonGuideId() {
    UI_Stage* hud = UI_Stage::Instance();
    const int step = hud ? hud->ActiveTutorialIndex() : -1;
    return step == TUTORIAL::Balloon_Skin_Package || step == TUTORIAL::Balloon_Skin_Equip ? step : -1;
}
constexpr int DefaultTab = -1;
constexpr const char* FurnitureGuideFlag = "furnitureShopGuide";

UI_Control& Screens() {
    return UI_Control::Instance();
}

} // namespace

void UI_Stage::UIOn_Option() {
    StartCoroutine(SaveCloudData(this), "UI_Stage.SaveCloudData");
    Screens().UIOn_Option(DefaultTab);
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
    Screens().UIOn_Shop(0, 0, true);
}

// The recipes open on the dish of the work whose menu was open last.
void UI_Stage::UIOn_Recipe() {
    Screens().UIOn_Recipe(targetWork ? FoodMarket::WorkToFood(targetWork->Index()) : -1);
}

// With no song owned yet, the tree shade's menu is shown instead of the music.
void UI_Stage::UIOn_Bgm() {
    const int owned = int(PlayerState::Instance().mGameData.ltPlayList.size());
    UIOn_FocusWork(defWorkIndex::Tree, owned, [] { Screens().UIOn_SelectBgm(); });
}

// With no theme owned yet, the lucky jar's menu is shown instead of the themes.
void UI_Stage::UIOn_Theme() {
    const int owned = int(PlayerState::Instance().mGameData.ltThemeList.size());
    UIOn_FocusWork(WorkIndex::Jar, owned, [] { Screens().UIOn_Theme(); });
}

void UI_Stage::UIOn_Quest() {
    Screens().UIOn_Quest();
}

void UI_Stage::UIOn_QuickMenu() {
    Screens().UIOn_QuickMenu();
}

void UI_Stage::UIOn_Collection() {
    Screens().UIOn_Collection();
}

// The Book button: the picture book, from which the collections open.
void UI_Stage::UIOn_PictureBook() {
    Screens().UIOn_PictureBook();
}

void UI_Stage::UIOn_Notice() {
    Screens().UIOn_Notice();
}

void UI_Stage::UIOn_PlayGround() {
    Screens().UIOn_PlayGround();
}

void UI_Stage::CloseQuickMenu() {
    if (Screens().IsOpenUI(eGUISetID::QuickMenu)) Screens().CloseUI(eGUISetID::QuickMenu);
}

void UI_Stage::OpenBuild() {
    Screens().UIOn_Build();
}

// The first button: a function work's or a place's own screen, else its cat's details.
void UI_Stage::OpenWorkAction(const std::shared_ptr<Work>& work) {
    if (!work) return;
    if (work->Type() == WorkType::Function)
        OpenFunctionWork(work);
    else if (work->Type() == WorkType::Premium)
        OpenPlace(work);
    else if (work->_unit)
        Screens().UIOn_UnitInfo(work->_unit);
}

void UI_Stage::OpenFunctionWork(const std::shared_ptr<Work>& work) {
    switch (work->Index()) {
    case Treasure:
        Screens().UIOn_Gacha();
        break;
    case WorkIndex::Jar:
        Screens().UIOn_FuctionInfo(work, -1);
        break;
    case Board:
        Screens().UIOn_SpecialOrder();
        break;
    case WorkIndex::Fishing:
        Screens().UIOn_Fishing();
        break;
    case WorkIndex::Balloon:
        Screens().UIOn_FuctionInfo(work, BalloonGuideId());
        break;
    case WorkIndex::Crane:
        Screens().UIOn_Crane();
        break;
    case defWorkIndex::Aquarium:
        Screens().UIOn_Aquarium();
        break;
    default:
        break;
    }
}

// A place opens its own screen; one without a screen shows its info popup.
void UI_Stage::OpenPlace(const std::shared_ptr<Work>& work) {
    switch (work->Index()) {
    case WorkIndex::Sloth:
        Screens().UIOn_TicketAds();
        break;
    case EventPlace:
    case EventPlace2:
        Screens().UIOn_EventPlace(work);
        break;
    case Observatory:
        Screens().UIOn_Observatory();
        break;
    case FurnitureShop:
        Screens().UIOn_FurnitureShop();
        // The guide comes with the first visit only.
        if (!LocalSave::GetBool(FurnitureGuideFlag, false)) {
            LocalSave::SetBool(FurnitureGuideFlag, true);
            Screens().UIOn_FurnitureShopGuide();
        }
        break;
    case UnitStorage:
        Screens().UIOn_UnitStorage();
        break;
    case WorkIndex::Butterfly:
        Screens().UIOn_ButterflyShop(false, Travel_ItemType::Snack);
        break;
    default:
        Screens().UIOn_FuctionInfo(work, -1);
        break;
    }
}

void UI_Stage::OpenFacility(const std::shared_ptr<Work>& work) {
    if (work) Screens().UIOn_Facility(work, _skinGuideWorkId);
}

void UI_Stage::OpenKittyHouse(const std::shared_ptr<Work>& work) {
    const bool lesson = ActiveTutorialIndex() == TUTORIAL::KittyTravel;
    if (work) Screens().UIOn_KittyHouse(work, lesson ? TUTORIAL::KittyTravel : -1);
}

void UI_Stage::OpenSelectBgm() {
    Screens().UIOn_SelectBgm();
}

void UI_Stage::OpenTheme() {
    Screens().UIOn_Theme();
}

void UI_Stage::OpenProgressPopUp(const std::shared_ptr<Work>& work, int maxValue) {
    if (work) Screens().UIOn_ProgressPopUp(work, maxValue);
}

} // namespace mb
