#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>

namespace mb {

class Tower_PropsInfo;

// A spot on a prop where a cat uses it: the cat stands at the spot and faces its way, and plays the
// animation state the spot names (or the prop row's action). A mirrored spot plays it mirrored.
class Tower_InteractionPoint : public Component {
public:
    std::string InteractionName;
    bool IsMirrorAnimation = false;
    // The tint of the cat's wet look at this spot.
    Color ChangeColor = Color::White();
    Ref<Tower_PropsInfo> Tower_PropsInfo;
    MB_FIELDS(Tower_InteractionPoint, MB_FIELD(InteractionName), MB_FIELD(IsMirrorAnimation),
              MB_FIELD(ChangeColor), MB_FIELD(Tower_PropsInfo))

    // The spot's own name, else the prop's action; a prop whose action is "none" has no use here.
    std::string GetInteractionName() const;
    bool IsPropsInteracting() const;
    // All spots of one prop are the same prop to a cat.
    bool Equals(const Tower_InteractionPoint* other) const;
};

} // namespace mb
