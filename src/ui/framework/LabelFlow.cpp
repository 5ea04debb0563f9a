#include "ui/framework/LabelFlow.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"

namespace mb {
namespace {

const RegisterComponent<LabelFlow> registration("LabelFlow");
const RegisterComponent<FlowText> flowTextRegistration("FlowText");

// The clip is a little taller than the label, so that nothing of a line is cut.
constexpr float ClipHeight = 1.2f;
constexpr int ClipDepth = 9;
// The marquee waits this long after it first shows.
constexpr float StartDelay = 0.01f;

// The marquee a label belongs to: the copy's panel, or the panel of the copy it follows.
LabelFlow* FlowOf(GameObject& object) {
    for (GameObject* up = object.parent(); up; up = up->parent())
        if (up->GetName() == LabelFlow::PanelName) return up->GetComponent<LabelFlow>();
    return nullptr;
}

Label* LabelOf(const Ref<GameObject>& object) {
    GameObject* o = object.TryGet();
    return o ? o->GetComponent<Label>() : nullptr;
}

} // namespace

void FlowText::LateUpdate() {
    Label* label = GetComponent<Label>();
    if (!label || label->Text() == shown_) return;
    shown_ = label->Text();
    if (!shown_.empty()) LabelFlow::CheckLength(*label);
}

void LabelFlow::CheckLength(Label& label) {
    GameObject& object = label.gameObject();
    if (LabelFlow* running = FlowOf(object)) {
        running->ChangeText(label.Text());
        return;
    }
    // A right-aligned label keeps its end in place; it is left as it is.
    if (label.pivot.x > 0.5f || !object.parent()) return;
    float width = label.width;
    // Measured on one line: the label's own wrapping would fold a long line to its width.
    LabelOverflow overflow = label.overflow;
    label.overflow = LabelOverflow::ResizeFreely;
    float needed = label.CalculatePrintedSize(label.Text()).x;
    label.overflow = overflow;
    if (needed <= width) return;
    GameObject* parent = object.parent();
    Vec3 at = object.localPosition();
    GameObject* panelObject = GameObject::Create(PanelName, parent);
    panelObject->SetLayerRecursively(object.layer());
    // The panel stands at the label's left edge and clips to the label's own rectangle.
    panelObject->SetLocalPosition({at.x - width * label.pivot.x, at.y, at.z});
    auto* panel = panelObject->AddComponent<Panel>();
    panel->clipping = PanelClipping::Rect;
    panel->clipSize = {width, label.height * ClipHeight};
    panel->clipOffset = {width * 0.5f, (0.5f - label.pivot.y) * label.height};
    panel->depth = ClipDepth;
    // Inside the panel both copies are as wide as their text, so that they follow one gap apart.
    label.pivot.x = 0;
    label.overflow = LabelOverflow::ResizeFreely;
    GameObject* copy = GameObject::Instantiate(object, panelObject);
    SetParent(*panelObject, *copy);
    SetParent(*copy, object);
    auto* flow = panelObject->AddComponent<LabelFlow>();
    flow->Text = {copy, &object};
    flow->fWidth = width;
    flow->OriPos = Vec3{0};
    flow->ResetPosition();
}

float LabelFlow::LeaderWidth() const {
    Label* leader = LabelOf(Text[0]);
    return leader ? leader->printedSize().x : 0;
}

void LabelFlow::ResetPosition() {
    GameObject* leader = Text[0].TryGet();
    GameObject* trailing = Text[1].TryGet();
    if (!leader || !trailing) return;
    leader->SetLocalPosition(OriPos);
    trailing->SetLocalPosition({LeaderWidth() + WGap, 0, 0});
    IsActive = true;
}

void LabelFlow::ChangeText(const std::string& text) {
    for (const Ref<GameObject>& part : Text)
        if (Label* label = LabelOf(part)) label->SetText(text);
    ResetPosition();
}

void LabelFlow::SetParent(GameObject& parent, GameObject& child) {
    child.SetParent(&parent);
    child.SetLocalScale(Vec3(1));
    child.SetLocalEulerAngles(Vec3(0));
    child.SetLocalPosition(Vec3(0));
}

void LabelFlow::Update() {
    if (!IsActive) ResetPosition();
    GameObject* leader = Text[0].TryGet();
    GameObject* trailing = Text[1].TryGet();
    if (!leader || !trailing) return;
    float width = LeaderWidth();
    if (width != fWidth) {
        fWidth = width;
        ResetPosition();
    }
    fTime += Time::deltaTime();
    if (fTime < StartDelay) return;
    Vec3 at = leader->localPosition();
    if (at.x <= -OriPos.x - width - WGap) {
        // The leader has scrolled out: the follower leads, and the old leader follows it.
        SetParent(*leader->parent(), *trailing);
        trailing->SetLocalPosition({at.x + width + WGap, at.y, at.z});
        SetParent(*trailing, *leader);
        leader->SetLocalPosition({width + WGap, 0, 0});
        std::swap(Text[0], Text[1]);
        leader = Text[0].TryGet();
        at = leader->localPosition();
    }
    leader->SetLocalPosition({at.x - ScrollSpeed * Time::deltaTime(), at.y, at.z});
}

} // namespace mb
