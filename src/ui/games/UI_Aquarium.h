#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Pool.h"
#include "engine/core/Ref.h"
#include "foundation/sheets/Entity_Fish.h"

#include <memory>
#include <optional>
#include <vector>

namespace mb {

class ParticleSystem;
struct AquaFishData;

// The aquarium: a little tank, seen through the extra camera, where the fish moved there swim,
// each kind as a school of as many as the tank holds of it, each fish its own model. At most ten
// kinds swim at once; a school that leaves at the side is replaced by a kind drawn from those
// waiting. The two buttons open the aquarium's list and the fish box.
class UI_Aquarium : public Component {
public:
    Ref<GameObject> view;
    Ref<GameObject> set_msg;
    MB_FIELDS(UI_Aquarium, MB_FIELD(view), MB_FIELD(set_msg))

    static constexpr int MAXSHOWFISH = 10;
    static constexpr float limitX = 1;

    // One fish of a school: its body, and where it heads in the tank's space.
    struct FishPlane {
        Ref<GameObject> _body;
        Vec3 _targetPos{0};
    };
    // One swimming kind.
    struct FishPlaneGroup {
        bool _show = false;
        float _time = 0;
        float _speed = 0;
        std::shared_ptr<AquaFishData> _data;
        int _dir = 0;
        std::vector<FishPlane> _fishPlane;
    };

    void OnStartUI();
    void ShowUI() {}
    void OnCloseUI();
    void OnCloseButton();
    void UIOn_AquaInven();
    void UIOn_FishInven();

    // What a look from outside wants to know: the kinds in the tank and waiting, and the fish
    // bodies swimming now.
    int SwimmingKinds() const { return int(liveFishType.size()); }
    int WaitingKinds() const { return int(offFishType.size()); }
    std::vector<GameObject*> SwimmingFish() const;
    // The height a school's next leg heads for, from its leader's height and the drawn rise.
    static float LegHeight(float from, float dy);
    // A kind's size in the tank, k: its row's size squared, times 0.8 (a kind twice the size swims
    // four times as large). Its fish are scaled (1.1 k, k, k), a little longer than they are tall.
    static constexpr float SizeFactor = 0.8f, LengthStretch = 1.1f;
    static float SizeOf(const Entity_Fish::Param& row);
    static Vec3 ScaleOf(const Entity_Fish::Param& row);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowFish();
    std::shared_ptr<AquaFishData> GetRndData();
    void GetRndFish(FishPlaneGroup& group, std::shared_ptr<AquaFishData> data, bool reset);
    void ReturnFish(FishPlaneGroup& group);
    void ReturnPlane(FishPlaneGroup& group);
    GameObject* TakePlane(int fishIndex);
    static void DressPlane(GameObject& body, float k);
    void StepGroup(FishPlaneGroup& group, float dt);
    void NewLeg(FishPlaneGroup& group);

    Ref<GameObject> set_aqua, parent_fish, fish_og, pt_bubbleTrans;
    Ref<ParticleSystem> pt_bubble;
    std::vector<FishPlaneGroup> fishePlanes;
    // Copies of fish_og under parent_fish, one per fish that swims.
    std::optional<Pool> pool_plane;
    int showFishCount = 0;
    std::vector<std::shared_ptr<AquaFishData>> liveFishType, offFishType;
    Ref<GameObject> bubbleTargetFish;
};

} // namespace mb
