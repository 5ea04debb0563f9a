/*
 * Builds a list's rows by cloning one model under the list's object, and hooks press actions onto
 * buttons.
 */
#include "ui/framework/ListRows.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"

#include <string>

namespace mb::ListRows {

std::vector<GameObject*> CopyModel(GameObject& model, UIWrapContent& list, int count,
                                   std::string_view prefix) {
    model.SetActive(false);
    std::vector<GameObject*> copies;
    // A count of -1 cast straight to size_t would be huge and make reserve throw; clamped to 0, it
    // gives an empty result.
    copies.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        GameObject* copy = GameObject::Instantiate(model, &list.gameObject());
        copy->SetName(std::string(prefix) + std::to_string(i));
        // The model was switched off before cloning, so each copy has to be switched on itself.
        copy->SetActive(true);
        copies.push_back(copy);
    }
    return copies;
}

void OnClick(GameObject* object, std::function<void()> action) {
    if (Button* button = object ? object->GetComponent<Button>() : nullptr)
        button->onClick.Add(std::move(action));
}

} // namespace mb::ListRows
