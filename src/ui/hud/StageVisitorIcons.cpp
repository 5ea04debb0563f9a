/*
 * Finds the two visitor icons by path under the HUD's root and switches them on and off.
 * FindVisitorIcons has to run first; with an empty reference the show and hide calls do nothing.
 */
#include "ui/hud/StageVisitorIcons.h"

#include "engine/core/GameObject.h"

namespace mb {
namespace {
constexpr const char* ButterflyPath = "set_mainUI/left/set_visitors/icon_butterfly";
constexpr const char* FrogPath = "set_mainUI/left/set_visitors/icon_frog";

void Show(const Ref<GameObject>& icon, bool on) {
    if (GameObject* object = icon.TryGet()) object->SetActive(on);
}
} // namespace

void StageVisitorIcons::FindVisitorIcons(GameObject& root) {
    icon_butterfly = Ref<GameObject>(root.Find(ButterflyPath));
    icon_frog = Ref<GameObject>(root.Find(FrogPath));
}

// Tells whether the icon exists, not whether it is showing: a hidden icon still gives true.
bool StageVisitorIcons::CheckButterflyIcon() {
    return bool(icon_butterfly);
}

void StageVisitorIcons::ShowButterflyIcon() {
    Show(icon_butterfly, true);
    // PENDING(Tutorial steps): the butterfly lesson shows on the first butterfly.
}

void StageVisitorIcons::HideButterflyIcon() {
    Show(icon_butterfly, false);
}

void StageVisitorIcons::ShowFrogIcon(int npcType) {
    (void)npcType;
    Show(icon_frog, true);
}

void StageVisitorIcons::HideFrogIcon() {
    Show(icon_frog, false);
}

} // namespace mb
