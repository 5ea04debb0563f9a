#include "ui/framework/UI_Quit.h"

#include "flow/PushAlarms.h"
#include "flow/SceneFlow.h"
#include "state/SaveFlush.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

const RegisterComponent<UI_Quit> registration("UI_Quit", {{"OnStartUI", &UI_Quit::OnStartUI},
                                                          {"ClickYes", &UI_Quit::ClickYes},
                                                          {"ClickNo", &UI_Quit::ClickNo}});

} // namespace

void UI_Control::UIOn_Quit() {
    Open(eGUISetID::Quit);
}

void UI_Quit::OnStartUI() {
    SaveFlush::Instance().SaveActionInvoke();
    // PENDING(Cats on screens): on the stage the sample cat sits in the window at (0, 126, 100), turned
    // by the sample-body rotation and animated (SetSampleCatTransform).
}

void UI_Quit::ClickYes() {
    if (SceneFlow::IsStageScene() || SceneFlow::IsTowerScene()) PushAlarms::SetPushAlarm();
    SceneFlow::JustQuit();
}

void UI_Quit::ClickNo() {
    UI_Control::Instance().CloseUI(eGUISetID::Quit);
}

} // namespace mb
