/*
 * Turns a tap on the butterfly into a travel point reward. ButterflyEvent opens the ad offer, and
 * either answer runs AfterReward, which pays, restarts the trip shop's timer if there is one and
 * clears canEvent. Further taps are then ignored until Init sets canEvent again and brings back
 * the looping particles.
 */
#include "stage/living/Butterfly.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defMoneyType.h"
#include "stage/WorkRegistry.h"
#include "stage/living/EventObject.h"
#include "stage/living/KittyPlay.h"
#include "state/DataManager.h"
#include "state/LocalSave.h"
#include "state/SaveKey.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {
const RegisterComponent<Butterfly> registration("Butterfly");
constexpr int TripShop = 401;
constexpr const char* RewardSprite = "icon_butterfly";

void ShowObject(const Ref<ParticleSystem>& particle, bool on) {
    if (ParticleSystem* system = particle.TryGet()) system->gameObject().SetActive(on);
}

} // namespace

void Butterfly::Awake() {
    EventObject* event = gameObject().AddComponent<EventObject>();
    event->SetClickEvent([self = Ref<Butterfly>(this)] {
        if (self) self->ButterflyEvent();
    });
}

void Butterfly::Init() {
    canEvent = true;
    ShowParticle(false);
}

void Butterfly::ShowParticle(bool end) {
    ShowObject(pt_Loop, !end);
    ShowObject(pt_End, end);
    // Played only after its object has been activated, since a particle system on an inactive
    // object doesn't run.
    if (end && pt_End) pt_End->Play();
}

bool Butterfly::IsLoop() const {
    return pt_Loop && pt_Loop->gameObject().activeSelf();
}

// Playing is tested as well because the end object stays active after its particles have run out.
bool Butterfly::IsEnd() const {
    return pt_End && pt_End->gameObject().activeSelf() && pt_End->IsPlaying();
}

void Butterfly::ButterflyEvent() {
    // canEvent is cleared only in AfterReward, so merely opening the offer doesn't use up the
    // butterfly.
    if (UI_Control::Instance().GetOpenUICount() > 0 || !canEvent) return;
    Ref<Butterfly> self(this);
    UI_Control::Instance().UIOn_MailAds(
        Localization::Get("msg_ads_reward"),
        NumberTexts::Instance().GetStringNumber(NormalReward, defMoneyType::TRAVEL_POINT),
        [self] {
            if (self) self->AfterReward(true);
        },
        [self] {
            if (self) self->AfterReward(false);
        },
        defMoneyType::TRAVEL_POINT);
}

void Butterfly::AfterReward(bool viewAds) {
    DataManager& dm = DataManager::Instance();
    // Caught during its lesson, the butterfly closes it.
    if (UI_Stage* hud = UI_Stage::Instance(); hud && hud->ActiveTutorialIndex() == TUTORIAL::Butterfly)
        LocalSave::SetBool(SaveKey::Guide_Butterfly, true);
    // A butterfly placed by hand, or after the trip shop was taken away, has no timer to restart.
    if (std::shared_ptr<Work> shop = WorkRegistry::Instance().FindWork(TripShop); shop && shop->_data) {
        // Makes the shop count from the moment of the catch; saved at once so that a restart
        // doesn't bring back the old time.
        shop->_data->_lastTargetTime = UnbiasedTime::Instance().Now();
        dm.SaveWorkData();
    }
    // viewAds picks the doubled sum; the offer itself quoted NormalReward.
    const int amount = viewAds ? DoubledReward : NormalReward;
    dm.AddTravelPoint(amount, true);
    CommonPopupManager::Request request;
    request.type = ePopupType::SHOWITEM_MINI;
    request.etc1 = RewardSprite;
    request.txt1 = std::to_string(amount);
    CommonPopupManager::Instance().StartPopup(std::move(request));
    KittyPlay::KittyGotoButterfly();
    canEvent = false;
}

} // namespace mb
