/*
 * Shows the jar and its sample cat when there is something to collect, opens the genie's bubble on
 * a tap and pays the income out. SetDefaultCatPosition decides whether the jar appears and starts
 * the routine that places the cat; ShowJini fills the bubble from SideIncomes. Payment runs from
 * GetJiniIncome through RewardAds_Jini to CloseJini. All of them work on set_jar, whose second
 * child is the bubble, and do nothing to a holder that is missing.
 */
#include "ui/hud/StageJar.h"
#include "ui/cats/RoomView.h"

#include "cats/SampleBodies.h"
#include "economy/Currencies.h"
#include "economy/FlowPort.h"
#include "economy/FoodMarket.h"
#include "economy/Production.h"
#include "economy/SideIncomes.h"
#include "economy/StagePort.h"
#include "economy/WorkTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/BALANCE.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/Singleton.h"
#include "foundation/defMoneyType.h"
#include "ui/hud/PlayPointPrice.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

constexpr int FoodTypes = 3;
constexpr int GoldWord = 1;

// Gives null for a missing child or one with no label, so callers simply skip that text.
Label* LabelAt(GameObject& parent, int child) {
    GameObject* at = parent.TryGetChild(child);
    return at ? at->GetComponentInChildren<Label>(true) : nullptr;
}

} // namespace

GameObject* StageJar::Bubble() const {
    GameObject* jar = set_jar.TryGet();
    return jar ? jar->TryGetChild(Genie) : nullptr;
}

// Asks for activity in the hierarchy, so a jar under a hidden parent counts as not shown.
bool StageJar::IsJarShown() const {
    GameObject* jar = set_jar.TryGet();
    return jar && jar->activeInHierarchy();
}

bool StageJar::IsJiniShown() const {
    GameObject* bubble = Bubble();
    return bubble && bubble->activeInHierarchy();
}

void StageJar::CheckJar() {
    if (!HudOf(*this).IsMainUIOff()) SetDefaultCatPosition(true);
}

void StageJar::SetDefaultCatPosition(bool show) {
    GameObject* jar = set_jar.TryGet();
    if (!jar) return;
    // While the focus view shows the screen cat in its room, the jar's cat waits for it.
    if (const RoomView* room = RoomView::Current(); room && room->ShowsCat()) return;
    // Jar and cat are put away before the conditions are checked, so each early return below
    // leaves both hidden.
    jar->SetActive(false);
    if (SampleBodies::Exists()) SampleBodies::Instance().Park();
    UI_Stage& hud = HudOf(*this);
    if (hud.IsOfflineGoldShown() || !PlayPointPrice::Affordable()) return;
    std::shared_ptr<WorkData> record = Production::Instance().GetWorkData(WorkIndex::Jar);
    if (!record || record->_currentValue <= 0) return;
    jar->SetActive(true);
    // The bubble starts closed whenever the jar is shown again, so an open one does not outlast a
    // refresh.
    if (GameObject* bubble = Bubble()) bubble->SetActive(false);
    hud.StartCoroutine(SetJarSampleCatPosition_Coroutine(Ref<UI_Stage>(&hud), show));
}

Routine StageJar::SetJarSampleCatPosition_Coroutine(Ref<UI_Stage> hud, bool show) {
    // During this frame the HUD can go or the jar can be hidden again, which is why the routine
    // holds a Ref and checks everything anew afterwards.
    co_await WaitFrame{};
    if (!hud || !hud->IsJarShown() || !SampleBodies::Exists()) co_return;
    GameObject* jar = hud->set_jar.TryGet();
    // The cat is placed in the space of the jar's parent, where the jar's local position holds: a
    // jar at (100, 200, 0) puts it at (230, 140, 100).
    if (GameObject* group = jar ? jar->parent() : nullptr)
        SampleBodies::Instance().StandOn(*group, jar->localPosition() + JarCatOffset, show);
}

std::string StageJar::DishLines(float factor) {
    std::string lines;
    for (int type = 0; type < FoodTypes; ++type) {
        std::shared_ptr<Work> cook = StagePort::Current().GetWork(FoodMarket::FoodToWork(type));
        // A dish whose cook is not placed gets no line, and a completion time of zero or less is
        // skipped before it could divide. With a factor of 300 and a time of 30, the line shows
        // 10.
        if (!cook || !cook->_asset || cook->_asset->completeTime <= 0) continue;
        const int dishes = math::ToInt(factor / float(cook->_asset->completeTime));
        lines += "[sup]\n" + Localization::Get("foodType" + std::to_string(type)) + " x [/sup]" +
                 std::to_string(dishes);
    }
    return lines;
}

void StageJar::ShowJini() {
    GameObject* bubble = Bubble();
    if (!bubble) return;
    UI_Stage& hud = HudOf(*this);
    bubble->SetActive(true);
    if (GameObject* msgHud = hud.set_msgHud.TryGet()) msgHud->SetActive(false);
    const SideIncomes::JiniIncome income = SideIncomes::Instance().CheckJiniIncome();
    GameObject* body = bubble->TryGetChild(0);
    if (!body) return;
    if (Label* gold = LabelAt(*body, GenieGold))
        gold->SetText(NumberTexts::Instance().GetStringNumber(income.gold, GoldWord));
    if (Label* dishes = LabelAt(*body, GenieDishes)) dishes->SetText(DishLines(income.factor));
    if (GameObject* pay = body->TryGetChild(GeniePay)) {
        // Affordability only changes the looks here; the payment itself is decided by Pay in
        // GetJiniIncome.
        const bool affordable = PlayPointPrice::Affordable();
        if (GameObject* back = pay->TryGetChild(PayBack))
            if (auto* sprite = back->GetComponent<Sprite>())
                sprite->SetSprite(affordable ? "button_green" : "button_gray");
        if (Label* title = LabelAt(*pay, PayTitle))
            title->outlineColor = affordable ? PlayPointPrice::AdsFont : PlayPointPrice::DisableFontEffect;
        if (Label* price = LabelAt(*pay, PayPrice)) {
            price->SetText(PlayPointPrice::Text());
            price->SetColor(affordable ? PlayPointPrice::White : PlayPointPrice::DisableFontEffect);
            price->outlineColor = affordable ? PlayPointPrice::AdsFont : PlayPointPrice::White;
            price->gameObject().SetActive(true);
        }
        if (GameObject* spare = pay->TryGetChild(PaySpare)) spare->SetActive(false);
    }
    hud.ShowSubMenuOff(false);
    hud.CheckTutorialAll();
}

void StageJar::GetJiniIncome() {
    // When the payment does not go through, nothing is handed out and the bubble stays open.
    if (!PlayPointPrice::Pay()) return;
    RewardAds_Jini();
}

void StageJar::RewardAds_Jini() {
    SideIncomes::Instance().GetJiniIncome();
    if (GameObject* bubble = Bubble())
        HudOf(*this).ShowMoneyParticle(bubble->position(), defMoneyType::GOLD, false, BurstRate);
    // The bubble must close before the jar is hidden. It is the jar's child, so under a hidden jar
    // CloseJini would find it inactive and return early, leaving the tutorial step unfinished and
    // the bubble's own switch on.
    CloseJini();
    if (GameObject* jar = set_jar.TryGet()) jar->SetActive(false);
    if (SampleBodies::Exists()) SampleBodies::Instance().Park();
    FlowPort::Current().AdsWatchedEvent(JarAdsNumber);
}

// Returns true only when an open bubble was closed, so a caller can tell whether the call had an
// effect.
bool StageJar::CloseJini() {
    GameObject* bubble = Bubble();
    if (!bubble || !bubble->activeInHierarchy()) return false;
    UI_Stage& hud = HudOf(*this);
    if (hud.CheckTutorial(TUTORIAL::Jar)) hud.FinishTutorial(TUTORIAL::Jar);
    bubble->SetActive(false);
    hud.CheckTutorialAll();
    return true;
}

} // namespace mb
