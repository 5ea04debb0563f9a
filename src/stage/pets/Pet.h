#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace mb {

class LineRenderer;

// A floating pet of the accessory slot: a little creature, balloon or sparkle beside its cat. It
// either hovers at spots drawn round the cat and drifts there, or hangs on a thin line from the tip
// of the cat's tail (or from the point of a ride) and swings after it, leaning the further it lags.
// On a screen body it hovers in a small box beside the body.
class Pet : public Component {
public:
    enum class renderType { None = 0, Sprite = 1, Mesh = 2, Particle = 3, SkinMesh = 4 };
    // The accessory kinds a pet can be.
    static constexpr int Hover = 11, OnLine = 12, OnTail = 14, OnRide = 24;

    Vec3 miniRoom_Diff{0};
    float rangeX = 0.2f;
    float minY = 0.2f, maxY = 0.3f;
    int rotationSpeed = 5;
    int moveSpeed = 3;
    int rndRotation = 0;
    Ref<GameObject> _line_StartTrans;
    Ref<GameObject> _line_EndTrans;
    MB_FIELDS(Pet, MB_FIELD(miniRoom_Diff), MB_FIELD(rangeX), MB_FIELD(minY), MB_FIELD(maxY),
              MB_FIELD(rotationSpeed), MB_FIELD(moveSpeed), MB_FIELD(rndRotation), MB_FIELD(_line_StartTrans),
              MB_FIELD(_line_EndTrans))

    int type = 0;
    renderType curType = renderType::None;
    Ref<GameObject> target;
    Ref<GameObject> targetBody;
    Vec3 arroundPos{0};
    Ref<LineRenderer> line;
    bool isRoom = false;
    bool isKitty = false;
    Vec3 _scaleDiff{1};
    Quat targetRot{1, 0, 0, 0};
    float oldPosFactor = 0;
    int dir = 0;

    void SetScale(Vec3 scale);
    void SetTarget(GameObject* body, int kind, bool room);
    void Show();
    void Hide();
    void ResetPosition();
    GameObject* LineStartTrans() const;
    GameObject* LineEndTrans() const;
    static float GetRandWait();
    // A screen body stands at the canvas's scale; a pet beside it keeps to the body's units.
    float BodyScale() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MakeLine(bool room, bool hideLine);
    void FollowOnLine(Vec3 to, Vec3 me, float dt);
    void FollowFree(Vec3 to, Vec3 me, float dt);
    static Routine SpriteSpecialMotion(Ref<Pet> self);
    static Routine SetAroundPos(Ref<Pet> self);
    static Routine SetAroundPosRoom(Ref<Pet> self);
    bool watching_ = false;
};

} // namespace mb
