#pragma once
#include "engine/core/Color.h"
#include "foundation/sheets/Entity_ChapterInfo.h"
#include "foundation/sheets/Entity_ChapterMission.h"
#include "ui/events/UI_EventCommon.h"

#include <map>
#include <string>
#include <vector>

namespace mb {

class Label;
class UIWrapContent;

// The town's story, told in chapters: chapter 1 opens at once and each later one is opened in turn
// with the season's currency. A chapter's missions count what the player does once it is open;
// claiming all of them clears the chapter, shows its cartoon in full and lets its prize be taken.
// The arrows page through every chapter, locked ones under their lock.
class UI_ChapterMission : public UI_EventCommon {
public:
    // A chapter has five missions with its all-missions one: all of them show at once.
    static constexpr int Rows = 6;
    static constexpr const char* ChapterFormat = "chapter {0}";

    Ref<UIWrapContent> wrapContent;
    Ref<Label> cherryblossomCount, remainTimeLabelTotal, chapterLabel;
    Ref<GameObject> book, panel_missionLock, panel_chapter, panel_reward, set_purchase_daily;
    std::string activeButtonSpriteName;
    Color activeButtonColor = Color::White(), deactiveButtonColor = Color::White();
    MB_FIELDS_OF(UI_ChapterMission, UI_EventCommon, MB_FIELD(wrapContent), MB_FIELD(cherryblossomCount),
                 MB_FIELD(remainTimeLabelTotal), MB_FIELD(chapterLabel), MB_FIELD(book),
                 MB_FIELD(panel_missionLock), MB_FIELD(panel_chapter), MB_FIELD(panel_reward),
                 MB_FIELD(set_purchase_daily), MB_FIELD(activeButtonSpriteName), MB_FIELD(activeButtonColor),
                 MB_FIELD(deactiveButtonColor))

    std::map<int, std::vector<const Entity_ChapterMission::Param*>> dic_chapterMissions;
    std::vector<const Entity_ChapterMission::Param*> curMissionList;
    const Entity_ChapterInfo::Param* chapterInfo = nullptr;
    const Entity_SeasonEvent::Param* chapterReward = nullptr;
    int eventIndex = -1, maxMissionCount = -1, curChapter = -1, _lastDotCount = -1;

    void OnStartUI() override;
    void ShowUI() override { ShowUI(true); }
    void ShowUI(bool _continue);
    void RefreshUI() override;
    void SetMissionItemData(GameObject& row, int wrapIndex, int realIndex);
    void GetMissionReward();
    void PrevChapter() { ChangeChapter(false); }
    void NextChapter() { ChangeChapter(true); }
    void ChangeChapter(bool next);
    void UnlockChapter();
    void ChapterReward();
    void UIOn_Reward();
    void ShowBook();
    void UIOn_Make();
    void UIOn_Guide();

    void SetCurrentChapter(int chapter);
    // The season's highest chapter: the last of its chapter rows.
    int MaxChapter() const;

protected:
    void Awake() override;

private:
    void InitializeChapters();
    void SetMissionData();
    const std::vector<const Entity_ChapterMission::Param*>& GetChapterMissionList(int chapter);
    void ShowMissionScroll(bool _continue);
    void ShowChapter();
    void ShowDots();
    void ShowReward();
    void ShowCount();
};

} // namespace mb
