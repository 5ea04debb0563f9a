/*
 * Runs the timed parts of the stage HUD: the double-speed offer with its countdown, the clock
 * faces of the works and the pooled icons over world points. A paid offer stores its seconds in
 * Production and starts a routine that lowers them, while doubleSpeed_ing tells the offer and the
 * clock faces that the boost is on. The routines are static and look the HUD up again after a
 * wait. Each energy icon goes by an id, which its tap and its timeout both hand to Collect.
 * InitWorldIconPools has to run before pooled icons can show.
 */
#include "ui/hud/StageSpeedUp.h"

#include "economy/Currencies.h"
#include "economy/FlowPort.h"
#include "economy/Production.h"
#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/BALANCE.h"
#include "foundation/Constants.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/Singleton.h"
#include "foundation/TimeTexts.h"
#include "foundation/TimedActions.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defMoneyType.h"
#include "state/PlayerState.h"
#include "ui/hud/MoveTargetPos.h"
#include "ui/hud/PlayPointPrice.h"
#include "ui/hud/UIFollowTarget.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>
#include <tuple>

namespace mb {
namespace {

// The offer's face, in its child order.
enum OfferChild { OfferTitle = 0, OfferSpare = 1, OfferPrice = 2, OfferBack = 3 };
constexpr int DoubleSpeedAdsNumber = 3;
constexpr int EnergyWord = 2;
// Where the world-following icons are made: under the HUD's bars.
constexpr const char* WorldIconsHolder = "set_worldIcons";
// The label colours of an offer the player can or cannot pay for.

Label* LabelOn(GameObject* object) {
    return object ? object->GetComponentInChildren<Label>(true) : nullptr;
}

// The offer's parts hang under its first child, so the OfferChild numbers count from that face and
// not from the offer itself.
GameObject* OfferFace(const Ref<GameObject>& offer) {
    GameObject* at = offer.TryGet();
    return at ? at->TryGetChild(0) : nullptr;
}

} // namespace

// Slides the offer in while ltFoodData has at most 2 entries, ltWorkData has at least 4 and no
// boost runs. With 3 food entries, or with 3 works, it slides out and its price and colours stay
// as they were.
void StageSpeedUp::CheckDoubleSpeedUI() {
    GameObject* offer = set_dbSpeedBt.TryGet();
    if (!offer) return;
    auto* slide = offer->GetComponent<MoveTargetPos>();
    const GameData& data = PlayerState::Instance().mGameData;
    if (data.ltFoodData.size() > size_t(OfferMaxFood) || data.ltWorkData.size() < size_t(OfferMinWorks) ||
        doubleSpeed_ing) {
        if (slide) slide->MoveOn(false);
        return;
    }
    offer->SetActive(true);
    if (slide) slide->MoveOn(true);
    GameObject* face = OfferFace(set_dbSpeedBt);
    if (!face) return;
    Label* price = LabelOn(face->TryGetChild(OfferPrice));
    if (price) price->SetText(PlayPointPrice::Text());
    // This picks the colours alone. The tap is not blocked here; whether it goes through is
    // decided by Pay in OnClickDoubleSpeed.
    const bool affordable = PlayPointPrice::Affordable();
    if (GameObject* back = face->TryGetChild(OfferBack))
        if (auto* sprite = back->GetComponent<Sprite>())
            sprite->SetSprite(affordable ? "button_green" : "button_gray");
    if (Label* title = LabelOn(face->TryGetChild(OfferTitle)))
        title->outlineColor = affordable ? PlayPointPrice::AdsFont : PlayPointPrice::DisableFontEffect;
    if (price) {
        price->SetColor(PlayPointPrice::White);
        price->outlineColor = affordable ? PlayPointPrice::AdsFont : PlayPointPrice::DisableFontEffect;
        price->gameObject().SetActive(true);
    }
    if (GameObject* spare = face->TryGetChild(OfferSpare)) spare->SetActive(false);
}

// The check for a running boost comes before Pay, so a tap during the boost costs nothing.
void StageSpeedUp::OnClickDoubleSpeed() {
    if (doubleSpeed_ing) return;
    if (!PlayPointPrice::Pay()) return;
    RewardAds_DoubleSpeed();
}

void StageSpeedUp::RewardAds_DoubleSpeed() {
    // The time is stored before the routine starts, because the routine reads it on its first pass
    // and would announce the end at once if it found 0.
    Production::Instance().SetDoubleSpeedTime(DEFINE::DoubleSpeedTime);
    ShowSpeedUpButton(false);
    // A countdown still running is stopped first; two together would each take off a second, and
    // the time would run out twice as fast.
    HudOf(*this).StopCoroutine(coDoubleSpeed);
    coDoubleSpeed = HudOf(*this).StartCoroutine(TimeFlow_DoubleSpeed(true), "UI_Stage.TimeFlow_DoubleSpeed");
    FlowPort::Current().AdsWatchedEvent(DoubleSpeedAdsNumber);
}

// Shows the remainder, stores one less and waits a second. From 3 it shows 3, 2 and 1, and the
// pass that reads 0 announces the end. The count lives in Production and not in the routine, which
// is what lets RefreshUI pick it up again with showMsg false.
Routine StageSpeedUp::TimeFlow_DoubleSpeed(bool showMsg) {
    UI_Stage& first = *UI_Stage::Instance();
    first.SetActiveSpeedUpButton(true);
    if (showMsg) first.ShowMsg(Localization::Get("msg_doubleSpeedStart"), true, -1);
    while (true) {
        // Taken anew on each pass, so no pass works with a HUD reference from before the wait.
        UI_Stage& hud = *UI_Stage::Instance();
        const int t = Production::Instance().GetRemainDoubleSpeedTime();
        // Bought for good while the clock ran: the speed stays, with no clock to show.
        if (t == DEFINE::InfinityDoubleTime) {
            hud.EnterPermanentSpeed();
            co_return;
        }
        if (t < 1) {
            hud.ShowMsg(Localization::Get("msg_doubleSpeedEnd"), false, -1);
            // This clears doubleSpeed_ing and has to come before CheckDoubleSpeedUI, which keeps
            // the offer away while the flag is set.
            hud.SetActiveSpeedUpButton(false);
            hud.CheckDoubleSpeedUI();
            co_return;
        }
        if (Label* left = LabelOn(hud.set_dbSpeedEf.TryGet() ? hud.set_dbSpeedEf->TryGetChild(0) : nullptr))
            left->SetText(TimeTexts::Instance().GetTimeString2(t));
        Production::Instance().SetDoubleSpeedTime(t - 1);
        co_await WaitSeconds{1};
    }
}

void StageSpeedUp::RefreshUI() {
    const int t = Production::Instance().GetRemainDoubleSpeedTime();
    if (t < 1) {
        CheckDoubleSpeedUI();
        return;
    }
    // The boost is already on display. Going on would start a second countdown beside the first,
    // or enter the permanent state again with its message.
    if (doubleSpeed_ing) return;
    ShowSpeedUpButton(false);
    if (t != DEFINE::InfinityDoubleTime) {
        coDoubleSpeed =
            HudOf(*this).StartCoroutine(TimeFlow_DoubleSpeed(false), "UI_Stage.TimeFlow_DoubleSpeed");
        return;
    }
    EnterPermanentSpeed();
}

void StageSpeedUp::EnterPermanentSpeed() {
    SetActiveSpeedUpButton(true);
    GameObject* indicator = set_dbSpeedEf.TryGet();
    if (GameObject* left = indicator ? indicator->TryGetChild(0) : nullptr) {
        left->SetActive(false);
        if (GameObject* mark = left->TryGetChild(0)) {
            Vec3 at = mark->localPosition();
            mark->SetLocalPosition({at.x + PermanentShift, at.y, at.z});
        }
    }
    HudOf(*this).ShowMsg(Localization::Get("alwaysDbSpeed"), true, -1);
}

// The flag and the indicator change together, but the flag is set even without an indicator, since
// the offer, the clock faces and IsDoubleSpeed go by it.
void StageSpeedUp::SetActiveSpeedUpButton(bool active) {
    doubleSpeed_ing = active;
    if (GameObject* indicator = set_dbSpeedEf.TryGet()) indicator->SetActive(active);
}

void StageSpeedUp::ShowSpeedUpButton(bool show) {
    if (GameObject* offer = set_dbSpeedBt.TryGet())
        if (auto* slide = offer->GetComponent<MoveTargetPos>()) slide->MoveOn(show);
}

// The routine gets a weak pointer, so a clock face does not keep a removed work alive; the routine
// ends at its next step once the work is gone.
void StageSpeedUp::SetWorkTimeUI(Work& work) {
    HudOf(*this).StartCoroutine(WorkTimer(work.weak_from_this()), "UI_Stage.WorkTimer");
}

// The face waits on frame 0 for the gap, then runs through the frames over the rest of the cycle.
int StageSpeedUp::TimerFrame(double elapsed, double cycle) {
    // With a cycle of 34 seconds and 18 elapsed, the share is (18 - 2) / (34 - 2) = 0.5, which
    // gives frame 32. During the first 2 seconds of such a cycle the share would be negative, and
    // max holds it at 0.
    const double share = std::max((elapsed - TimerGap) / (cycle - TimerGap), 0.0);
    return math::ToInt(share * TimerTex_Matrix);
}

// A frame counted past the last lies below the sheet; the sheet repeats, so it shows the first
// frames again until the place starts its next dish.
Vec2 StageSpeedUp::TimerOffset(int frame) {
    // Frame 10 is column 2 of row 1, so its offset is 0.25 across and 0.875 - 0.125 = 0.75 up.
    // Frame 64 gives 0 and -0.125, which on a repeating sheet is the top row again.
    return {float(frame % TimerTex_Column) * TimerTex_Width,
            TimerTex_HeightPos - float(frame / TimerTex_Column) * TimerTex_Height};
}

// Every shown timer of the place shows the frame of the dish's progress, each on its own material.
Routine StageSpeedUp::WorkTimer(std::weak_ptr<Work> weak) {
    // The faces are gathered once, from enabled renderers whose names begin with "timer". A face
    // that is enabled later is not driven by this run, and a place without a face ends the routine
    // at once.
    std::vector<Ref<MeshRenderer>> faces;
    if (std::shared_ptr<Work> work = weak.lock())
        if (GameObject* place = work->_place.TryGet())
            for (MeshRenderer* renderer : place->GetComponentsInChildren<MeshRenderer>(false))
                if (renderer->enabled() && renderer->gameObject().GetName().rfind("timer", 0) == 0) {
                    // Its own copy of the shared face, made once here.
                    renderer->material();
                    faces.push_back(renderer);
                }
    if (faces.empty()) co_return;
    // No frame is negative for a cycle longer than the gap, so -1 makes the first pass write an
    // offset.
    int lastFrame = -1;
    static const WaitSeconds step{TimerStep};
    while (true) {
        std::shared_ptr<Work> work = weak.lock();
        if (!work || !work->_place || !work->_asset || !work->_data) co_return;
        double cycle = work->_asset->completeTime;
        // The boost is asked for on each step, so switching it on or off in the middle of a dish
        // changes the clock at the next step.
        if (UI_Stage* hud = UI_Stage::Instance(); hud && hud->doubleSpeed_ing)
            cycle *= Singleton<BALANCE>::Instance().DoubleSpeedFactor;
        if (cycle == 0) co_return;
        const double elapsed = (UnbiasedTime::Instance().Now() - work->_data->_lastTargetTime).TotalSeconds();
        const int frame = TimerFrame(elapsed, cycle);
        // Several steps usually fall on one frame, and the materials are touched only when it
        // changes. A 66-second cycle spends (66 - 2) / 64 = 1 second on a frame, about ten steps.
        if (frame != lastFrame) {
            for (Ref<MeshRenderer>& face : faces)
                if (MeshRenderer* shown = face.TryGet())
                    shown->material().SetTextureOffset(TimerOffset(frame));
            lastFrame = frame;
        }
        // Locals of a coroutine live on across co_await, so without this reset the strong pointer
        // would keep the work alive during the wait.
        work.reset();
        co_await step;
    }
}

// Without the world icon group the holder goes directly under the HUD. It takes the HUD's layer
// either way.
GameObject* StageSpeedUp::NewWorldHolder(const char* name) {
    GameObject& hud = HudOf(*this).gameObject();
    GameObject* icons = hud.Find(WorldIconsHolder);
    GameObject* holder = GameObject::Create(name, icons ? icons : &hud);
    holder->SetLayer(hud.layer());
    return holder;
}

// An original that the layout lacks leaves its pool empty, and the methods that use a pool allow
// for that. Calling this again would replace the pools, along with their record of the icons in
// use.
void StageSpeedUp::InitWorldIconPools() {
    const std::tuple<Ref<GameObject>*, std::optional<Pool>*, const char*> pools[] = {
        {&energy_og, &pool_energy, "pool_energy"},
        {&hud_og, &pool_hud, "pool_hud"},
        {&addCat_og, &pool_addCat, "pool_addCat"}};
    for (auto [og, pool, name] : pools)
        if (GameObject* icon = og->TryGet()) pool->emplace(*icon, NewWorldHolder(name));
}

void StageSpeedUp::ShowWorldIcons(bool on) {
    for (std::optional<Pool>* pool : {&pool_energy, &pool_hud, &pool_addCat})
        if (*pool) (*pool)->ParentActive(on);
}

void StageSpeedUp::ShowEnergyIcon(Vec3 pos, BigNumber number, std::function<void()> collect) {
    GameObject* icon = pool_energy ? pool_energy->GetTransFromCache() : nullptr;
    if (!icon) return;
    if (auto* follow = icon->GetComponent<UIFollowTarget>()) follow->SetTargetPos(pos);
    // The tap and the timeout keep this id because nothing else stays fixed: erasing shifts the
    // entries of the vector, and a pooled object may soon serve another energy icon.
    const int id = nextEnergyId++;
    energyIcons.push_back({id, {icon, pos, number, std::move(collect)}});
    if (auto* button = icon->GetComponentInChildren<Button>(true)) {
        // A pooled icon may still carry the handler of its last use, so the old one goes before
        // the new one is added.
        button->onClick.Clear();
        button->onClick.Add([id] {
            if (UI_Stage* hud = UI_Stage::Instance()) hud->Collect(id);
        });
    }
    HudOf(*this).StartCoroutine(DisappearEnergy(id), "UI_Stage.DisappearEnergy");
}

// Adds up frame time and collects the icon once 5 seconds are reached. It looks for its entry on
// every frame, so after a tap or CollectPendingEnergy it finds none and ends without paying again.
Routine StageSpeedUp::DisappearEnergy(int id) {
    float timer = 0;
    while (true) {
        UI_Stage* hud = UI_Stage::Instance();
        if (!hud) co_return;
        auto& icons = hud->energyIcons;
        if (std::none_of(icons.begin(), icons.end(), [id](const auto& entry) { return entry.first == id; }))
            co_return;
        if (timer >= EnergyIconSeconds) {
            hud->Collect(id);
            co_return;
        }
        timer += Time::deltaTime();
        co_await WaitFrame{};
    }
}

// Each icon pays once: it leaves the waiting list before its grant runs.
void StageSpeedUp::Collect(int id) {
    auto at = std::find_if(energyIcons.begin(), energyIcons.end(),
                           [id](const auto& entry) { return entry.first == id; });
    if (at == energyIcons.end()) return;
    // Moved into a local because erase destroys the entry, while its grant, position and number
    // are still needed. The grant may then add new icons to the vector without touching this one.
    EnergyIcon icon = std::move(at->second);
    energyIcons.erase(at);
    if (icon.collect) icon.collect();
    if (pool_energy) pool_energy->ReturnCache(icon.icon.TryGet());
    ShowEnergyAmount(icon.pos, icon.number);
}

// This is display only: the grant has run by now, so a missing text object costs the player
// nothing.
void StageSpeedUp::ShowEnergyAmount(Vec3 pos, const BigNumber& number) {
    GameObject* text = pool_hud ? pool_hud->GetTransFromCache() : nullptr;
    if (!text) return;
    // Hidden while its position and words are replaced, since a pooled text can still hold those
    // of its last use.
    text->SetActive(false);
    if (auto* follow = text->GetComponent<UIFollowTarget>()) follow->SetTargetPos(pos);
    if (Label* label = LabelOn(text))
        label->SetText(NumberTexts::Instance().GetStringNumber(number, EnergyWord));
    // Static because its address goes to the timed action, which may read it after this method has
    // returned.
    static const WaitSeconds shown{EnergyTextSeconds};
    Ref<GameObject> ref = text;
    TimedActions::Instance().ActiveGameObjectDuration(ref, &shown, nullptr, [ref] {
        if (UI_Stage* hud = UI_Stage::Instance(); hud && hud->pool_hud)
            hud->pool_hud->ReturnCache(ref.TryGet());
    });
}

void StageSpeedUp::CollectPendingEnergy() {
    // The front entry is read anew on each pass, because Collect erases it and its grant may
    // change the list; an iterator kept across the call could be left dangling.
    while (!energyIcons.empty())
        Collect(energyIcons.front().first);
}

// The object's name is the link between icon and work: the icon of the work with _id 12 is named
// "12". Inactive copies do not count, even if they bear the name.
GameObject* StageSpeedUp::AddUnitIconOf(const Work& work) const {
    if (!work._data || !pool_addCat) return nullptr;
    const std::string name = std::to_string(work._data->_id);
    for (const Ref<GameObject>& icon : pool_addCat->trans_active)
        if (GameObject* object = icon.TryGet(); object && object->activeSelf() && object->GetName() == name)
            return object;
    return nullptr;
}

GameObject* StageSpeedUp::FirstAddUnitIcon() const {
    if (!pool_addCat) return nullptr;
    for (const Ref<GameObject>& icon : pool_addCat->trans_active)
        if (GameObject* object = icon.TryGet(); object && object->activeSelf()) return object;
    return nullptr;
}

// Safe to repeat for the same work: an icon already showing for it is moved and no second one is
// taken from the pool.
void StageSpeedUp::ShowAddUnitIcon(Work& work) {
    if (!work._data) return;
    GameObject* icon = AddUnitIconOf(work);
    if (!icon) {
        icon = pool_addCat ? pool_addCat->GetTransFromCache() : nullptr;
        if (!icon) return;
        // The name has to be set before UpdateAddUnitIcon, which finds the icon by it.
        icon->SetName(std::to_string(work._data->_id));
    }
    UpdateAddUnitIcon(work);
}

void StageSpeedUp::UpdateAddUnitIcon(Work& work) {
    GameObject* icon = AddUnitIconOf(work);
    GameObject* place = work._place.TryGet();
    if (!icon || !place) return;
    // The icon gets the place's position as it is now and not the place itself, so a moved place
    // needs another call.
    if (auto* follow = icon->GetComponent<UIFollowTarget>()) follow->SetTargetPos(place->position());
}

void StageSpeedUp::RemoveAddUnitIcon(Work& work) {
    GameObject* icon = AddUnitIconOf(work);
    // A found icon means the pool exists, since AddUnitIconOf returns null without one.
    if (icon) pool_addCat->ReturnCache(icon);
}

} // namespace mb
