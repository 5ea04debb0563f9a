#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace mb {

class Label;
class ProgressBar;
class ScratchCard;
class Sprite;
class UIWrapContent;
class UI_Tabs;

// The quest board: today's daily missions, each claimed once, with the scratch card under them
// that pays the day's three rewards once every mission is claimed; and the long-running goals,
// whose targets grow with each level claimed.
class UI_Quest : public Component {
public:
    enum BoardType { DailyMission = 0, Quest = 1 };
    static constexpr int SlotCount = 10, MaxQuestCount = 21, DailyRewards = 3;
    static constexpr float ScratchDone = 0.7f, ScratchStarted = 0.02f;
    static constexpr float RewardSpan = 160, FishIcon = 90, RewardIcon = 64;

    Ref<GameObject> item, set_banner, set_dailyReward, bt_dailyReward, set_lock, set_guide;
    Ref<UIWrapContent> wrapContent;
    Ref<ScratchCard> scratch;
    Ref<UI_Tabs> tabs;
    Ref<Label> lb_remainTime;
    MB_FIELDS(UI_Quest, MB_FIELD(item), MB_FIELD(set_banner), MB_FIELD(set_dailyReward),
              MB_FIELD(bt_dailyReward), MB_FIELD(set_lock), MB_FIELD(set_guide), MB_FIELD(wrapContent),
              MB_FIELD(scratch), MB_FIELD(tabs), MB_FIELD(lb_remainTime))

    int slotIndex = DailyMission;
    std::vector<int> ltCurMission;
    bool missionSetFinish = false;
    int maxMissionCount = 0;
    int maxQuestCount = 0;
    int checkAchieveIndex = 0;
    bool checkOn = false;

    void OnStartUI();
    void OnCloseUI();
    void ShowUI(bool isContinue);
    void OnTab();
    void SetSampleBody();
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);
    void GetReward();
    void SetDailyReward();
    void OnEraseProgress(float progress);
    bool JudgeEnableScratch() const;
    void DisableScratch();
    void CheckTabsAll();
    void CheckTab();
    void OnCloseButton();

    struct Row {
        Ref<GameObject> root, button, done;
        Ref<Label> title, money, caption, progressText;
        Ref<Sprite> face;
        Ref<ProgressBar> progress;
    };

protected:
    void Awake() override;

private:
    void MakeMissionList();
    void FillMission(Row& row, int mission);
    void FillQuest(Row& row, int quest);
    void FillButton(Row& row, int id, int rewardType, int rewardValue, bool ready);
    void ShowDailyRewards(bool received);
    void FitList(bool missions);
    void SetTabDot(int tab, bool on);
    static Routine TimeFlow(Ref<UI_Quest> screen);
    static Routine ShowMoneyParticle(Ref<UI_Quest> screen);

    std::vector<Row> rows;
    RoutineHandle coTimeFlow;
    // The list's top edge and its height on the missions tab, where the banner sits below it.
    float listTop = 0, missionListHeight = 0;
};

} // namespace mb
