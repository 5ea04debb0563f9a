/*
 * Shows one row per season, and inside each row a sideways strip of that season's reward icons,
 * both as recycled lists. Awake clones the outer rows and hooks SetItemData to the outer list;
 * SetItemData fills a row, clones icons into its strip when there are too few, and hooks
 * SetIconData to the inner list. The two levels are tied by ids: the strip carries its season, and
 * each icon carries season and row index packed into one number. UIOnMiniPopup unpacks that number
 * to find the reward again.
 */
#include "ui/options/UI_ScrollTest.h"

#include "economy/RewardTitles.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_ScrollTest> registration("UI_ScrollTest",
                                                    {{"OnStartUI", &UI_ScrollTest::OnStartUI},
                                                     {"OnCloseUI", &UI_ScrollTest::OnCloseUI},
                                                     {"OnTab", &UI_ScrollTest::OnTab},
                                                     {"UIOnMiniPopup", &UI_ScrollTest::UIOnMiniPopup},
                                                     {"OnClose", &UI_ScrollTest::OnClose}});

constexpr int TitleY = 700;

// Scans the whole sheet on each call and keeps its order. The pointers belong to the asset list,
// so the result is for reading and not for keeping. A season without events gives an empty vector.
std::vector<const Entity_SeasonEvent::Param*> RowsOf(int season) {
    std::vector<const Entity_SeasonEvent::Param*> rows;
    for (const Entity_SeasonEvent::Param* row : AssetManager::Instance().asset_seasonEvent.list)
        if (row->season == season) rows.push_back(row);
    return rows;
}

// A season without a caption of its own is named by its number.
std::string SeasonCaption(int season) {
    const std::string key = "Season" + std::to_string(season);
    return Localization::Exists(key) ? Localization::Get(key) : Format("Season {0}", season);
}

// Relies on the row's layout: its first child is the view, and that view's first child is the
// list. Any missing link gives null, which SetItemData treats as a row without a strip.
UIWrapContent* InnerList(GameObject& row) {
    GameObject* view = row.TryGetChild(0);
    GameObject* list = view ? view->TryGetChild(0) : nullptr;
    return list ? list->GetComponent<UIWrapContent>() : nullptr;
}

} // namespace

void UI_Control::UIOn_ScrollTest() {
    Open(eGUISetID::ScrollTest);
}

void UI_ScrollTest::Awake() {
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    // The model is switched off before it is cloned, which is why each copy is switched on again
    // below.
    model->SetActive(false);
    for (int i = 0; i < Rows; ++i) {
        GameObject* copy = GameObject::Instantiate(*model, &list->gameObject());
        copy->SetName("row" + std::to_string(i));
        copy->SetActive(true);
    }
    if (GameObject* icon = bt_icon.TryGet()) icon->SetActive(false);
    // The rows must exist as children of the list by now; the copies are made first for that
    // reason.
    list->InitScroll();
    // The callback holds a Ref and looks the screen up on each call, so a call that comes after
    // the screen is gone does nothing.
    list->onInitializeItem = [self = Ref<UI_ScrollTest>(this)](GameObject& row, int wrapIndex,
                                                               int realIndex) {
        if (UI_ScrollTest* screen = self.TryGet()) screen->SetItemData(row, wrapIndex, realIndex);
    };
}

void UI_ScrollTest::OnStartUI() {
    ShowUI(true);
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowTitleOn("SCROLLTEST", "스크롤 테스트", TitleY, false);
}

void UI_ScrollTest::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowTitleOff();
}

void UI_ScrollTest::OnClose() {
    UI_Control::Instance().CloseUI(eGUISetID::ScrollTest);
}

int UI_ScrollTest::MaxSeason() {
    int highest = -1;
    // Starting from -1 lets a sheet without rows be told apart from one whose highest index is 0.
    for (const Entity_SeasonTime::Param* row : AssetManager::Instance().asset_seasonTime.list)
        highest = std::max(highest, row->index);
    return highest;
}

// The list's last place is one short of the highest season, so the rows show seasons 1 up to it
// less one.
void UI_ScrollTest::ShowUI(bool _continue) {
    UIWrapContent* list = wrapContent.TryGet();
    if (!list) return;
    list->SetMaxIndex(MaxSeason());
    // The flag is true when the screen opens and false when a tab is pressed.
    list->StartScroll(_continue, 0, false);
}

void UI_ScrollTest::SetItemData(GameObject& row, int, int realIndex) {
    UIWrapContent* list = wrapContent.TryGet();
    // With maxIndex 5, places 0 to 3 pass and become seasons 1 to 4; place 4 and beyond hide the
    // row. A hidden row keeps its old contents until it is given a valid place again.
    if (!list || realIndex < 0 || realIndex >= list->maxIndex - 1) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    const int season = realIndex + 1;
    const auto rows = RowsOf(season);
    UIWrapContent* inner = InnerList(row);
    if (inner) {
        GameObject& strip = inner->gameObject();
        ButtonHelper* id = strip.GetComponent<ButtonHelper>();
        if (!id) id = strip.AddComponent<ButtonHelper>();
        // A recycled row changes season, so the strip's id is rewritten on every fill. This has to
        // come before the inner list starts, because SetIconData reads the season from the icon's
        // parent.
        id->id = season;
        // Counts only the icons still to be made: 9 event rows and an empty strip give 7, while 5
        // rows and 2 icons already there give 3. A strip that served a longer season gives zero or
        // less and nothing is cloned; icons are never removed here.
        const int missing = std::min(MaxIcons, int(rows.size())) - strip.childCount();
        if (missing > 0 && bt_icon) {
            // Hooked up before InitScroll and StartScroll, so that the new icons have their filler
            // when the list starts. A strip that needs no more icons keeps the callback it already
            // has.
            inner->onInitializeItem = [self = Ref<UI_ScrollTest>(this)](GameObject& icon, int wrapIndex,
                                                                        int real) {
                if (UI_ScrollTest* screen = self.TryGet()) screen->SetIconData(icon, wrapIndex, real);
            };
            for (int i = 0; i < missing; ++i) {
                GameObject* icon = GameObject::Instantiate(*bt_icon, &strip);
                // The template was switched off in Awake, so its copies have to be switched on.
                icon->SetActive(true);
                if (Button* button = icon->GetComponent<Button>())
                    button->onClick.Add([self = Ref<UI_ScrollTest>(this)] {
                        if (UI_ScrollTest* screen = self.TryGet()) screen->UIOnMiniPopup();
                    });
            }
            inner->InitScroll();
            inner->SetCalculate_Old(false);
        }
        inner->SetMaxIndex(int(rows.size()));
        inner->StartScroll(false, 0, false);
        // Dragging is marked as not needed for up to 5 event rows; with 6 the flag turns false.
        if (ScrollView* view = inner->GetScrollView())
            view->disableDragIfFits = int(rows.size()) <= ScrollsAbove;
    }
    if (GameObject* caption = row.TryGetChild(1))
        if (Label* label = caption->GetComponent<Label>()) label->SetText(SeasonCaption(season));
}

// Each icon carries its season and row in its id, so that a tap finds the reward.
void UI_ScrollTest::SetIconData(GameObject& icon, int, int realIndex) {
    const int season = ButtonHelper::IdOf(icon.parent());
    const Entity_SeasonEvent::Param* found = nullptr;
    // Matches the row's own index, not its position among the season's rows. If two rows share an
    // index, the later one wins, and UIOnMiniPopup searches the same way, so picture and popup
    // agree.
    for (const Entity_SeasonEvent::Param* row : RowsOf(season))
        if (row->index == realIndex) found = row;
    // An icon with no event row behind it is hidden, which also covers the spare icons left over
    // from a longer season.
    if (realIndex < 0 || !found) {
        icon.SetActive(false);
        return;
    }
    icon.SetActive(true);
    ButtonHelper* id = icon.GetComponent<ButtonHelper>();
    if (!id) id = icon.AddComponent<ButtonHelper>();
    // Season 3 with index 4 gives 30004, which the popup splits back into 30004 / 10000 = 3 and
    // 30004 % 10000 = 4. This holds only while every index stays from 0 to 9999.
    id->id = season * SeasonFactor + found->index;
    GameObject* picture = icon.TryGetChild(0);
    Sprite* sprite = picture ? picture->GetComponent<Sprite>() : nullptr;
    RewardTitles::Instance().SetRewardIcon(found->rewardType, found->rewardValue, sprite, nullptr, "", false);
}

void UI_ScrollTest::UIOnMiniPopup() {
    // All icons share this one handler, so the pressed button is the only way to tell which icon
    // was tapped.
    Button* pressed = Button::current();
    const int id = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    // A negative id names no icon, and it must not reach the division and remainder below.
    if (id < 0) return;
    const int season = id / SeasonFactor, index = id % SeasonFactor;
    const Entity_SeasonEvent::Param* found = nullptr;
    for (const Entity_SeasonEvent::Param* row : RowsOf(season))
        if (row->index == index) found = row;
    if (!found) return;
    RewardTitles& titles = RewardTitles::Instance();
    const RewardTitles::Icon icon = titles.GetRewardIcon(found->rewardType, found->rewardValue, false);
    const auto [title, info] = titles.GetRewardTitle(found->rewardType, found->rewardValue, false);
    const std::string number = icon.AmountText("x ");
    UI_Control::Instance().UIOn_MiniPopUP(icon.atlas, icon.sprite, title, info, number, 0, false);
}

} // namespace mb
