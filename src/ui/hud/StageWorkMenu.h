#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>

namespace mb {

class GameObject;
class Sprite;
class Work;

// The menu that floats over a tapped work place: up to three round buttons on a low arc, for the
// work's own action, its facility screen and its extra action (music, themes, paid boosts, trips).
// A second tap on the same work closes it; a screen opened from it brings it back when it closes.
class StageWorkMenu : public MethodGroup<StageWorkMenu> {
public:
    static constexpr float ButtonSpacing = 140, ArcRise = 24;
    static constexpr int BoostSeconds = 600;
    static constexpr float FocusDelay = 0.2f;
    // The sub menu's panel holds the build pair (group 0) and this menu (group 1).
    enum Group { BuildPair = 0, WorkButtons = 1 };

    void ShowWorkMenuOn(const std::shared_ptr<Work>& work);
    void ChangeWorkUnit(const std::shared_ptr<Work>& work);
    std::shared_ptr<Work> GetSelectWork() const { return targetWork; }
    static std::string GetWorkSprName(int workIndex);
    // Forgets the work, as when it is removed from the stage.
    void ForgetWork(const Work& work);

    void OnButton_WorkUniqueAction();
    void OnButton_WorkLevelUp();
    void OnButton_WorkUniqueActionPlus();
    void WorkUniqueActionPlus(const std::shared_ptr<Work>& work);
    void Reward_UniqueActionPlus(const std::shared_ptr<Work>& work, const std::string& msg, int adsNum);
    void UIOn_FocusWork(int workIndex, int dataCount, std::function<void()> action);

    // The buttons of the menu, in their order; null before the layout has them.
    GameObject* MenuButton(int k) const;
    int ShownButtons() const { return shownButtons; }

    std::shared_ptr<Work> targetWork;
    bool workMenuOn = false;
    // The work the skin lesson and the balloon-skin lesson point at; -1 while none does.
    int _skinGuideWorkId = -1, _balloonSkinGuideId = -1;

private:
    GameObject* MenuGroup(int group) const;
    bool ShowFirstButton(Work& work, GameObject& button);
    bool ShowSecondButton(Work& work, GameObject& button);
    bool ShowThirdButton(Work& work, GameObject& button);
    void ShowTripProgress(Work& work, GameObject& button);
    void LayOutButtons(GameObject& group);
    void OfferBoost(const std::shared_ptr<Work>& work, const std::string& msgKey, int adsNum);
    static Routine WorkGaugeFlowCoroutine(std::shared_ptr<Work> work, int maxValue, Ref<GameObject> gauge);
    static Routine TripGaugeFlow(std::shared_ptr<Work> work, int maxValue, Ref<GameObject> gauge);

    RoutineHandle coWorkGaugeFlow;
    int shownButtons = 0;
};

} // namespace mb
