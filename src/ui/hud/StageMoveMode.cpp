/*
 * Runs the HUD side of move mode: the bar with its buttons, the keep button that follows a place,
 * and the list of kept buildings. MoveModeOn and MoveModeOff switch Control and the main UI
 * together with the bar. Bar and list are instantiated under the UI root on first use, then only
 * shown and hidden, so wiring happens once while what may change is set at each opening.
 */
#include "ui/hud/StageMoveMode.h"

#include "economy/StagePort.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/widgets/Button.h"
#include "flow/Control.h"
#include "foundation/Localization.h"
#include "stage/WorkRegistry.h"
#include "stage/living/RainVisitor.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UIFollowTarget.h"
#include "ui/hud/UI_Stage.h"

namespace mb {

bool StageMoveMode::HasStorage() {
    return StagePort::Current().HasWork(StorageWork);
}

// Null before the bar is first made or when the child is missing, which lets HideKeepButton and
// the others be called at any time.
GameObject* StageMoveMode::BarButton(int child) const {
    GameObject* bar = set_moveMode.TryGet();
    return bar ? bar->TryGetChild(child) : nullptr;
}

bool StageMoveMode::IsMoveModeShown() const {
    GameObject* bar = set_moveMode.TryGet();
    return bar && bar->activeSelf();
}

// MoveModeOff relies on this to choose between closing the list and leaving the mode.
bool StageMoveMode::IsKeepBuildShown() const {
    GameObject* list = set_keepBuild.TryGet();
    return list && list->activeSelf();
}

// Each of the bar's buttons reaches the stage's HUD of the moment.
void StageMoveMode::WireBar() {
    // Each holder on the bar carries its clickable button as its first child; a holder without one
    // is passed over.
    const std::pair<int, void (StageMoveMode::*)()> clicks[] = {
        {KeepButton, &StageMoveMode::OnClickKeep},
        {CloseButton, &StageMoveMode::MoveModeOff},
        {StorageButton, &StageMoveMode::UIOn_KeepBuild},
        {ForestSizeButton, &StageMoveMode::UIOn_ChangeForestSize}};
    for (auto [child, click] : clicks) {
        GameObject* holder = BarButton(child);
        GameObject* first = holder ? holder->TryGetChild(0) : nullptr;
        auto* button = first ? first->GetComponent<Button>() : nullptr;
        if (!button) continue;
        // Clearing first makes this handler the button's only one added in code, so a click runs
        // its action once.
        button->onClick.Clear();
        // Captures just the member pointer, not this object: the bar hangs under the UI root, and
        // the HUD is looked up at the click. Without a HUD the click does nothing.
        button->onClick.Add([click] {
            if (UI_Stage* hud = UI_Stage::Instance()) (hud->*click)();
        });
    }
}

// The keep button over a place near the top of the view would cover the bar's title; it goes
// below the place instead.
void StageMoveMode::KeepOffTitle() {
    GameObject* keep = BarButton(KeepButton);
    auto* follow = keep ? keep->GetComponent<UIFollowTarget>() : nullptr;
    if (follow) follow->keepOff = HudOf(*this).set_title;
}

void StageMoveMode::MoveModeOn() {
    UI_Stage& hud = HudOf(*this);
    if (Control* control = Control::Find()) control->MoveModeOn();
    hud.ShowSubMenuOff(false);
    hud.MainUIOff(true, false);
    if (!set_moveMode) {
        set_moveMode = Templates::Instantiate(BarTemplate, &UI_Control::UIRoot());
        if (!set_moveMode) return;
        WireBar();
        KeepOffTitle();
        // The forest-size tool is the testers' alone.
        if (GameObject* sizeTool = BarButton(ForestSizeButton)) sizeTool->SetActive(UI_Stage::IsTester());
    }
    set_moveMode->SetActive(true);
    // The bar is reused, so the keep button left from an earlier session is hidden until
    // ShowKeepButton gives it a target.
    if (GameObject* keep = BarButton(KeepButton)) keep->SetActive(false);
    // Checked at every opening, since the storage may have been placed since the bar was made.
    // This switches the holder, while ShowMoveModeOffButton switches the button inside it; the
    // button is visible only when both are on.
    if (GameObject* storage = BarButton(StorageButton)) storage->SetActive(HasStorage());
    // The title goes in as the line shown: a bar that is not fixed shows its second text.
    hud.ShowTitleOn("", Localization::Get("title_switch"), TitleY, false);
    ShowMoveModeOffButton(true);
}

void StageMoveMode::UIOn_ChangeForestSize() {
    UI_Control::Instance().UIOn_ChangeForestSize();
}

void StageMoveMode::MoveModeOff() {
    // The first back press closes only the list.
    if (IsKeepBuildShown()) {
        // With the list open, the first call ends here with move mode still on, and a second call
        // leaves the mode.
        UIOff_KeepBuild();
        return;
    }
    UI_Stage& hud = HudOf(*this);
    if (Control* control = Control::Find()) control->MoveModeOff();
    hud.MainUIOff(false, false);
    hud.ShowTitleOff();
    // A rain visitor standing on a cell a place was moved onto leaves.
    RainVisitor& visitor = RainVisitor::Instance();
    if (visitor.IsActiveFrog() && WorkRegistry::Instance().FindWork(visitor.GetFrogArea()))
        visitor.SpawnFrogOff();
    if (GameObject* bar = set_moveMode.TryGet()) bar->SetActive(false);
}

void StageMoveMode::ShowMoveModeOffButton(bool on) {
    for (int child : {CloseButton, StorageButton})
        if (GameObject* holder = BarButton(child))
            if (GameObject* button = holder->TryGetChild(0)) button->SetActive(on);
}

// Needs an existing bar and a placed storage; otherwise the call changes nothing. Calling it again
// for another place just moves the button to the new target.
void StageMoveMode::ShowKeepButton(Ref<GameObject> trans) {
    if (!set_moveMode || !HasStorage()) return;
    GameObject* keep = BarButton(KeepButton);
    if (!keep) return;
    keep->SetActive(true);
    if (auto* follow = keep->GetComponent<UIFollowTarget>()) follow->SetTarget(trans);
}

void StageMoveMode::HideKeepButton() {
    if (GameObject* keep = BarButton(KeepButton)) keep->SetActive(false);
}

void StageMoveMode::OnClickKeep() {
    if (Control* control = Control::Find()) control->KeepBuild();
}

void StageMoveMode::UIOn_KeepBuild() {
    // The current selection is cancelled before the list opens, even if the list then cannot be
    // made.
    if (Control* control = Control::Find()) control->CancelSelect(true);
    if (!set_keepBuild) {
        set_keepBuild = Templates::Instantiate(KeepBuildTemplate, &UI_Control::UIRoot());
        if (!set_keepBuild) return;
    }
    set_keepBuild->SetActive(true);
}

// Closing the list also hides the keep button; before the list is first made, the call leaves that
// button alone.
void StageMoveMode::UIOff_KeepBuild() {
    GameObject* list = set_keepBuild.TryGet();
    if (!list) return;
    list->SetActive(false);
    HideKeepButton();
}

} // namespace mb
