#include "ui/hud/StageIndicators.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Panel.h"
#include "foundation/defRewardType.h"
#include "net/ServerManager.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/hud/UI_Stage.h"
#include "ui/options/UI_Master.h"

namespace mb {
namespace {
constexpr const char* BellSwing = "bell_swing";
// The bell is the notice button's first child.
constexpr int Bell = 0;
} // namespace

bool StageIndicators::IsTester() {
    return ServerManager::Instance().GetUtype() == defRewardType::UTYPE;
}

void StageIndicators::DisplayTesterBtn() {
    if (GameObject* button = bt_Tester.TryGet()) button->SetActive(IsTester());
}

void StageIndicators::SetActiveHid() {
    if (GameObject* button = bt_Tester.TryGet()) button->SetActive(true);
}

// A tester's fourth press of the hidden switch loads the panel; every later one shows or hides it.
void StageIndicators::OnClick_Hidden() {
    if (!IsTester()) return;
    if (++hiddenCount < HiddenPresses) return;
    if (GameObject* panel = set_master.TryGet()) {
        panel->SetActive(!panel->activeSelf());
        return;
    }
    set_master = GuiHelpers::Instance().ResourcesLoadGUI(UI_Master::TemplatePath);
    if (GameObject* panel = set_master.TryGet()) panel->SetActive(true);
}

bool StageIndicators::IsOpenMaster() const {
    GameObject* panel = set_master.TryGet();
    return panel && panel->activeInHierarchy();
}

void StageIndicators::NoticeOn(bool on) {
    GameObject* button = bt_notice.TryGet();
    if (!button) return;
    // The bell swings while notices wait, and hangs still once they are read.
    if (auto* swing = button->GetComponent<ClipPlayer>()) {
        if (on) {
            swing->Play(BellSwing);
        } else {
            swing->Stop();
            if (GameObject* bell = button->TryGetChild(Bell)) bell->SetLocalEulerAngles({0, 0, 0});
        }
    }
    HudOf(*this).SetDotMark(*button, on, 0, 0);
}

void StageIndicators::SetMoregameOff() {
    HudOf(*this).enableMoreGameOn = false;
}

Panel* StageIndicators::ShowLogo(bool on) {
    GameObject* sign = logo.TryGet();
    if (!sign) return nullptr;
    sign->SetActive(on);
    return sign->GetComponent<Panel>();
}

} // namespace mb
