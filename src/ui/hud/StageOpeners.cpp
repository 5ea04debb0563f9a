// The screens the stage HUD's buttons and its work menu open.
#include "economy/FoodMarket.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

namespace mb {

void UI_Stage::UIOn_Option() {
    // PENDING(Options, quick menu, music, themes and the tester panel): SaveCloudData() forces a cloud
    // save at most once a minute, then UI_Control.UIOn_Option(-1) opens the options.
}

void UI_Stage::UIOn_Shop() {
    // PENDING(Shops): UI_Control.UIOn_Shop(0, 0, true).
}

void UI_Stage::UIOn_Recipe() {
    std::shared_ptr<Work> work = GetSelectWork();
    UI_Control::Instance().UIOn_Recipe(work && work->_asset ? FoodMarket::WorkToFood(work->_asset->index)
                                                            : -1);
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
    // PENDING(Screen catalogue and openers): by type and index, the treasure box, fishing, crane,
    // aquarium, special order, ad tickets, event place, observatory, furniture shop (with its guide once),
    // cat storage, travel shop, the function info popup, or UIOn_UnitInfo for the work's cat.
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
