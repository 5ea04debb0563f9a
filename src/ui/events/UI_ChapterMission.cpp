/*
 * Shows a season's missions one chapter at a time, with the chapter page, its lock and its final
 * prize. Progress, unlocking and claims are held by ChapterBoards, while the screen keeps the
 * chosen chapter and the table rows that belong to it. Changing chapter follows a fixed order:
 * SetCurrentChapter finds the info and reward rows, SetMissionData loads the missions and the list
 * length, and ShowUI draws from both. Button handlers ask ChapterBoards whether an action is
 * allowed, let it make the change and then redraw the affected parts.
 */
#include "ui/events/UI_ChapterMission.h"

#include "collections/ChapterBoards.h"
#include "economy/RewardTitles.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/defMoneyType.h"
#include "ui/events/SeasonScreens.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/framework/ViewStrings.h"

#include <algorithm>

namespace mb {
namespace {

// Handlers are registered under these strings, so renaming a method does not rename its key.
const RegisterComponent<UI_ChapterMission> registration(
    "UI_ChapterMission",
    UI_EventCommon::Handlers<UI_ChapterMission>({{"GetMissionReward", &UI_ChapterMission::GetMissionReward},
                                                 {"PrevChapter", &UI_ChapterMission::PrevChapter},
                                                 {"NextChapter", &UI_ChapterMission::NextChapter},
                                                 {"UnlockChapter", &UI_ChapterMission::UnlockChapter},
                                                 {"ChapterReward", &UI_ChapterMission::ChapterReward},
                                                 {"UIOn_Reward", &UI_ChapterMission::UIOn_Reward},
                                                 {"ShowBook", &UI_ChapterMission::ShowBook},
                                                 {"UIOn_Make", &UI_ChapterMission::UIOn_Make},
                                                 {"UIOn_Guide", &UI_ChapterMission::UIOn_Guide}}));

// Marks the season event rows that hold a chapter's final prize; see SetCurrentChapter.
constexpr const char* ChapterRewardAction = "chapter";
constexpr int EventAll = int(ChapterMissionType::EventAll);
// The large icon is for a prize without an amount; the small one is raised to leave room for the
// text.
constexpr float BigIcon = 130, SmallIcon = 80, IconRaise = 15;

ChapterBoards& Boards() {
    return ChapterBoards::Instance();
}

// Accepts a null label, so callers can pass the result of a part lookup straight in.
void SetText(Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

} // namespace

// The index is not used; the screen takes its season from Season() when it starts.
void UI_Control::UIOn_SeasonEvent_ChapterMission(int) {
    Open(eGUISetID::SeasonEvent_ChapterMission);
}

// Builds the row objects once and wires their claim buttons. The helper added here has no mission
// yet: SetMissionItemData writes the mission index into it, and GetMissionReward reads it back
// when the button is pressed.
void UI_ChapterMission::Awake() {
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (model && list) {
        for (GameObject* row : ListRows::CopyModel(*model, *list, Rows))
            if (GameObject* claim = row->Find("bt_claim")) {
                claim->AddComponent<ButtonHelper>();
                ListRows::OnClick(claim, *this, &UI_ChapterMission::GetMissionReward);
            }
        list->InitScroll();
        ListRows::FillWith(*list, *this, &UI_ChapterMission::SetMissionItemData);
    }
    // No daily package is offered in this edition.
    ScreenParts::Show(set_purchase_daily, false);
}

// Counts locked chapters too, and gives 0 when the season has no chapter rows.
int UI_ChapterMission::MaxChapter() const {
    int last = 0;
    for (const auto* row : AssetManager::Instance().asset_ChapterInfo.list)
        if (row->season == eventIndex) last = std::max(last, row->chapter);
    return last;
}

// InitializeChapters must come before ShowUI, which draws the chapter and missions it selects.
void UI_ChapterMission::OnStartUI() {
    Initialize();
    InitializeChapters();
    ShowUI(false);
    StartRemainCountdown();
}

// The first open chapter whose prize is still to be taken, else the last open one.
void UI_ChapterMission::InitializeChapters() {
    // A new chapter season must not show the old one's missions under the same chapter numbers.
    if (eventIndex != Season()._index) {
        dic_chapterMissions.clear();
        // No chapter has number -1, so SetCurrentChapter cannot return early and keep the rows of
        // the previous season.
        curChapter = -1;
        // Forces ShowDots to place the dots again even if the new story has as many chapters as
        // the old one.
        _lastDotCount = -1;
    }
    eventIndex = Season()._index;
    // With chapters 1 to 3 open and only the first prize taken, chapter 2 is chosen; with all
    // three taken the loop finds nothing and chapter 3 stays.
    const int unlocked = Boards().GetUnlockChapterBoard();
    int chapter = unlocked;
    for (int c = 1; c <= unlocked; ++c)
        if (!Boards().AlreadyRewardChapterBoard(c)) {
            chapter = c;
            break;
        }
    SetCurrentChapter(chapter);
    SetMissionData();
}

// Finds the info and reward rows of the chapter. Both are cleared first, so a chapter without a
// row leaves null instead of the previous chapter's data, and the drawing methods test for that.
void UI_ChapterMission::SetCurrentChapter(int chapter) {
    if (chapter == curChapter) return;
    curChapter = chapter;
    chapterInfo = nullptr;
    chapterReward = nullptr;
    for (const auto* row : AssetManager::Instance().asset_ChapterInfo.list)
        if (row->season == eventIndex && row->chapter == chapter) {
            chapterInfo = row;
            break;
        }
    // In rows of this action type requireValue holds the chapter number.
    for (const auto* row : seasonEventAsset)
        if (row->requireValue == chapter && row->actionType == ChapterRewardAction) {
            chapterReward = row;
            break;
        }
}

// Builds the list of a chapter on first request and keeps it under the chapter number alone, which
// is why a change of season has to empty the cache.
const std::vector<const Entity_ChapterMission::Param*>&
UI_ChapterMission::GetChapterMissionList(int chapter) {
    // A shared empty list gives the returned reference something lasting to point to. Empty
    // results are not cached, so such a chapter is searched again next time.
    static const std::vector<const Entity_ChapterMission::Param*> none;
    if (auto found = dic_chapterMissions.find(chapter); found != dic_chapterMissions.end())
        return found->second;
    std::vector<const Entity_ChapterMission::Param*> rows;
    for (const auto* row : AssetManager::Instance().asset_ChapterMission.list)
        if (row->season == eventIndex && row->chapter == chapter) rows.push_back(row);
    if (rows.empty()) return none;
    return dic_chapterMissions[chapter] = std::move(rows);
}

// The length is set at every change of chapter and opening.
void UI_ChapterMission::SetMissionData() {
    // Relies on curChapter, so SetCurrentChapter has to run first. The count also serves
    // SetMissionItemData as row limit and as the basis for the EventAll target.
    curMissionList = GetChapterMissionList(curChapter);
    maxMissionCount = int(curMissionList.size());
    if (UIWrapContent* list = wrapContent.TryGet()) list->SetMaxIndex(maxMissionCount);
}

void UI_ChapterMission::ShowCount() {
    SetText(cherryblossomCount.TryGet(), std::to_string(Season()._unlockValue));
}

// The flag goes to StartScroll: false on opening and on a change of chapter, true after an unlock,
// where the same missions stay on show.
void UI_ChapterMission::ShowUI(bool _continue) {
    ShowCount();
    ShowMissionScroll(_continue);
    ShowChapter();
    ShowReward();
}

// Updates only the currency count; the missions and the chapter page are left as they are.
void UI_ChapterMission::RefreshUI() {
    if (curEventData) ShowCount();
}

// Restarts the list and covers it with the lock panel when the chapter is not open yet.
void UI_ChapterMission::ShowMissionScroll(bool _continue) {
    if (UIWrapContent* list = wrapContent.TryGet()) list->StartScroll(_continue, 0, false);
    const int unlocked = Boards().GetUnlockChapterBoard();
    GameObject* lock = panel_missionLock.TryGet();
    if (!lock) return;
    lock->SetActive(unlocked < curChapter);
    GameObject* next = lock->Find("next");
    GameObject* far = lock->Find("far");
    // With 3 chapters open, chapter 4 shows the unlock button and its price, while chapter 5 shows
    // the far notice because chapter 4 comes first. An open chapter also passes this test, but its
    // lock panel is hidden.
    const bool isNext = curChapter - unlocked < 2;
    ScreenParts::Show(next, isNext);
    ScreenParts::Show(far, !isNext);
    if (!isNext || !next) return;
    // Affects only the look of the button; UnlockChapter asks again when it is pressed.
    const bool can = Boards().CanUnlockChapterBoard(curChapter);
    if (auto* face = ScreenParts::PartOf<Sprite>(*next, "bt_unlock/button"))
        face->SetSprite(can ? "button_blue" : "button_gray");
    if (auto* label = ScreenParts::PartOf<Label>(*next, "bt_unlock/button/txt"))
        label->outlineColor = can ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
    SetText(ScreenParts::PartOf<Label>(*next, "bt_unlock/price"),
            chapterInfo ? NumberTexts::Instance().GetMoneyCost(defMoneyType::EVENT, chapterInfo->unlockPrice)
                        : "");
}

// Fills one row object for list position r. Positions outside the list, or a missing event, hide
// the row, so a valid position has to switch it on again.
void UI_ChapterMission::SetMissionItemData(GameObject& row, int, int r) {
    if (r < 0 || r >= maxMissionCount || !curEventData) {
        row.SetActive(false);
        return;
    }
    const Entity_ChapterMission::Param& m = *curMissionList[size_t(r)];
    // The first entry of the record is the claim state and the second the progress. A record too
    // short to hold them counts as unclaimed with progress 0.
    const ChapterBoards::Record record = Boards().GetChapterMissionData(m.index);
    const bool all = m.missiontype == EventAll;
    // The EventAll mission asks for the other missions of its chapter, so it leaves itself out:
    // with 10 missions the target is 9, and its progress is the number cleared.
    const int target = all ? maxMissionCount - 1 : m.maxValue;
    const int progress = all                 ? Boards().GetClearChapterMissionCount(m.chapter)
                         : record.size() > 1 ? record[1]
                                             : 0;
    const bool claimed = !record.empty() && record[0] >= 1;
    row.SetActive(true);
    SetText(ScreenParts::PartOf<Label>(row, "txt"),
            Localization::Format(Format("quest{0}", m.langtype), target));
    GameObject* claim = row.Find("bt_claim");
    ScreenParts::Show(claim, !claimed);
    ScreenParts::Show(row.Find("done"), claimed);
    if (claim && !claimed) {
        SetText(ScreenParts::PartOf<Label>(*claim, "amount"), Format("x{0}", m.rewardValue));
        // Written at every fill, because the same row object can show a different mission later.
        if (auto* helper = claim->GetComponent<ButtonHelper>()) helper->id = m.index;
        if (auto* face = claim->GetComponent<Sprite>()) {
            if (progress >= target) {
                // A configured sprite name comes first. Without one, a white tint gets the blue
                // sprite, while any other tint is laid over the gray one.
                face->SetSprite(!activeButtonSpriteName.empty()       ? activeButtonSpriteName
                                : activeButtonColor == Color::White() ? "button_blue"
                                                                      : "button_gray");
                face->SetColor(activeButtonColor);
            } else {
                face->SetSprite("button_gray");
                face->SetColor(deactiveButtonColor);
            }
        }
    }
    // The target is 0 when EventAll is the chapter's only mission, and the check then avoids a
    // division by zero.
    if (auto* bar = ScreenParts::PartOf<ProgressBar>(row, "gauge"))
        bar->SetValue(target > 0 ? float(progress) / float(target) : 0);
    SetText(ScreenParts::PartOf<Label>(row, "gauge/txt"), Format("{0} / {1}", progress, target));
}

// Claims the mission whose index the pressed button carries. The id must belong to the chapter on
// show and that chapter must be open; whether the mission can be claimed is decided by
// ChapterMissionLevelUp, and on false nothing is redrawn.
void UI_ChapterMission::GetMissionReward() {
    if (!IsActiveSeason()) return;
    Button* pressed = Button::current();
    const int id = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    auto found = std::find_if(curMissionList.begin(), curMissionList.end(),
                              [id](const auto* m) { return m->index == id; });
    if (found == curMissionList.end() || (*found)->chapter > Boards().GetUnlockChapterBoard()) return;
    if (!Boards().ChapterMissionLevelUp(id, true)) return;
    // Every row is refreshed, not just the claimed one, because the EventAll row shows a count
    // over the whole chapter.
    if (UIWrapContent* list = wrapContent.TryGet()) list->UpdateItemAll();
    ShowCount();
    // The veil on the picture and the chapter's claim button follow the cleared state, so they are
    // redrawn after the mission that closes the chapter.
    if ((*found)->missiontype == EventAll) {
        ShowChapter();
        ShowReward();
    }
}

// Any refusal by CanUnlockChapterBoard leads to the popup for missing event currency. After an
// unlock the chapter and its missions stay the same, so redrawing is enough.
void UI_ChapterMission::UnlockChapter() {
    if (!Boards().CanUnlockChapterBoard(curChapter)) {
        GameExtensions::GetShortGoodsPopup(defMoneyType::EVENT, false, "");
        return;
    }
    Boards().SetUnlockChapterBoard(curChapter);
    ShowUI(true);
}

// Wraps around at both ends: with 5 chapters, next from 5 goes to 1 and previous from 1 goes to 5.
// The limit is the season's last chapter, not the last open one, so locked chapters can be viewed.
void UI_ChapterMission::ChangeChapter(bool next) {
    const int last = MaxChapter();
    int n = next ? curChapter + 1 : curChapter - 1;
    if (n > last) n = 1;
    if (n <= 0) n = last;
    SetCurrentChapter(n);
    SetMissionData();
    ShowUI(false);
}

// The label is set even if the chapter has no info row; the rest of the page needs that row.
void UI_ChapterMission::ShowChapter() {
    SetText(chapterLabel.TryGet(), Format(ChapterFormat, curChapter));
    GameObject* page = panel_chapter.TryGet();
    if (!chapterInfo || !page) return;
    SetText(ScreenParts::PartOf<Label>(*page, "name"), Localization::Get(chapterInfo->chapterNameKey));
    if (auto* cat = ScreenParts::PartOf<Sprite>(*page, "name/cat"))
        cat->SetSprite(ViewStrings::CatIconSpriteName(chapterInfo->catType));
    ShowDots();
    const bool locked = Boards().GetUnlockChapterBoard() < curChapter;
    ScreenParts::Show(page->Find("cartoon/lock"), locked);
    // A locked chapter keeps its picture and veil untouched, since the lock is shown over the
    // page.
    if (locked) return;
    if (auto* cartoon = ScreenParts::PartOf<Sprite>(*page, "cartoon/picture")) {
        // The picture is hidden when the sprite set has no image of that name, so the previous
        // chapter's picture does not remain.
        const bool drawn = cartoon->HasSprite(chapterInfo->resName);
        cartoon->gameObject().SetActive(drawn);
        if (drawn) cartoon->SetSprite(chapterInfo->resName);
    }
    ScreenParts::Show(page->Find("cartoon/picture/veil"), !Boards().IsClearChapterBoard(curChapter));
}

// One dot for each chapter of the same story, the shown one in brown.
void UI_ChapterMission::ShowDots() {
    GameObject* grid = panel_chapter ? panel_chapter->Find("dots/grid") : nullptr;
    // The first dot is the model for new ones, so an empty grid cannot be filled.
    if (!grid || !chapterInfo || grid->childCount() == 0) return;
    std::vector<const Entity_ChapterInfo::Param*> group;
    for (const auto* row : AssetManager::Instance().asset_ChapterInfo.list)
        if (row->season == eventIndex && row->chapterNameKey == chapterInfo->chapterNameKey)
            group.push_back(row);
    const int size = int(group.size());
    bool added = false;
    // Runs over whichever is larger, the chapters or the existing dots: missing dots are cloned
    // and surplus ones hidden for a later, longer story.
    for (int k = 0; k < std::max(size, grid->childCount()); ++k) {
        GameObject* dot = grid->TryGetChild(k);
        if (!dot) {
            dot = GameObject::Instantiate(*grid->GetChild(0), grid);
            added = true;
        }
        dot->SetActive(k < size);
        if (k < size)
            if (auto* sprite = dot->GetComponent<Sprite>())
                sprite->SetColor(group[size_t(k)] == chapterInfo ? ViewColors::Brown
                                                                 : ViewColors::DotDisable);
    }
    // Dots are placed only when their number changed or new ones were made. They stand 36 apart
    // around the centre: three at -36, 0 and 36, four at -54, -18, 18 and 54.
    if (added || size != _lastDotCount) {
        for (int k = 0; k < size; ++k)
            grid->GetChild(k)->SetLocalPosition({(float(k) - float(size - 1) / 2) * 36, 0, 0});
        _lastDotCount = size;
    }
    ScreenParts::Show(panel_chapter->Find("dots"), size > 0);
}

// Draws the prize and the state of its claim button. Without a reward row the prize part is
// skipped, but the button is still updated.
void UI_ChapterMission::ShowReward() {
    GameObject* page = panel_reward.TryGet();
    if (!page) return;
    if (chapterReward) {
        SetText(ScreenParts::PartOf<Label>(*page, "title"),
                SeasonScreens::RewardTitle(chapterReward->rewardType, chapterReward->rewardValue));
        auto* icon = ScreenParts::PartOf<Sprite>(*page, "prize/icon");
        auto* amount = ScreenParts::PartOf<Label>(*page, "prize/amount");
        RewardTitles::Instance().SetRewardIcon(chapterReward->rewardType, chapterReward->rewardValue, icon,
                                               amount, "x", false);
        // Read after SetRewardIcon, which is given the amount label; an empty text means the icon
        // stands alone, larger and centred.
        const bool noAmount = !amount || amount->text.empty();
        if (icon) {
            icon->SetSize(noAmount ? BigIcon : SmallIcon, noAmount ? BigIcon : SmallIcon);
            icon->gameObject().SetLocalPosition({0, noAmount ? 0 : IconRaise, 0});
        }
        ScreenParts::Show(page->Find("prize/plain"), noAmount);
    }
    // There are three states: not cleared shows a gray button, cleared but not taken a blue one,
    // and cleared and taken replaces the button with the taken mark.
    const bool cleared = Boards().IsClearChapterBoard(curChapter),
               taken = Boards().AlreadyRewardChapterBoard(curChapter);
    ScreenParts::Show(page->Find("taken"), cleared && taken);
    GameObject* claim = page->Find("bt_claim");
    ScreenParts::Show(claim, !(cleared && taken));
    if (!claim) return;
    if (auto* face = ScreenParts::PartOf<Sprite>(*claim, "button"))
        face->SetSprite(cleared ? "button_blue" : "button_gray");
    if (auto* label = ScreenParts::PartOf<Label>(*claim, "button/txt"))
        label->outlineColor = cleared ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
}

// The button can be pressed while it is gray, so the right to the prize is checked here before it
// is given.
void UI_ChapterMission::ChapterReward() {
    if (!Boards().CanRewardChapterBoard(curChapter)) return;
    Boards().RewardChapterBoard(curChapter);
    ShowReward();
}

void UI_ChapterMission::UIOn_Reward() {
    if (chapterReward) SeasonScreens::ShowRewardInfo(chapterReward->rewardType, chapterReward->rewardValue);
}

// Redraws the chapter page and its prize without restarting the mission list, which keeps its
// scroll position.
void UI_ChapterMission::ShowBook() {
    ShowChapter();
    ShowReward();
}

void UI_ChapterMission::UIOn_Make() {
    UI_Control::Instance().UIOn_SeasonEvent_Shop();
}

void UI_ChapterMission::UIOn_Guide() {
    // The guide view is marked before the guide is opened.
    GameExtensions::SetSeasonEventGuideView(true);
    UI_Control::Instance().UIOn_SeasonEventGuide_ChapterMission(-1);
}

} // namespace mb
