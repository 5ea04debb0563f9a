/*
 * Makes the bird once its shop row has been bought, and passes the stage's requests on to it;
 * until there is a bird, those requests do nothing.
 */
#include "stage/living/BirdKeeper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "foundation/ResourceManager.h"
#include "foundation/defShopIndex.h"
#include "stage/living/Bird.h"
#include "state/DataManager.h"

namespace mb {
namespace {
// The shop row that brings the bird.
constexpr int BirdShopItem = defShopIndex::Swan;
} // namespace

// Can be called repeatedly: nothing happens while the bird exists or the purchase is missing.
void BirdKeeper::SpawnBird() {
    if (bird || !DataManager::Instance().IsAlreadyPurchase(BirdShopItem)) return;
    if (GameObject* made = Templates::Instantiate(ResourceManager::Instance().bird_og))
        bird = Ref<Bird>(made->GetComponent<Bird>());
}

void BirdKeeper::BirdMoveTargetPos(const std::shared_ptr<Work>& work, bool check) {
    if (Bird* keeper = bird.TryGet()) keeper->SetTargetPos(work, check);
}

void BirdKeeper::Bird_ForceMagnitude() {
    if (Bird* keeper = bird.TryGet()) keeper->ForceMagnitude();
}

void BirdKeeper::BirdItsRainy(bool on) {
    if (Bird* keeper = bird.TryGet()) keeper->ItsRainy(on);
}

} // namespace mb
