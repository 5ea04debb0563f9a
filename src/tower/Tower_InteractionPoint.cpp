/*
 * Answers which action a point on a prop offers and whether that prop is in use. The point's own
 * name wins; otherwise the prop's table row supplies the action type.
 */
#include "tower/Tower_InteractionPoint.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "tower/Tower_PropsInfo.h"

#include <cctype>
#include <string>

namespace mb {
namespace {
const RegisterComponent<Tower_InteractionPoint> registration("Tower_InteractionPoint");
constexpr const char* NoAction = "none";

// Case is ignored, so "None" and "NONE" match too; the cast keeps tolower defined for negative
// chars.
bool IsNoAction(const std::string& action) {
    if (action.size() != std::char_traits<char>::length(NoAction)) return false;
    for (size_t i = 0; i < action.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(action[i])) != NoAction[i]) return false;
    return true;
}
} // namespace

std::string Tower_InteractionPoint::GetInteractionName() const {
    if (!InteractionName.empty()) return InteractionName;
    // The class keyword is needed because the member of the same name hides the type.
    const class Tower_PropsInfo* prop = Tower_PropsInfo.TryGet();
    const Entity_TowerProp::Param* row = prop ? prop->Entity() : nullptr;
    if (!row || IsNoAction(row->actionType)) return {};
    return row->actionType;
}

bool Tower_InteractionPoint::IsPropsInteracting() const {
    const class Tower_PropsInfo* prop = Tower_PropsInfo.TryGet();
    return prop && prop->IsInteracting();
}

// Points are compared by their prop, so two points on one prop are equal.
bool Tower_InteractionPoint::Equals(const Tower_InteractionPoint* other) const {
    return other && other->Tower_PropsInfo.GetId() == Tower_PropsInfo.GetId();
}

} // namespace mb
