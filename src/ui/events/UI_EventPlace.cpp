/*
 * Lets the player choose which owned event place a work shows. The chosen place is a number kept
 * in the work's _currentValue, with 0 for none, and SelectPlace writes it, saves it, passes the
 * work to the registry and redraws. Two stages can each hold a place, and SetWork finds the other
 * one so that the same place isn't put on both. Rows and presses both go by position in
 * GetEventPlaces, not by place number.
 */
#include "ui/events/UI_EventPlace.h"

#include "collections/GuestsAndItems.h"
#include "economy/StagePort.h"
#include "economy/Work.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Localization.h"
#include "stage/WorkRegistry.h"
#include "state/DataManager.h"
#include "ui/events/SeasonScreens.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/hud/UI_MainRoot.h"

namespace mb {
namespace {

const RegisterComponent<UI_EventPlace> registration("UI_EventPlace",
                                                    {{"OnStartUI", &UI_EventPlace::OnStartUI},
                                                     {"OnCloseUI", &UI_EventPlace::OnCloseUI},
                                                     {"SelectPlace", &UI_EventPlace::SelectPlace},
                                                     {"OnCloseButton", &UI_EventPlace::OnCloseButton}});

constexpr const char* Title = "EVENT FACILITIES";
constexpr int TitleHeight = 560;

// Gives 0 for a missing work, a work without data and a work with no place chosen, so callers need
// no null checks.
int PlaceOf(const std::shared_ptr<Work>& work) {
    return work && work->_data ? work->_data->_currentValue : 0;
}

} // namespace

void UI_Control::UIOn_EventPlace(std::shared_ptr<Work> _work) {
    Open(
        eGUISetID::EventPlace,
        [_work](GameObject& screen) {
            if (auto* chooser = screen.GetComponent<UI_EventPlace>()) chooser->SetWork(_work);
        },
        true);
}

void UI_EventPlace::Awake() {
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    for (GameObject* row : ListRows::CopyModel(*model, *list, slotCount))
        if (GameObject* button = row->Find("bt_choose")) {
            // The id is kept on bt_choose, while the press is taken by its child named button.
            button->AddComponent<ButtonHelper>();
            ListRows::OnClick(button->Find("button"), *this, &UI_EventPlace::SelectPlace);
        }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_EventPlace::SetItemData);
}

void UI_EventPlace::SetWork(std::shared_ptr<Work> work) {
    myWork = std::move(work);
    // Cleared first, since the screen may have been used for another work. It stays null for a
    // work that is neither of the two stages, and then no place counts as taken.
    otherWork = nullptr;
    if (!myWork) return;
    const int index = myWork->Index();
    if (index == FirstStage) otherWork = StagePort::Current().GetWork(SecondStage);
    if (index == SecondStage) otherWork = StagePort::Current().GetWork(FirstStage);
}

// With start true the HUD's title is brought up; SelectPlace passes false, so only the subtitle
// changes while the title stays. Without a work or a HUD, the window's own title is shown instead.
void UI_EventPlace::ShowUI(bool start) {
    const int owned = int(GuestsAndItems::Instance().GetEventPlaces().size());
    ScreenParts::Show(msg_noItem, owned == 0);
    if (UIWrapContent* list = wrapContent.TryGet()) {
        list->SetMaxIndex(owned);
        list->StartScroll(false, 0, false);
    }
    // One title at a time: the HUD's bar names the place once there is a place to name.
    UI_MainRoot* hud = UI_MainRoot::Instance();
    ScreenParts::Show(windowTitle, !myWork || !hud);
    if (!myWork || !hud) return;
    const int place = PlaceOf(myWork);
    // A work showing place 3 is titled by title_eventPlace3; one with no place falls back to its
    // own name, so index 108 gives title_build108.
    const std::string key =
        place > 0 ? Format("title_eventPlace{0}", place) : Format("title_build{0}", myWork->Index());
    if (start)
        hud->ShowTitleOn(Title, Localization::Get(key), TitleHeight, false);
    else
        hud->SetSubTitle(Localization::Get(key));
}

void UI_EventPlace::SetItemData(GameObject& row, int, int n) {
    const std::vector<int>& places = GuestsAndItems::Instance().GetEventPlaces();
    // A reused row beyond the owned places is hidden, and the line after this block shows it again
    // once it has a place.
    if (n < 0 || n >= int(places.size())) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    const int p = places[size_t(n)];
    if (auto* picture = ScreenParts::PartOf<Sprite>(row, "picture"))
        picture->SetSprite(Format("eventPlace{0}", p));
    if (auto* name = ScreenParts::PartOf<Label>(row, "name"))
        name->SetText(Localization::Get(Format("title_eventPlace{0}", p)));
    GameObject* button = row.Find("bt_choose");
    if (!button) return;
    if (auto* helper = button->GetComponent<ButtonHelper>()) helper->id = n;
    const char* face = "button_blue";
    const char* text = "build";
    Color outline = ViewColors::ActiveFontEffect;
    // The button's three states: red takes down the place this work shows, yellow marks one that
    // stands on the other stage, and blue is free to build. All three values are set on each fill,
    // so nothing stays from the row's earlier place.
    if (p == PlaceOf(myWork)) {
        face = "button_red";
        text = "unBuild";
        outline = ViewColors::RedFontEffect;
    } else if (otherWork && p == PlaceOf(otherWork)) {
        face = "button_yellow";
        text = "built";
        outline = ViewColors::SpecialAdsFont;
    }
    if (auto* sprite = ScreenParts::PartOf<Sprite>(*button, "button")) sprite->SetSprite(face);
    if (auto* label = ScreenParts::PartOf<Label>(*button, "button/txt")) {
        label->SetText(Localization::Get(text));
        label->outlineColor = outline;
    }
}

// A press toggles: with place 3 shown, choosing 3 sets 0 and choosing 4 replaces it with 4. A
// place on the other stage is refused, in step with its yellow button.
void UI_EventPlace::SelectPlace() {
    if (!myWork || !myWork->_data) return;
    Button* pressed = Button::current();
    const int n = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    const std::vector<int>& places = GuestsAndItems::Instance().GetEventPlaces();
    if (n < 0 || n >= int(places.size())) return;
    const int p = places[size_t(n)];
    if (otherWork && PlaceOf(otherWork) == p) return;
    // The new value has to be in the data before the save, the registry and the redraw, as the
    // redraw reads it back through PlaceOf.
    myWork->_data->_currentValue = PlaceOf(myWork) == p ? 0 : p;
    DataManager::Instance().SaveWorkData();
    if (WorkRegistry::Exists()) WorkRegistry::Instance().AddEventPlace(*myWork);
    ShowUI(false);
}

// Takes down the HUD title that ShowUI put up, which lies outside this screen and wouldn't close
// with it.
void UI_EventPlace::OnCloseUI() {
    if (UI_MainRoot* hud = UI_MainRoot::Instance()) hud->ShowTitleOff();
}

void UI_EventPlace::OnCloseButton() {
    SeasonScreens::CloseOwnScreen(gameObject());
}

} // namespace mb
