/*
 * Shows the photo screen's reward line and turns a taken picture into gold. OnStartUI finds the
 * Control once and keeps it, and both Take and OnCloseUI use it to switch the camera's look-at
 * mode off. Take captures first, closes the window next and pays last, while OnCloseButton closes
 * without paying.
 */
#include "ui/tutorial/UI_Tracking.h"

#include "economy/SideIncomes.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "flow/Control.h"
#include "flow/SceneFlow.h"
#include "flow/ScreenCapture.h"
#include "foundation/NumberTexts.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"
#include "ui/tutorial/StagePhotoMission.h"

namespace mb {
namespace {

const RegisterComponent<UI_Tracking> registration("UI_Tracking",
                                                  {{"OnStartUI", &UI_Tracking::OnStartUI},
                                                   {"OnCloseUI", &UI_Tracking::OnCloseUI},
                                                   {"Take", &UI_Tracking::Take},
                                                   {"OnCloseButton", &UI_Tracking::OnCloseButton}});

bool PhotoMissionRuns() {
    return SideIncomes::Instance().screenShotMissionOn == StagePhotoMission::Photo;
}

} // namespace

void UI_Control::UIOn_Tracking() {
    Open(eGUISetID::Tracking);
}

void UI_Tracking::OnStartUI() {
    if (!control) control = Control::Find();
    Label* reward = lb_reward.TryGet();
    // The label's parent is shown or hidden as a whole; without a label or a parent there is
    // nothing to switch, and the screen opens as it is.
    GameObject* group = reward ? reward->gameObject().parent() : nullptr;
    if (!group) return;
    if (SceneFlow::IsTowerScene() || !PhotoMissionRuns()) {
        group->SetActive(false);
        return;
    }
    group->SetActive(true);
    reward->SetText("+ " + NumberTexts::Instance().GetStringNumber(
                               SideIncomes::Instance().GetScreenShotGold(), GoldText));
}

void UI_Tracking::Take() {
    ScreenCapture::Instance().ScreenShot();
    const bool stage = SceneFlow::IsStageScene();
    UI_Stage* hud = UI_Stage::Instance();
    if (stage && hud) hud->ScreenShotFinish();
    // Settled before CloseUI, so nothing the closing changes can decide whether this picture pays.
    // Outside a stage scene it is never paid, even while the mission runs.
    const bool paid = stage && PhotoMissionRuns();
    UI_Control::Instance().CloseUI(eGUISetID::Tracking, false);
    if (!paid) return;
    if (Control* camera = control.TryGet()) camera->LookAtModeOff();
    SideIncomes::Instance().FundScreeshotGold();
}

void UI_Tracking::OnCloseUI() {
    if (Control* camera = control.TryGet()) camera->LookAtModeOff();
}

void UI_Tracking::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::Tracking, false);
}

} // namespace mb
