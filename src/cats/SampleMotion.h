#pragma once
#include "cats/SampleBody.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/widgets/CameraView.h"

#include <memory>
#include <string>

namespace mb {

class Unit;

// Brings a display body to life: the head (and a little the spine and hips) turns towards the
// pointer while it is held, looks round at random otherwise, the eyes blink and the mouth moves,
// and the screens ask for feeding, level-up and gift motions and a still pose for portraits. All
// of it is an offset laid over the pose the animation gave the bones this frame.
class SampleMotion : public Component {
public:
    enum class AnimOption { None = -1, DisableTouch = 0, FixHead = 1, ReturnIdle = 2 };
    // Steering of the head: by the look-around, by a touch, or by SetLook.
    enum TouchMode { LookAround = 0, Touching = 1, Looking = 2 };

    // Takes the body's parts; blinks when the record says so, and moves the mouth.
    void SetSampleBody(const SampleBody& body);
    // Copies a live cat's coat, shader, eyes, muzzle and ears onto a model set in a template.
    void SetTargetUnit(const Unit& unit);
    void SetAnimOption(AnimOption option);
    // While on (the default), a pointer held on the screen steers the head as a touch does.
    void FollowPointer(bool on) { followPointer_ = on; }
    // A body in a world of its own is touched through the view that shows it; none: among the widgets.
    void SeenThrough(CameraView* view) { seenThrough_ = Ref<CameraView>(view); }
    // Where a window point falls on the body's plane, in the units the body stands in.
    Vec2 PointerOnBody(Vec2 pixels) const;

    // A point the finger touches, in window pixels from the bottom left.
    void TouchOn(Vec2 pixels);
    void TouchOff();
    Routine TouchOff_Coroutine();
    void SetLook(float dir, float yaw, float roll, float spineDir, float spineRoll);
    void ResetHeadDir();
    void SetSpecialMotion(bool on);
    // Called each time the body is placed on a screen.
    void ResetPosition();

    void EyeControl(int index);
    // The clips' eye event: its argument is the tile.
    void EyeEvent(std::string value);
    // The gift motion lets go of the box: the cat-gift screen, while open, drops it.
    void GiftDrop();
    // Head straight, eyes open, mouth shut: the pose of a portrait.
    void PortraitMotion();
    void GiftModeOn(bool on, bool skipMotion);
    void Feed(float size);
    void FeedStop();
    bool IsFeeding() const;
    Routine LevelUpCoroutine(int grade);

    const SampleBody& Body() const { return myBody; }
    int TouchModeNow() const { return touchMode; }
    bool IsSpecialMotion() const { return specialMotion; }
    int EyeIndex() const { return eyeIndex; }
    // The head's offsets now: turn, nod and roll, in degrees.
    Vec3 HeadOffset() const { return {curDir, curYaw, curRoll}; }
    // The nod a held touch steers the head to, in degrees (positive looks up).
    float TouchNod() const { return dy; }
    float MouthAngle() const { return mouthAngle; }

    // Angles in degrees; positions in the bone's local units.
    float curDir = 0, curYaw = 0, curRoll = 0, curSpineDir = 0, curSpineRoll = 0;
    float targetDir = 0, targetYaw = 0, targetRoll = 0, targetSpineDir = 0, targetSpineRoll = 0;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct Bone {
        Ref<GameObject> node;
        Quat animated;
        Quat written;
    };
    static Routine TwinkleSampleCat(Ref<SampleMotion> self);
    static Routine RandomLookPos(Ref<SampleMotion> self);
    static Routine SetMouth(Ref<SampleMotion> self);
    static Routine FeedCoroutine(Ref<SampleMotion> self, float size);
    void FindBones();
    void RestartLookAround();
    void PollPointer();
    // Whether the animator plays its idle outside any fade.
    bool Undisturbed() const;
    void Steer(float delta);
    void TurnBones();
    float LimitedNod() const;
    void MoveHipsAndMouth(float delta);
    // The pose the animation left, remembered before the offset is laid over it.
    void Remember(Bone& bone);
    void Turn(Bone& bone, Quat offset);

    Ref<GameObject> spine1, spine0, legR, legL, rootBone, mouthUp, mouthDown;
    SampleBody myBody;
    AnimOption animOption = AnimOption::None;
    RoutineHandle coTwinkleSampleCat, coRandomLookPos, coMouth, coFeed;
    float mouthAngle = 0, curMouthAngle = 0;
    Vec3 legL_pos{0}, legR_pos{0}, root_pos{0};
    bool specialMotion = false;
    int eyeIndex = 0;
    int touchMode = LookAround;
    float touchDistance = 0;
    int dir = 1;
    float dy = 0, gapY = 0;
    bool followPointer_ = true, pointerHeld_ = false, firstLook_ = true;
    Ref<CameraView> seenThrough_;
    Bone head_, spine1_, spine0_, jawUp_, jawDown_;
};

} // namespace mb
