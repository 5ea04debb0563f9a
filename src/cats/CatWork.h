#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>

namespace mb {

class ParticleSystem;
class Unit;
class Work;

// A cat from the moment its body exists to where it stands working, and back after every delivery
// or rest: the run in from the field's edge, or standing at the place at load; the walk back; the
// arrival motion; and the poll of the economy for a cook's finished cycles.
class CatWork {
public:
    // Brings the cat to its work and starts the work; `direct` puts a loaded cat there at once.
    static Routine StartMoveAndWork(std::shared_ptr<Unit> unit, bool direct);
    // Stops the cat's walk, if any, and starts a new one back to its work.
    static void ReturnWorkCoroutine(const std::shared_ptr<Unit>& unit, bool direct);
    static Routine ReturnWork(std::shared_ptr<Unit> unit, bool direct);
    // The arrival motion of works that are not cooks.
    static Routine GetReloadAnimation(std::shared_ptr<Unit> unit, bool direct);
    // Starts the work's own routine: the cook's poll, or the kitten house's check.
    static void WorkStart(const std::shared_ptr<Unit>& unit);
    static Routine WorkStart_Coroutine(std::shared_ptr<Work> work);
    // The soup's and the juice's dish popping over the spot, the fried dish on the turner.
    static void CookFinishEffects(const std::shared_ptr<Work>& work);
    static Routine DripAgain(Ref<ParticleSystem> drips);
    static Routine CheckStart_Coroutine(std::shared_ptr<Work> work);
    // Works whose events bend the cat's spine.
    static bool BendsSpine(int workIndex);
    // The cat stands at its work's cat point: not on its way, carrying, resting elsewhere or gone.
    static bool IsAtWork(const Unit& unit);
};

} // namespace mb
