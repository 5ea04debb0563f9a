#include "ui/hud/StageIndicators.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Panel.h"
#include "foundation/defRewardType.h"
#include "net/ServerManager.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/hud/UI_Stage.h"
#include "ui/options/UI_Master.h"

namespace mb {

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
    // PENDING(Notice bell): the bell on child 0 swings while
    // notices wait.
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
