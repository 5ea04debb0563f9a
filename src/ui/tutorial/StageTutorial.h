#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Routine.h"
#include "foundation/Ids.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace mb {

class GameObject;
class Work;
struct EquipData;

// The one-time lessons of the stage. Each unfinished step waits in a list in a fixed order; a check
// pass, whenever the HUD settles, finds the first step that is due now and points the guide mark at
// what to press. A step whose lesson the player's state already shows is finished on the spot and
// never comes back. Screens ask whether a step is due and carry the mark on to their own buttons.
class StageTutorial : public MethodGroup<StageTutorial> {
public:
    static constexpr float SellFoodDelay = 1.5f;
    static constexpr int CatsToLearn = 4, MadePieces = 9, Upgrades = 6, CrowdedStage = 2;
    static constexpr int TreasureWork = 3, BalloonWork = 12, ButterflyWork = 401, TripWork = 402;

    int ActiveTutorialIndex() const { return activeTutorialIndex; }
    bool OnTutorial() const { return activeTutorialIndex != -1; }

    void InitTutorial();
    void AddTutorial(int index, std::function<void()> action);
    // Whether the step is due now; a step already learnt is finished here.
    bool CheckTutorial(int index);
    void FinishTutorial(int index);
    void CheckTutorialAll();
    void CheckButterflyTutorial();
    // The piece the making lesson (ready to make) or else the wearing lesson (made) points at, while
    // one of them is due; none otherwise.
    std::shared_ptr<EquipData> GuidedPiece();

private:
    static Routine CheckTutorialAllRoutine();
    void RunCheckPass();
    bool IsLearnt(int index) const;
    bool IsDue(int index);
    void Guide(int index);
    void GuideWork(const std::shared_ptr<Work>& work);
    std::shared_ptr<Work> PackageSkinWork() const;
    // The gold balloon while it is out over the stage, or none.
    GameObject* ShownBalloon() const;

    std::vector<std::pair<int, std::function<void()>>> tutorialAction;
    int activeTutorialIndex = -1;
};

} // namespace mb
