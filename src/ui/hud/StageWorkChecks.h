#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <array>
#include <memory>

namespace mb {

class GameObject;
class Work;

// The readiness flags of the function works that light the quick menu's dot (treasure box ready,
// fishing or crane full, boosts idle, observatory ready), and the animals that play fishing and
// the claw crane by themselves once bought: a penguin and a red panda, each with a small gauge in
// the column of side icons, then the catch, then the next play while there is bait or plays left.
class StageWorkChecks : public MethodGroup<StageWorkChecks> {
public:
    // The works CheckWorks looks at, in its order.
    static constexpr std::array<int, 6> CheckWorkIndexArray{3, 104, 109, 10, 14, 110};
    // A play's gauge fills in this many steps of a tenth of a second; the hard pull starts past this.
    static constexpr float PlaySeconds = 10, PlayStep = 0.1f, HardPullAfter = 7;
    static constexpr float FishResultSeconds = 3, CraneResultSeconds = 5;
    // The penguin fishes only while the inventory has room for another fish.
    static constexpr int FishRoom = 39;
    // The animals' icons in the column of side icons.
    static constexpr const char* Btn_Penguin_Name = "bt_penguin";
    static constexpr const char* Btn_Panda_Name = "bt_panda";
    // The pieces of the penguin's and the red panda's icons, in their child order.
    enum PlayIconChild { PlayResult = 0, PlayAmount = 1, PlayProgress = 2, PlayPicture = 3 };

    void CheckWorks(bool quickMenuCheck);
    void CheckWork(int workIndex, bool quickMenuCheck);
    bool IsAutoFishing() const { return autoFishing; }
    bool IsAutoCraning() const { return autoCraning; }
    void End_CraneAnim();

    // The icon of an animal's play in the side column, or null.
    GameObject* PlayIcon(const char* name) const;
    // The penguin's icon goes once its catch has been shown.
    void ShowPenguinIconOff();

private:
    void StartAutoFishing(const std::shared_ptr<Work>& work);
    void StartAutoCraning(const std::shared_ptr<Work>& work);
    static Routine AutoFishing(std::shared_ptr<Work> fishWork);
    static Routine AutoCraning(std::shared_ptr<Work> craneWork);
    static void PullCrane(Work& crane);
    // The crane's play when a crane work is given, the penguin's otherwise.
    static Routine PlayGauge(Ref<GameObject> icon, std::shared_ptr<Work> crane);
    void ShowPlayIcon(const char* name, bool on);
    void ShowPlayResult(GameObject& icon);
    void EndFishing();

    bool autoFishing = false, autoCraning = false, waitCraneAnim = false;
};

} // namespace mb
