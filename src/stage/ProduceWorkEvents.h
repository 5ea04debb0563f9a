#pragma once
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Routine.h"

#include <memory>

namespace mb {

class Material;

// The clip events of the works whose produce changes shape under the cat's paws: the slicing
// tables cut their vegetable down slice by slice, the corn roller strips its cob, the strawberry
// cat fills its bowl berry by berry, the apple cat picks and halves its apples and the red-bean
// cat stirs its pot. The choice of handler and the shared steps are WorkAnimationEvents'.
class ProduceWorkEvents : public MethodGroup<ProduceWorkEvents> {
public:
    static void Impact_Slice(const std::shared_ptr<Unit>& unit, int value);
    static void Impact_Rolling(const std::shared_ptr<Unit>& unit, int value);
    static void Impact_Strawberry(const std::shared_ptr<Unit>& unit, int value);
    static void Impact_Apple(const std::shared_ptr<Unit>& unit, int value);
    static void Impact_Redbean(const std::shared_ptr<Unit>& unit, int value);
    // The corn roller's special start: the cob rolls and loses another row of kernels.
    static void RollingCorn(const std::shared_ptr<Unit>& unit, int value);

    // Lowers the material's "_SliceAmount" by one reduceFactor, from the value of its step, at
    // speedValue a second; waits `wait` first (a frame without one).
    static Routine CornSliceCoroutine(std::shared_ptr<Material> mat, const WaitSeconds* wait, int step,
                                      float startValue, float reduceFactor, float speedValue);
    // The material of the mesh on the first piece of the work's target object.
    static std::shared_ptr<Material> SliceMaterial(const Work& work);
};

} // namespace mb
