/*
 * Lets the player choose between the cloud save and the one on the device. Fill writes the figures
 * of both sides and SetAction stores one callback for each. Picking a side only records it in
 * selectCloud and opens the confirmation; the yes button then runs the matching callback, while no
 * just hides the question.
 */
#include "ui/framework/UI_SelectSave.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "foundation/Localization.h"
#include "foundation/TimeTexts.h"
#include "state/SaveChoice.h"

namespace mb {
namespace {

const RegisterComponent<UI_SelectSave> registration("UI_SelectSave",
                                                    {{"SelectCloud", &UI_SelectSave::SelectCloud},
                                                     {"SelectDevice", &UI_SelectSave::SelectDevice},
                                                     {"OnClickYes", &UI_SelectSave::OnClickYes},
                                                     {"ConClickNo", &UI_SelectSave::ConClickNo}});

// The copy kept reads in blue, the copy lost in amber.
constexpr const char* KeptFormat = "[c][5599cc]{0}[-][/c]";
constexpr const char* LostFormat = "[c][cc9955]{0}[-][/c]";
// The values are child positions under each side, so they must follow the order of the labels in
// the template.
enum SideLabel { WorkCount = 0, PlayTime = 1, SavedAt = 2 };

// A missing side, child or label is passed over, and the other labels are still filled.
void SetLabel(GameObject* side, int child, std::string text) {
    GameObject* at = side ? side->TryGetChild(child) : nullptr;
    if (Label* label = at ? at->GetComponent<Label>() : nullptr) label->SetText(std::move(text));
}

// Everything but the year is padded to two digits: month 3 reads "03", and five past seven
// "07:05".
std::string SavedText(const DateTime& at) {
    return mb::Format("{0}-{1:D2}-{2:D2} {3:D2}:{4:D2}", at.Year(), at.Month(), at.Day(), at.Hour(),
                      at.Minute());
}

void FillSide(GameObject* side, const SaveChoice::Side& values) {
    // An unknown count shows as "?", which keeps it apart from a real 0.
    SetLabel(side, WorkCount, values.workCount ? std::to_string(*values.workCount) : "?");
    SetLabel(side, PlayTime, TimeTexts::Instance().GetTimeStringMinute(values.playMinutes));
    SetLabel(side, SavedAt, SavedText(values.savedAt));
}

} // namespace

void UI_SelectSave::Start() {
    if (GameObject* confirm = set_confirm.TryGet()) confirm->SetActive(false);
}

void UI_SelectSave::SetAction(std::function<void()> cloud, std::function<void()> device) {
    cloudAction = std::move(cloud);
    deviceAction = std::move(device);
}

void UI_SelectSave::Fill(const SaveChoice& choice) {
    // The first child is the cloud side and the second the device side.
    FillSide(gameObject().TryGetChild(0), choice.cloud);
    FillSide(gameObject().TryGetChild(1), choice.device);
}

void UI_SelectSave::Confirm(const char* keptKey, const char* lostKey) {
    GameObject* confirm = set_confirm.TryGet();
    if (!confirm) return;
    std::string kept = mb::Format(KeptFormat, Localization::Get(keptKey));
    std::string lost = mb::Format(LostFormat, Localization::Get(lostKey));
    // The kept copy fills the first place of the message and the lost one the second, so
    // translations must number them that way.
    SetLabel(confirm, 0, Localization::Format("msg_deleteSave", kept, lost));
    confirm->SetActive(true);
}

void UI_SelectSave::SelectCloud() {
    selectCloud = true;
    Confirm("cloud", "currentDevice");
}

void UI_SelectSave::SelectDevice() {
    selectCloud = false;
    Confirm("currentDevice", "cloud");
}

void UI_SelectSave::OnClickYes() {
    if (GameObject* confirm = set_confirm.TryGet()) confirm->SetActive(false);
    // The action may destroy this chooser; it runs from a copy.
    std::function<void()> action = selectCloud ? cloudAction : deviceAction;
    // A side without a callback is skipped, since calling an empty std::function throws.
    if (action) action();
}

void UI_SelectSave::ConClickNo() {
    // selectCloud keeps its value, which does no harm: either pick sets it again before the
    // question returns.
    if (GameObject* confirm = set_confirm.TryGet()) confirm->SetActive(false);
}

} // namespace mb
