#pragma once
#include "cats/CatBones.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace mb {

class Animator;
class ClipPlayer;

// What a prop does itself while a cat uses it: its own clips or animation states, and a tool (a
// ladle, a brush) that goes from the prop to a part of the cat and back. Either the use moves them
// by itself (the automatic switches), or the cat's clips ask for each move by their events.
class Props_DynamicDirecting : public Component {
public:
    Ref<ClipPlayer> Animation;
    Ref<class Animator> Animator;
    float Normalized_TransitionDuration = 0.1f;
    std::string Default_State_Name;
    bool Anim_PlayAutomatic = false;
    Ref<GameObject> _tool;
    int _tool_TargetParts = int(CatBones::Unit_BodyParts::Right_Hand);
    bool Tool_Move_Automatic = false;
    bool Tool_Move_Teleport = false;
    MB_FIELDS(Props_DynamicDirecting, MB_FIELD(Animation), MB_FIELD(Animator),
              MB_FIELD(Normalized_TransitionDuration), MB_FIELD(Default_State_Name),
              MB_FIELD(Anim_PlayAutomatic), MB_FIELD(_tool), MB_FIELD(_tool_TargetParts),
              MB_FIELD(Tool_Move_Automatic), MB_FIELD(Tool_Move_Teleport))

    // The tool's rest pose on the prop, taken when the prop is made.
    Ref<GameObject> tool_Parent;
    Vec3 tool_Pos{0};
    Quat tool_Rot{1, 0, 0, 0};

    CatBones::Unit_BodyParts ToolTarget() const { return CatBones::Unit_BodyParts(_tool_TargetParts); }
    // The tool back on the prop in its rest pose, at once.
    void ToolHome();

protected:
    void Awake() override;
};

} // namespace mb
