#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Routine.h"

#include <memory>

namespace mb {

class Unit;
class Work;

// Kittens at play, a group of the stage's world owner. At home a kitten counts its house's rest
// motions; after a few sets it goes out, runs from one work place to another with short pauses and
// goes home. A butterfly the player rewarded calls the first free kitten to it. A unit whose place
// was moved while it walked home is put back at the new place once it has arrived.
class KittyPlay : public MethodGroup<KittyPlay> {
public:
    // A rest motion of the kitten's house animation (0 counts, 1 may roll the kitten over).
    static void Impact_Kitty(const std::shared_ptr<Unit>& unit, int index);
    static void Kitty_PlayCoroutine(const std::shared_ptr<Unit>& unit);
    // The first free kitten runs to the butterfly; with none the butterfly flies off.
    static void KittyGotoButterfly();
    static void KittyGotoButterfly_Inner(const std::shared_ptr<Unit>& kitty, bool direct);
    // Once the unit is home, it stands at its (moved) place.
    static Routine ResetUnitPos(std::shared_ptr<Unit> unit);

    // A kitten work's new kitten: a fresh record, built at the house.
    void AddKitty(const std::shared_ptr<Work>& work);
    // The work an outing visits next: another placed work, never the one visited last; none when no
    // such work is left, and the kitten goes home.
    static std::shared_ptr<Work> NextVisit(const Work& house, int lastTargetWorkId);

private:
    // Watches a kitten at home for the butterfly's call.
    static Routine Check_KittyState(std::shared_ptr<Work> work, std::shared_ptr<Unit> unit);
    static Routine Kitty_Play(std::shared_ptr<Unit> unit);
    static Routine KittyGotoButterfly_Coroutine(std::shared_ptr<Unit> kitty);
};

} // namespace mb
