#include "tower/Props_DynamicDirecting.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {
const RegisterComponent<Props_DynamicDirecting> registration("Props_DynamicDirecting");
} // namespace

void Props_DynamicDirecting::Awake() {
    GameObject* tool = _tool.TryGet();
    if (!tool) return;
    tool_Pos = tool->localPosition();
    tool_Rot = tool->localRotation();
    tool_Parent = Ref<GameObject>(tool->parent());
}

void Props_DynamicDirecting::ToolHome() {
    GameObject* tool = _tool.TryGet();
    GameObject* home = tool_Parent.TryGet();
    if (!tool || !home) return;
    if (tool->parent() != home) tool->SetParent(home, true);
    tool->SetLocalPosition(tool_Pos);
    tool->SetLocalRotation(tool_Rot);
}

} // namespace mb
