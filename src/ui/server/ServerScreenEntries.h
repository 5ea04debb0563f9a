#pragma once
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace mb {

class GameObject;
class TextureWidget;

// The rows the more-games screen and the banner panel make from the service's list: each entry is
// a copy of a template made once and reused by position, with its number, title, picture and tap.
class ServerScreenEntries {
public:
    // The parent's child at index, or a new copy of the original added under it.
    static GameObject* ChildOrCopy(GameObject& parent, int index, const GameObject& original);
    // Hides the parent's children from index on: the rows of a longer list that came before.
    static void HideFrom(GameObject& parent, int index);
    static void SetId(GameObject& entry, int id);
    static void OnTap(GameObject& entry, std::function<void()> action);
    static void SetTitle(GameObject& entry, int child, const std::string& title);
    static Ref<TextureWidget> PictureOf(GameObject& entry, int child);
    // The number of the entry whose tap is running; -1 outside a tap.
    static int PressedId();
};

} // namespace mb
