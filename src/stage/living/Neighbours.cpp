/*
 * Places up to three bought animals under their places and hands show calls on to their scripts.
 * The Spawn methods all go through Place, which fills the matching Ref member; the forwarding
 * methods then reach the script from that Ref through ScriptOf. A call for an animal that has not
 * been placed does nothing, so callers need not ask first whether it was bought.
 */
#include "stage/living/Neighbours.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "foundation/ResourceManager.h"
#include "foundation/defShopIndex.h"
#include "stage/WorkRegistry.h"
#include "stage/living/Penguin.h"
#include "stage/living/PirateMonkey.h"
#include "stage/living/RedPanda.h"
#include "state/DataManager.h"

namespace mb {
namespace {

// These go to WorkRegistry::GetWork and are not shop rows. Place takes both as plain ints, shop
// row first, so a swap would still compile.
constexpr int BalloonPlace = 12, FishingPlace = 10, CranePlace = 14;
const Vec3 MonkeyAt(-0.5f, 0, 0.25f), MonkeyTurn(0, -20, 0);

// Puts the bought animal on its place, once; nothing while the place is stored or missing.
void Place(Ref<GameObject>& animal, int shopRow, int workIndex, const std::string& path, Vec3 at, Vec3 turn) {
    // A purchase alone is not enough: the work must also exist, have data, be out of storage and
    // have a place. Each early return leaves the Ref empty, so a later call can try again.
    if (animal || !DataManager::Instance().IsAlreadyPurchase(shopRow)) return;
    std::shared_ptr<Work> work = WorkRegistry::Instance().GetWork(workIndex);
    if (!work || !work->_data || work->_data->isStoredAtFacilityStorage() || !work->_place) return;
    // The animal becomes a child of the place, so the position and turn below are local: the
    // monkey stands at x -0.5, z 0.25 from the place's origin, turned -20 degrees about y.
    GameObject* made = Templates::Instantiate(path, work->_place.TryGet());
    if (!made) return;
    made->SetLocalPosition(at);
    made->SetLocalEulerAngles(turn);
    // Filled only once the object exists; from then on the first test turns repeat calls away.
    animal = Ref<GameObject>(made);
}

template <class T>
T* ScriptOf(const Ref<GameObject>& animal) {
    // Looked up afresh on each call; null when there is no animal or it lacks the component.
    return animal ? animal->GetComponent<T>() : nullptr;
}

} // namespace

void Neighbours::SpawnPirateMonkey() {
    Place(pirateMonkey, defShopIndex::PirateMonkey, BalloonPlace, ResourceManager::Instance().piratemonkey_og,
          MonkeyAt, MonkeyTurn);
}

void Neighbours::SpawnPenguin() {
    Place(penguin, defShopIndex::Penguin, FishingPlace, ResourceManager::Instance().penguin_og, Vec3(0),
          Vec3(0));
}

void Neighbours::SpawnRedpanda() {
    Place(redPanda, defShopIndex::RedPanda, CranePlace, ResourceManager::Instance().redpanda_og, Vec3(0),
          Vec3(0));
}

PirateMonkey* Neighbours::Monkey() const {
    return ScriptOf<PirateMonkey>(pirateMonkey);
}
Penguin* Neighbours::PenguinScript() const {
    return ScriptOf<Penguin>(penguin);
}
RedPanda* Neighbours::RedPandaScript() const {
    return ScriptOf<RedPanda>(redPanda);
}

void Neighbours::DiscoveredOn() {
    if (PirateMonkey* monkey = Monkey()) monkey->DiscoveredOn();
}
void Neighbours::DiscoveredOff() {
    if (PirateMonkey* monkey = Monkey()) monkey->DiscoveredOff();
}
void Neighbours::Monkey_Exciting() {
    if (PirateMonkey* monkey = Monkey()) monkey->Monkey_Exciting();
}

void Neighbours::PenguinFishingStart() {
    if (Penguin* animal = PenguinScript()) animal->FishingOn();
}
void Neighbours::PenguinFishingHard() {
    if (Penguin* animal = PenguinScript()) animal->FishingHard();
}
void Neighbours::PenguinFishingImpact(int fishIndex) {
    if (Penguin* animal = PenguinScript()) animal->FishingImpact(fishIndex);
}
void Neighbours::PenguinFishingFinish() {
    if (Penguin* animal = PenguinScript()) animal->FishingOff();
}

void Neighbours::RedpandaCraningStart() {
    if (RedPanda* animal = RedPandaScript()) animal->CraningOn();
}
void Neighbours::RedpandaCraningHard() {
    if (RedPanda* animal = RedPandaScript()) animal->CraningHard();
}
void Neighbours::RedpandaCraningImpact(int ballIndex) {
    if (RedPanda* animal = RedPandaScript()) animal->CraningImpact(ballIndex);
}
void Neighbours::RedpandaCraningFinish() {
    if (RedPanda* animal = RedPandaScript()) animal->CraningOff();
}

} // namespace mb
