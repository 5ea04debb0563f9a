// The stage's opening: the start camera, the credits of a new game and the studio logo.
#include "collections/Achievements.h"
#include "economy/StagePort.h"
#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "flow/AnalyticsEvents.h"
#include "flow/Control.h"
#include "flow/DravellEventHandler.h"
#include "flow/GameManager.h"
#include "foundation/Localization.h"
#include "foundation/UnbiasedTime.h"
#include "net/ServerManager.h"
#include "state/PlayerState.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

// Before the first page, each page in and on screen, the fade out and the gap after it.
constexpr float IntroLeadSeconds = 1, PageFadeInSpeed = 2, PageShownSeconds = 2, PageFadeOutSpeed = 1,
                PageGapSeconds = 1;
// The logo and the credits' last stretch together last at least this long.
constexpr double LogoAtLeastSeconds = 3;
constexpr float LogoHoldSeconds = 1;
// The first hint stands this far over the first place, over the pot: where the finished dish pops
// up, the look under the place's serving spot (the spot itself lies beside the pot, where cats
// bringing produce wait).
constexpr float GuideRaise = 1;
constexpr const char* SpotName = "spotObj";
constexpr const char* DishName = "look";

// An achievement record's running count.
constexpr size_t AchieveProgress = 1;

// The pot's hint is due until the first dish is sold.
bool AwaitsFirstSale() {
    const Achievements::Record& sold = Achievements::Instance().GetAchieveData(defAchieveIndex::SellFood);
    return sold.size() <= AchieveProgress || sold[AchieveProgress] == 0;
}

// Where the first hint points: over the pot, where the finished soup pops up, rather than between
// the cat and its pot.
Vec3 FirstHintPoint(const GameObject& place) {
    Vec3 at = place.position() + Vec3(0, GuideRaise, 0);
    const GameObject* spot = place.FindDeep(SpotName);
    const GameObject* dish = spot ? spot->Find(DishName) : nullptr;
    if (const GameObject* pot = dish ? dish : spot) {
        at.x = pot->position().x;
        at.z = pot->position().z;
    }
    return at;
}

// The credits belong to the opening, not to a screen: they step aside while a screen is open, rather
// than show a page dimmed behind it, and go on when the last one closes.
Routine HideCreditsUnderScreens(Ref<GameObject> credits) {
    while (GameObject* shown = credits.TryGet()) {
        shown->SetActive(UI_Control::Instance().GetOpenUICount() == 0);
        co_await WaitFrame{};
    }
}

// The logo, like the credits, steps aside while a screen is open, so that no screen's title lies
// over it; it comes back, wherever its fade stands, once the last screen closes.
void ShowLogoUnlessScreens() {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowLogo(UI_Control::Instance().GetOpenUICount() == 0);
}

} // namespace

bool Control::IsNewGame() {
    const GameData& data = PlayerState::Instance().mGameData;
    return data.ltWorkData.size() == 1 && data.ltFoodData.empty();
}

bool Control::PlaysOpening() {
    const GameManager& manager = GameManager::Instance();
    return IsNewGame() || (manager.GameStart() && !manager.EnterCatTower());
}

std::string Control::IntroPageText(int page) {
    switch (page) {
    case 1:
        return "[sub]PRODUCED  BY[/sub]\nORVET";
    case 2:
        return "[sub]PUBLISHED  BY[/sub]\nTAMBLO";
    default:
        return "[sub]DEVELOPED BY[/sub]\nORVET";
    }
}

void Control::EnableInput() {
    startControl = true;
    if (Camera* camera = MainCamera()) camera->orthographicSize = startCamSize;
}

Routine Control::StartCam(Ref<Control> control) {
    GameManager& manager = GameManager::Instance();
    const bool newGame = IsNewGame();
    control->RefreshForest();
    if (!newGame) {
        while (manager.IsMoveScene())
            co_await WaitFrame{};
        if (manager.EnterCatTower() || !manager.GameStart()) {
            UnbiasedTime::Instance().SessionStart();
            if (manager.EnterCatTower()) manager.EnterCatTower_End();
            control->EnableInput();
            UI_Stage* hud = UI_Stage::Instance();
            if (hud && hud->IsMainUIOff() && UI_Control::Instance().GetOpenUICount() == 0)
                hud->MainUIOff(false, false);
            co_return;
        }
        manager.ResumeGame();
    }
    if (UI_Stage* hud = UI_Stage::Instance()) hud->MainUIOff(true, false);
    if (DravellEventHandler* platform = DravellEventHandler::instance())
        platform->ShowDravellAccessButton_DelayHide(AccessButtonSeconds);

    RoutineHandle opening = newGame ? control->StartCoroutine(ShowIntro(control), "Control.ShowIntro")
                                    : control->StartCoroutine(ShowLogo(control), "Control.ShowLogo");
    const float zoomSpeed = newGame ? IntroZoomSpeed : LogoZoomSpeed;
    float size = StartZoomFrom;
    while (size != control->startCamSize) {
        size = math::MoveTowards(size, control->startCamSize, Time::deltaTime() * zoomSpeed);
        if (Camera* camera = control->MainCamera()) camera->orthographicSize = size;
        co_await WaitFrame{};
    }
    co_await opening;

    if (UI_Stage* hud = UI_Stage::Instance()) hud->MainUIOff(false, false);
    control->EnableInput();
    ServerManager::Instance();
}

Routine Control::ShowIntro(Ref<Control> control) {
    Ref<GameObject> credits = GameManager::Instance().ResourcesLoadGUI(IntroPath);
    std::vector<Ref<Panel>> pages;
    if (GameObject* loaded = credits.TryGet()) {
        for (int i = 0; i < loaded->childCount(); ++i) {
            GameObject& page = *loaded->GetChild(i);
            if (GameObject* first = page.TryGetChild(0))
                if (auto* label = first->GetComponent<Label>()) label->SetText(IntroPageText(i + 1));
            if (auto* panel = page.GetComponent<Panel>()) pages.emplace_back(panel);
        }
    }
    control->StartCoroutine(HideCreditsUnderScreens(credits), "Control.HideCreditsUnderScreens");
    co_await WaitSeconds{IntroLeadSeconds};
    for (const Ref<Panel>& page : pages)
        if (page) co_await IntroPage(page);
    // The credits go once the last page has faded away.
    while (GameObject* shown = credits.TryGet()) {
        bool fading = false;
        for (const auto& page : shown->Children())
            fading = fading || page->activeSelf();
        if (!fading) GameObject::Destroy(shown);
        co_await WaitFrame{};
    }

    const DateTime noted = UnbiasedTime::Instance().Now();
    co_await ShowLogo(control);
    const double passed = (UnbiasedTime::Instance().Now() - noted).TotalSeconds();
    if (passed < LogoAtLeastSeconds) co_await WaitSeconds{float(LogoAtLeastSeconds - passed)};

    std::shared_ptr<Work> first = StagePort::Current().GetWork(0);
    UI_Stage* hud = UI_Stage::Instance();
    if (hud && first && first->_place)
        hud->ShowMsgHud(Localization::Get(FirstGuideKey), FirstHintPoint(*first->_place), nullptr,
                        AwaitsFirstSale);
    while (PlayerState::Instance().mGameData.ltFoodData.empty())
        co_await WaitFrame{};
    AnalyticsEvents::Instance().AppsFlyerStartEvent();
}

Routine Control::IntroPage(Ref<Panel> page) {
    page->gameObject().SetActive(true);
    GuiHelpers& gui = GameManager::Instance();
    gui.FadeIn(*page, nullptr, nullptr, PageFadeInSpeed);
    co_await WaitSeconds{PageShownSeconds};
    if (Panel* shown = page.TryGet()) gui.FadeOut(*shown, nullptr, nullptr, PageFadeOutSpeed);
    co_await WaitSeconds{PageGapSeconds};
}

Routine Control::ShowLogo(Ref<Control>) {
    UI_Stage* hud = UI_Stage::Instance();
    Panel* logo = hud ? hud->ShowLogo(true) : nullptr;
    if (!logo) co_return;
    Ref<Panel> shown = logo;
    shown->alpha = 0;
    while (shown && shown->alpha < 1) {
        shown->alpha = math::MoveTowards(shown->alpha, 1, Time::deltaTime());
        ShowLogoUnlessScreens();
        co_await WaitFrame{};
    }
    for (float held = 0; shown && held < LogoHoldSeconds; held += Time::deltaTime()) {
        ShowLogoUnlessScreens();
        co_await WaitFrame{};
    }
    while (shown && shown->alpha > 0) {
        shown->alpha = math::MoveTowards(shown->alpha, 0, Time::deltaTime());
        ShowLogoUnlessScreens();
        co_await WaitFrame{};
    }
    if (UI_Stage* still = UI_Stage::Instance()) still->ShowLogo(false);
}

} // namespace mb
