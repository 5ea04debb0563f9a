/*
 * Copies order onto the object's SpriteRenderer when SetOrder is called by name or from code, then
 * refreshes the renderer after the new value is in place.
 */
#include "stage/effects/SetSpriteOrder.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace mb {
namespace {
const RegisterComponent<SetSpriteOrder> registration("SetSpriteOrder",
                                                     {{"SetOrder", &SetSpriteOrder::SetOrder}});
} // namespace

void SetSpriteOrder::SetOrder() {
    SpriteRenderer* sprite = GetComponent<SpriteRenderer>();
    if (!sprite) return;
    sprite->sortingOrder = order;
    sprite->Refresh();
}

} // namespace mb
