#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace mb {

class Animator;
class AnimationListener;
class MeshRenderer;

// A special guest passing in front of the camera: it comes in fast while unseen, slows as it comes
// into view, stops while a screen is open, glances at the camera once and is gone once it has been
// out of sight a while. The kinds dress their cats and start their motions.
class GuestObject : public Component {
public:
    static constexpr float LookAfter = 5.5f, LookSeconds = 3.5f, GoneAfter = 15;

    bool autoStart = true;
    MB_FIELDS(GuestObject, MB_FIELD(autoStart))
    // Nodes that take the mirrored scale with the root; the kinds fill it.
    std::vector<Ref<GameObject>> ChangeScaleWhenMirrorRotation;

    Ref<AnimationListener> listener;
    Ref<MeshRenderer> myRenderer;
    RoutineHandle coMoveStart;
    float _height = -3.5f;
    float speed = 0.5f;
    Vec3 moveDir{0, 0, 1};
    float duration = 0;

    void MoveStart();
    void SetChangeScale();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void InitObject() {}
    virtual void SetEnableObject() {}
    virtual void SetDisableObject() {}
    void SetHeight(float height) { _height = height; }
    virtual int MoveRand();
    virtual void SetScale(int moveRand) { (void)moveRand; }

    // A grown cat on the guest, dressed in the look, its listener ready to look at the camera.
    struct GuestCat {
        Ref<GameObject> body;
        Ref<Animator> anims;
        Ref<GameObject> headBone;
    };
    static GuestCat MakeCat(GameObject& parent, Vec3 at, Vec3 turn, const std::string& coat,
                            const std::string& hat, const std::string& cloth);
    // Hides a cat's ears under its hat, or shows them.
    static void HideEars(const GuestCat& cat, bool hide);

private:
    static Routine MoveCoroutine(Ref<GuestObject> self);
};

} // namespace mb
