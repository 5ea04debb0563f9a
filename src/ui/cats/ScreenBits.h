#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Label.h"

#include <string>

namespace mb {

// The two things every cat screen does to its parts: show or hide one, and write a label. A part the
// template lacks is left alone.
inline void Show(const Ref<GameObject>& object, bool on) {
    if (GameObject* o = object.TryGet()) o->SetActive(on);
}

inline void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.TryGet()) l->SetText(text);
}

} // namespace mb
