#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace mb {

class GameObject;
class Unit;
class Work;

// The basket a delivering cat carries its product in, and the little show of the product going
// into the kitchen. A work that makes or carries products gets one basket with its product in it;
// the cat holds it in its left paw on the way and sets it down at its work. The shows come from one
// pool the stage keeps.
class Carrier {
public:
    // A new basket holding the work's product, hidden; none when the stage names no basket.
    static GameObject* Make(const Work& work);
    // The product model carried from a work, from the stage's list by the work's row.
    static int ProductOf(int workIndex);
    // That product's model: the first of the list for a position the list does not reach, none
    // when the stage lists no products.
    static std::string GetMaterialTex(int workIndex);

    // On the way: into the left paw, shown, the product bobbing.
    static void ToHand(Work& work, const Unit& unit);
    // At the kitchen: the basket tips, the product goes in with its show, turned `turn` degrees in
    // the basket; the show's object, which the caller hands back with Release once the cat turns away.
    // The show's drops (its first child) take the colour the kitchen's equipped skin gives its food.
    static Ref<GameObject> PutIn(Work& work, Work& kitchen, Vec3 turn = Vec3(0));
    // The show leaves the basket, stops and goes back to the pool a second later; the basket hides.
    static void Release(Work& work, Ref<GameObject> show);
    // Back at its work the basket is set down.
    static void SetDown(Work& work);

private:
    static void TakeKitchenColour(GameObject& show, Work& kitchen);
    struct Shows;
    static Shows& pool_ptMaterial();
    static Routine ReturnPtMaterialCashe(Ref<GameObject> show);
    static void GiveBack(GameObject& show);
};

} // namespace mb
