/*
 * Both searches go through the spawner's works in order and return null when there is no spawner
 * or no match.
 */
#include "StageCats.h"

#include "economy/Work.h"
#include "stage/Spawn.h"

namespace mb {

std::shared_ptr<Work> StageCats::FirstWork() {
    if (Spawn* spawn = Spawn::Instance())
        for (const auto& work : spawn->Works())
            if (work) return work;
    return nullptr;
}

std::shared_ptr<Unit> StageCats::FirstCat() {
    // Passes over works without a cat, so this cat may belong to a later work than FirstWork
    // returns.
    if (Spawn* spawn = Spawn::Instance())
        for (const auto& work : spawn->Works())
            if (work && work->_unit) return work->_unit;
    return nullptr;
}

} // namespace mb
