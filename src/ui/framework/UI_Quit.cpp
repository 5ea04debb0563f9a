#include "ui/framework/UI_Quit.h"

#include "cats/SampleBodies.h"
#include "flow/PushAlarms.h"
#include "flow/SceneFlow.h"
#include "state/SaveFlush.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

const RegisterComponent<UI_Quit> registration("UI_Quit", {{"OnStartUI", &UI_Quit::OnStartUI},
                                                          {"ClickYes", &UI_Quit::ClickYes},
                                                          {"ClickNo", &UI_Quit::ClickNo}});

// The stage's sample cat stands on the window's top edge, left of the title, clear of every text.
constexpr Vec3 SampleCatSpot{-285, 300, 100};

} // namespace

void UI_Control::UIOn_Quit() {
    Open(eGUISetID::Quit);
}

void UI_Quit::OnStartUI() {
    SaveFlush::Instance().SaveActionInvoke();
    if (SceneFlow::IsStageScene() && SampleBodies::Exists())
        SampleBodies::Instance().StandOn(gameObject(), SampleCatSpot, true);
}

void UI_Quit::ClickYes() {
    if (SceneFlow::IsStageScene() || SceneFlow::IsTowerScene()) PushAlarms::SetPushAlarm();
    SceneFlow::JustQuit();
}

void UI_Quit::ClickNo() {
    UI_Control::Instance().CloseUI(eGUISetID::Quit);
}

} // namespace mb
