#pragma once
#include "cats/AnimationListener.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Routine.h"

#include <memory>

namespace mb {

// What a working cat's clip events do at its place: by the work's sheet row a handler moves the
// place's props in step with the cat, counts the impacts of a cycle and the cycles since the last
// delivery, ends each cycle and, after the work's number of cycles, sends the cat off with the
// product.
class WorkAnimationEvents : public MethodGroup<WorkAnimationEvents> {
public:
    using Handler = AnimationListener::Handler;

    // Binds the listener of a cat's body to the handlers of its work.
    void BindListener(const std::shared_ptr<Unit>& unit);
    Handler GetAnimationEvent(const Unit& unit) const;
    // What the clip's special start sets off at the cat's work, if anything.
    Handler GetAnimationEvent_Special(const Unit& unit) const;

    static void Impact_Cook(const std::shared_ptr<Unit>& unit, int value);
    static void Impact_Cut(const std::shared_ptr<Unit>& unit, int value);
    static void Impact_Pineapple(const std::shared_ptr<Unit>& unit, int value);
    static void Impact_Extract(const std::shared_ptr<Unit>& unit, int value);
    static void Impact_Honey(const std::shared_ptr<Unit>& unit, int value);
    static void Impact_Default(const std::shared_ptr<Unit>& unit, int value);
    static void Impact_Grape(const std::shared_ptr<Unit>& unit, int value);
    static void EyeControl(const std::shared_ptr<Unit>& unit, int index);

    // The special starts.
    static void PutUpPan(const std::shared_ptr<Unit>& unit, int value);
    static void PlayExtraParticle(const std::shared_ptr<Unit>& unit, int value);
    static void ExtractStart(const std::shared_ptr<Unit>& unit, int value);
    // The cook's taste: the pot settles, then the finished cycle's dish is served.
    static Routine CookServe(std::shared_ptr<Unit> unit, std::shared_ptr<Work> work);

    // Cycles worked before a delivery.
    static int GetWorkCount(const Work& work);
    // Ends a cycle: the next one, or the delivery when enough are done.
    static void CycleEnd(const std::shared_ptr<Unit>& unit, Work& work);
    // The delivery as soon as enough cycles are done, else a cycle end while `ends` holds.
    static void DeliveryFirst(const std::shared_ptr<Unit>& unit, Work& work, bool ends);
    static void DeliverCoroutine(const std::shared_ptr<Unit>& unit);
    // Shows child `index` of the object alone.
    static void ShowOnly(GameObject& parent, int index);
    // The fruit's last cut is done: its pieces hide and the cat stands straight with open eyes.
    static void FinishCutting(const std::shared_ptr<Unit>& unit, Work& work, GameObject& fruit);
    // The work has a record outside the storage and its cat is not on its way.
    static bool Guarded(const Unit& unit);
    // Plays the place's sound, unless it is a loop.
    static void PlaySound(const Work& work);
    // Stops a particle system and plays it again.
    static void ShowFoodParticle(ParticleSystem* particle);
    // The place's tool glides into the cat's right paw, or back to its spot on the place.
    static void ToolToHand(const Unit& unit, const Work& work);
    static void ToolBack(const Work& work);
    // The lean of the cat's spine at its work, in degrees; zero for most works.
    static Vec3 GetRotationAngle(const Unit& unit);
    // Leans the cat's spine by its work's angle times the factor; Straighten undoes it.
    static void Lean(const Unit& unit, float factor = 1);
    static void Straighten(const Unit& unit);
    // Restarts the legacy clip of the place's spot object, if it has one.
    static void ReplaySpot(const Work& work);
};

} // namespace mb
