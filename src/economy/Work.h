#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_TimerSkin.h"
#include "foundation/sheets/Entity_Work.h"
#include "foundation/sheets/Entity_WorkSkin.h"
#include "state/records/WorkData.h"

#include <functional>
#include <memory>

namespace mb {

class Unit;
class WorkPlaceInfo;
class WorkWorker;
class ParticleSystem;
class AudioSource;

// One work place standing in the forest while the stage lives: its saved record, its sheet row,
// its place object and the parts found on it, the cat working there and its routines. The stage's
// work registry makes and fills it; the rules read the record, the row and the cat, and leave the
// finished cooking cycle's result in _action for the stage to run when the cat's motion lands.
class Work : public std::enable_shared_from_this<Work> {
public:
    std::shared_ptr<WorkData> _data;
    const Entity_Work::Param* _asset = nullptr;
    Ref<WorkPlaceInfo> _info;
    // Work-animation counter: impacts within a cycle, or the current child of the target object.
    int _etc1 = 0;
    // Cycles finished since the last delivery.
    int _workCount = 0;
    std::shared_ptr<Unit> _unit;
    Ref<GameObject> _place;
    Ref<GameObject> _sign;
    Ref<GameObject> _targetObj;
    Ref<GameObject> _carrier;
    Ref<ParticleSystem> _particle;
    Ref<ParticleSystem> _extra_Particle;
    Ref<ParticleSystem> _extra_Particle2;
    Ref<GameObject> _torch;
    Ref<AudioSource> _audio;
    // The finished cycle's pending result; while it is set the work asks for no next cycle.
    std::function<void()> _action;
    RoutineHandle _coroutine;
    // The skin manager, made by the stage with the work.
    std::shared_ptr<WorkWorker> Worker;
    const Entity_WorkSkin::Param* _w_Skin_Asset = nullptr;
    RoutineHandle _timeCheckCoroutine;

    // The equipped work skin; a saved skin the player does not own falls back to the row's first
    // one, which is saved. Event works and a missing record or row answer 0, the basic skin.
    int EquipedWorkSkin();
    // The equipped timer skin; one not owned falls back to the sheet's first, which is saved.
    int EquipedTimerSkin();
    // The stage an event work shows, raised to its first stage (and saved) when lower; 0 for others.
    int EquipedEventSkin();
    // The ground tile under the place: the equipped work skin's, unless it keeps the row's own.
    int BaseTile();
    bool IsEventWork() const;

    bool HasUnit() const { return _unit != nullptr; }
    int Index() const { return _asset ? _asset->index : -1; }
    int Type() const { return _asset ? _asset->type : 0; }
};

} // namespace mb
