#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "stage/effects/AnimationSpeed.h"
#include "stage/effects/SpriteAnimationController.h"

#include <functional>
#include <memory>
#include <vector>

namespace mb {

class GameObject;
class Unit;

// What a work place's template tells its cat: where it stands or sits to work (the child
// "unitPos"), the optional point in front it walks to first ("d_move"), where it rides or rests
// ("d_ride"), where the carrier waits ("d_carrierPoint"), the place's tool ("tool", with its pose
// kept to go back to) and where products carried to it go in ("spotObj"). Rest and play places
// also animate themselves while a cat stays: their loop animators (loopAnim and the additional
// ones, clips by index, the last the finishing one) and the actions bound by the work's index.
class WorkPlaceInfo : public Component {
public:
    Ref<AnimationSpeed> loopAnim;
    std::vector<Ref<AnimationSpeed>> additional_loopAnim;
    // The cat wheel's counter: 0 the idle sprite, 1 the running one.
    std::vector<Ref<SpriteRenderer>> amounts;
    Ref<ParticleSystem> textSFX;
    Ref<ParticleSystem> amountParticleSystem;
    MB_FIELDS(WorkPlaceInfo, MB_FIELD(loopAnim), MB_FIELD(additional_loopAnim), MB_FIELD(amounts),
              MB_FIELD(textSFX), MB_FIELD(amountParticleSystem))

    Ref<GameObject> bodyPoint;
    Ref<GameObject> d_move;
    Ref<GameObject> d_ride;
    Ref<GameObject> d_carrierPoint;
    Ref<GameObject> spotObj;
    Ref<GameObject> tool;
    Vec3 toolPos{0};
    Quat toolRot{1, 0, 0, 0};
    Ref<GameObject> toolParent;
    std::vector<Ref<SpriteAnimationController>> spriteAnims;
    std::function<void(const std::shared_ptr<Unit>&)> workStartAction;
    std::function<void(const std::shared_ptr<Unit>&)> workFinishAction;
    bool action_ing = false;
    int workIndex = -1;

    // Prepares the place for its work and binds the start and finish actions of its index.
    void SetWorkAction(int index);
    // The cat settles at the place: busy until the finish action is over.
    void WorkStart(const std::shared_ptr<Unit>& unit);
    // The cat leaves: runs the finish action and waits while it keeps the place busy.
    static Routine WorkFinish(Ref<WorkPlaceInfo> info, std::shared_ptr<Unit> unit);

    // The loop animators, loopAnim first, then each additional one that is set.
    void LoopAni_CrossFade(int index);
    void LoopAni_Finish();
    void LoopAnim_Play(int index);
    void LoopAnim_GameObjectActive(bool active);
    // One quarter, drawn at random, of the 2 x 2 picture sheet on each animated object's mesh.
    void LoopAnim_Material_TextureOffset();
    // False only when an animated object that is shown has stopped its clips.
    bool LoopAnim_IsPlaying() const;
    // loopAnim's last index, else the first an additional animator has played; -1 for none.
    int LoopAnim_LastIndex() const;
    void LoopAniStart(const std::shared_ptr<Unit>& unit);
    void LoopAniFinish(const std::shared_ptr<Unit>& unit);
    // The crane's clip has ended.
    void End_AnimEvent();

    static constexpr float LoopFade = 0.1f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<AnimationSpeed*> Loops() const;
    void MakeMarker();
    void SetUp_CatWheelRun();
    void SetUp_CatWheelIdle();
    void PlayAmount(int index, bool play);
    // Hangs the place's tool or spot on a point of the cat at zero pose.
    static void HangOn(GameObject* part, GameObject* point);

    void Simple_AcceHide(const std::shared_ptr<Unit>& unit);
    void Simple_AcceShow(const std::shared_ptr<Unit>& unit);
    void PaintStart(const std::shared_ptr<Unit>& unit);
    void PaintFinish(const std::shared_ptr<Unit>& unit);
    void PictureStart(const std::shared_ptr<Unit>& unit);
    void SwingStart(const std::shared_ptr<Unit>& unit);
    void SwingFinish(const std::shared_ptr<Unit>& unit);
    void SpringStart(const std::shared_ptr<Unit>& unit);
    void SpringFinish(const std::shared_ptr<Unit>& unit);
    void PicnicStart(const std::shared_ptr<Unit>& unit);
    void PicnicFinish(const std::shared_ptr<Unit>& unit);
    void BasketMotion(bool start);
    void CampFireStart(const std::shared_ptr<Unit>& unit);
    void PinataStart(const std::shared_ptr<Unit>& unit);
    void UseToolFinish(const std::shared_ptr<Unit>& unit);
    void CatWheelStart(const std::shared_ptr<Unit>& unit);
    void CatWheelFinish(const std::shared_ptr<Unit>& unit);
    void ToyCarFinish(const std::shared_ptr<Unit>& unit);
    void KaraokeStart(const std::shared_ptr<Unit>& unit);
    void KaraokeFinish(const std::shared_ptr<Unit>& unit);
    void RockingHorseStart(const std::shared_ptr<Unit>& unit);
    void RockingHorseFinish(const std::shared_ptr<Unit>& unit);
    void DiscJockeyStart(const std::shared_ptr<Unit>& unit);
    void DiscJockeyFinish(const std::shared_ptr<Unit>& unit);

    static Routine SwingReturn(Ref<WorkPlaceInfo> self);
    static Routine SpringEntry(Ref<WorkPlaceInfo> self, std::shared_ptr<Unit> unit);
    static Routine SpringExit(Ref<WorkPlaceInfo> self, std::shared_ptr<Unit> unit);
    static Routine PicnicBegin(Ref<WorkPlaceInfo> self);
    static Routine PicnicEnd(Ref<WorkPlaceInfo> self, std::shared_ptr<Unit> unit);
};

} // namespace mb
