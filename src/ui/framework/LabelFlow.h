#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <string>

namespace mb {

class GameObject;
class Label;

// A line too long for its label runs past as a marquee: the label moves into a clipping panel of
// its own size, a copy of it leads and the label follows one gap behind, and whichever has
// scrolled out passes behind the other. The panel holds this component; a label asks for it by
// carrying a FlowText.
class LabelFlow : public Component {
public:
    static constexpr const char* PanelName = "FlowTextPanel";

    float ScrollSpeed = 30;
    float WGap = 40;
    float fWidth = 0;
    // The leading label, and the one following it (a child of the leader).
    std::array<Ref<GameObject>, 2> Text;
    Vec3 OriPos{0};
    bool IsActive = true;
    float fTime = 0;
    MB_FIELDS(LabelFlow, MB_FIELD(ScrollSpeed), MB_FIELD(WGap))

    // A label with a new text: one that does not fit gets a marquee; one already running one starts
    // it again with the new text on both copies.
    static void CheckLength(Label& label);
    void ResetPosition();
    void ChangeText(const std::string& text);
    static void SetParent(GameObject& parent, GameObject& child);

protected:
    void Update() override;
    void OnDisable() override { IsActive = false; }

private:
    float LeaderWidth() const;
};

// Marks a label whose text may run as a marquee when it does not fit.
class FlowText : public Component {
protected:
    void LateUpdate() override;

private:
    std::string shown_;
};

} // namespace mb
