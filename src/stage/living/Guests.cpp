/*
 * Draws one owned guest at random and switches it on, creating it on its first visit and keeping
 * it by id in specialGuests.
 */
#include "stage/living/Guests.h"

#include "collections/GuestsAndItems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "foundation/AssetManager.h"
#include "foundation/RandomHelpers.h"

namespace mb {

void Guests::CheckGuest() {
    const std::vector<int>& owned = GuestsAndItems::Instance().GetGuest();
    if (owned.empty()) return;
    const int id = owned[size_t(RandomHelpers::GetRandom(int(owned.size())))];
    if (id > 0) SledOn(id);
}

void Guests::SledOn(int index) {
    // An id without a table row leaves an empty entry here, so the next call simply looks the row
    // up again.
    Ref<GameObject>& guest = specialGuests[index];
    if (!guest) {
        const Entity_Guest::Param* row = AssetManager::Instance().asset_guest.list.Find(index);
        if (!row) return;
        guest = Ref<GameObject>(Templates::Instantiate("Places/" + row->resName));
    }
    if (GameObject* object = guest.TryGet()) object->SetActive(true);
}

} // namespace mb
