/*
 * Shows the time left on a work place as a gauge and a text. The opener passes the work to
 * SetWork, which starts GaugePlay; that coroutine reads the remaining value once a second and
 * closes the popup when it reaches zero. It only reads the value and never lowers it.
 */
#include "ui/framework/UI_ProgressPopup.h"

#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "foundation/TimeTexts.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

const RegisterComponent<UI_ProgressPopup> registration("UI_ProgressPopup",
                                                       {{"OnStartUI", &UI_ProgressPopup::OnStartUI},
                                                        {"OnCloseUI", &UI_ProgressPopup::OnCloseUI},
                                                        {"CloseUI", &UI_ProgressPopup::CloseUI}});

constexpr float TickSeconds = 1;

} // namespace

void UI_Control::UIOn_ProgressPopUp(std::shared_ptr<Work> _work, int _maxValue) {
    Open(
        eGUISetID::ProgressPopUp,
        [_work, _maxValue](GameObject& screen) {
            if (auto* popup = screen.GetComponent<UI_ProgressPopup>()) popup->SetWork(_work, _maxValue);
        },
        true);
}

void UI_ProgressPopup::SetWork(std::shared_ptr<Work> work, int maxValue) {
    gameObject().SetActive(true);
    // Ends the loop of an earlier opening, or two loops would write different works to the same
    // gauge.
    Routines::Stop(running);
    running = StartCoroutine(GaugePlay(std::move(work), maxValue), "GaugePlay");
}

void UI_ProgressPopup::CloseUI() {
    UI_Control::Instance().CloseUI(eGUISetID::ProgressPopUp);
}

Routine UI_ProgressPopup::GaugePlay(std::shared_ptr<Work> work, int maxValue) {
    // Also keeps the division below from meeting a zero maximum.
    if (maxValue < 1 || !work || !work->_data) {
        CloseUI();
        co_return;
    }
    for (;;) {
        int left = work->_data->_currentValue;
        // Both sides are floats because whole numbers would drop the fraction: 30 left of 120
        // gives 0.25, not 0.
        float share = float(left) / float(maxValue);
        if (ProgressBar* bar = gauge.TryGet()) bar->SetValue(share);
        if (Label* label = txt_time.TryGet()) label->SetText(TimeTexts::Instance().GetTimeString(left));
        if (share <= 0) {
            CloseUI();
            co_return;
        }
        co_await WaitSeconds{TickSeconds};
    }
}

} // namespace mb
