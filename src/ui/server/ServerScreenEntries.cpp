/*
 * Builds and reuses the rows of server-fed lists by their position under a parent. A caller asks
 * ChildOrCopy for each row in turn, fills it, and calls HideFrom with the new count to put away
 * what is left over. SetId and PressedId belong together: the number stored on a row is read back
 * while its tap runs.
 */
#include "ui/server/ServerScreenEntries.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "ui/framework/ButtonHelper.h"

#include <algorithm>

namespace mb {

GameObject* ServerScreenEntries::ChildOrCopy(GameObject& parent, int index, const GameObject& original) {
    if (GameObject* existing = parent.TryGetChild(index)) return existing;
    // Ask for positions in rising order without gaps, since a missing one gets a single new copy
    // however large the index is.
    return GameObject::Instantiate(original, &parent);
}

void ServerScreenEntries::HideFrom(GameObject& parent, int index) {
    for (int i = std::max(index, 0); i < parent.childCount(); ++i)
        parent.GetChild(i)->SetActive(false);
}

void ServerScreenEntries::SetId(GameObject& entry, int id) {
    auto* helper = entry.GetComponent<ButtonHelper>();
    if (!helper) helper = entry.AddComponent<ButtonHelper>();
    helper->id = id;
}

// Adds to the actions already on the button, so call it once for a new copy; repeating it on a
// reused row would run the action twice for one tap.
void ServerScreenEntries::OnTap(GameObject& entry, std::function<void()> action) {
    auto* button = entry.GetComponent<Button>();
    if (!button) button = entry.AddComponent<Button>();
    button->onClick.Add(std::move(action));
}

void ServerScreenEntries::SetTitle(GameObject& entry, int child, const std::string& title) {
    if (GameObject* holder = entry.TryGetChild(child))
        if (Label* label = holder->GetComponent<Label>()) label->SetText(title);
}

Ref<TextureWidget> ServerScreenEntries::PictureOf(GameObject& entry, int child) {
    GameObject* holder = entry.TryGetChild(child);
    return holder ? holder->GetComponent<TextureWidget>() : nullptr;
}

int ServerScreenEntries::PressedId() {
    Button* pressed = Button::current();
    return pressed ? ButtonHelper::IdOf(&pressed->gameObject()) : -1;
}

} // namespace mb
