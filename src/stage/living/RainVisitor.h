#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "state/SlotCodec.h"

namespace mb {

class ClipPlayer;
class GameObject;

// Kinds of rain visitor.
enum class eNpcType { none = -1, frog = 0, snail = 1 };

// Where the rain visitor sits.
struct FrogData {
    Ref<GameObject> _trans;
    Vector2Int _pos{0, 0};
    eNpcType _type = eNpcType::none;
};

// The rain visitor and the runaway mouse, a group of the stage's world owner. When rain starts a
// frog sits down on a free cell with its icon on the HUD; a tap on its cell opens its screen. The
// mouse under the gold balloon drops when the balloon is emptied and runs off to the field's edge.
class RainVisitor : public MethodGroup<RainVisitor> {
public:
    void SpawnFrog(eNpcType type);
    static Routine SpawnFrog_Coroutine(eNpcType type);
    void SpawnFrogOff();
    GameObject* GetFrogTrans() const { return frog._trans.TryGet(); }
    eNpcType GetFrogType() const { return frog._type; }
    Vector2Int GetFrogArea() const { return frog._pos; }
    bool IsActiveFrog() const;
    bool IsSpawnFrogArea(Vector2Int pos) const { return IsActiveFrog() && frog._pos == pos; }
    // A visitor on a cell a place now stands on leaves.
    void CheckFrogArea(Vector2Int pos) {
        if (IsSpawnFrogArea(pos)) SpawnFrogOff();
    }

    // The balloon's mouse lets go over a field cell and runs to the edge.
    void MouseRun(Ref<GameObject> mouse, Ref<ClipPlayer> anim);
    static Routine MouseRun_Coroutine(Ref<GameObject> mouse, Ref<ClipPlayer> anim);

    FrogData frog;
};

} // namespace mb
