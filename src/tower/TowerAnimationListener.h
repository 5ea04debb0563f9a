#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>

namespace mb {

class Animator;
class Material;
class Props_DynamicDirecting;
class Tower_InteractionPoint;
class Unit;

// On every cat body in the tower: what the cat's clips ask for by their events while it uses a prop.
// It closes and reopens the eyes, dips the cat into water and out, lets it sleep a while, picks idle
// turns, starts and stops the prop's own animation, moves the prop's tool onto the cat and back,
// turns the cat to the prop, holds its hips in place, and sets off the prop's particle effects. The
// spot in use (its focus) is set only while the cat uses a prop; without it, a prop event does
// nothing.
class TowerAnimationListener : public Component {
public:
    // The default body look swaps for the wet one; a share of the body is drawn under the water line.
    static constexpr const char* MainTex = "_MainTex";
    static constexpr const char* shader_fat = "_Fat";
    static constexpr const char* shader_outlineWidth = "_OutlineWidth";
    static constexpr const char* shader_slice = "_SliceAmount";
    static constexpr const char* shader_color = "_Color";
    // The turn toward a prop ends facing the spot's way, in the body's frame.
    static constexpr Vec3 TurnEuler{90, 270, 180};

    RoutineHandle coroutine_RotateYAxis;
    Ref<Animator> Anim;
    std::weak_ptr<class Unit> Unit;
    Ref<Tower_InteractionPoint> FocusTower_InteractionPoint;

    // --- Eyes
    void SetTwinkle(bool view);
    void AnimEvent_CloseCatEyes() { SetTwinkle(false); }
    void AnimEvent_ReOpenCatEyes() { SetTwinkle(true); }

    // --- The wet look
    const std::shared_ptr<Material>& Default_BodyMaterial();
    const std::shared_ptr<Material>& Water_BodyMaterial();
    void Sample_WaterIn(const std::string& slice);
    void Sample_ChangeSlice(const std::string& slice);
    void Sample_WaterOut();
    void Sample_TurnOnWaterTap();

    // --- Sleep and idle turns
    void Sample_Sleep();
    void Sample_Idle(const std::string& maxValue);
    static float Random(float min, float max);
    static int MaxIntegerRandom(int maxValue);

    // --- The prop's own animation and tool
    Props_DynamicDirecting* GetDynamicDirecting() const;
    void Start_PropAnimation(const std::string& animName);
    void Stop_PropAnimation();
    void PropTool_To_Unit(const std::string& speed);
    void PropTool_To_Prop(const std::string& speed);

    // --- Turning to the prop and holding the hips
    void AnimEvent_StartRotateYAxis(const std::string& time);
    void BongTestEnd(const std::string& waitTime);
    bool IsHipPinned() const { return _isUpdateFixedPositionOrRotation; }

    // --- The prop's particle effects; the handler's name picks the effects (TowerParticleCues).
    void PlayParticleCue(int cue);

protected:
    void Update() override;
    void LateUpdate() override;

private:
    static Routine LoopAnimation(Ref<TowerAnimationListener> self, std::string stateName,
                                 float normalizedTransitionDuration, float loopMinTime, float loopMaxTime);
    static Routine SleepRoutine(Ref<TowerAnimationListener> self);
    static Routine WaterTapRoutine(Ref<TowerAnimationListener> self);
    static Routine RotateYAxis_Coroutine(Ref<TowerAnimationListener> self, float time);
    static Routine FixPositionOrRotation(Ref<TowerAnimationListener> self, float waitTime, bool isPause);
    static Routine ParticleRoutine(Ref<TowerAnimationListener> self, int cue);
    std::shared_ptr<class Unit> GetUnit() const { return Unit.lock(); }
    GameObject* FocusProp() const;
    bool InState(const char* state) const;
    // The prop's named direct children play their particle systems; a missing one is passed over.
    void PlayChildParticles(const char* child) const;
    void MoveTool(int speed, bool toUnit);

    std::shared_ptr<Material> _default_Body_Mat, _insideWater_Mat;
    bool _isUpdateFixedPositionOrRotation = false;
    Vec3 _fixedPosition{0};
    Quat _fixedRotation{1, 0, 0, 0};
    Ref<GameObject> pinParent_;
    RoutineHandle pin_;
};

} // namespace mb
