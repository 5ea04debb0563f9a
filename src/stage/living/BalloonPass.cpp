/*
 * Creates the balloon once, hidden, then shows it and touches it automatically at a steady
 * interval for players who own PirateMonkey. The touching coroutine runs on the Spawn stage, and
 * its handle is kept here so that a new start replaces the old run.
 */
#include "stage/living/BalloonPass.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "foundation/BALANCE.h"
#include "foundation/ResourceManager.h"
#include "foundation/Singleton.h"
#include "foundation/defShopIndex.h"
#include "stage/Spawn.h"
#include "stage/living/Balloon_Root.h"
#include "stage/living/EventObject.h"
#include "stage/living/Neighbours.h"
#include "state/DataManager.h"
#include "ui/hud/UI_Stage.h"

namespace mb {

void BalloonPass::MakeBalloon() {
    if (balloon) return;
    balloon = Ref<GameObject>(Templates::Instantiate(ResourceManager::Instance().balloon));
    if (balloon) balloon->SetActive(false);
}

Balloon_Root* BalloonPass::BalloonScript() const {
    return balloon ? balloon->GetComponent<Balloon_Root>() : nullptr;
}

void BalloonPass::ShowBalloon(bool super) {
    Balloon_Root* script = BalloonScript();
    // A balloon already on show is left alone, and its touch timer is not restarted.
    if (!script || balloon->activeSelf()) return;
    script->ShowBalloon(super);
    // Once the balloon was touched, showing it again closes the balloon lesson.
    if (UI_Stage* hud = UI_Stage::Instance()) hud->CheckTutorial(TUTORIAL::Balloon);
    // Must follow the showing, since it returns at once while the balloon is inactive.
    Start_Auto_Balloon();
}

void BalloonPass::Start_Auto_Balloon() {
    Spawn* stage = Spawn::Instance();
    if (!stage || !balloon || !balloon->activeSelf()) return;
    stage->StopCoroutine(_balloonCoroutine);
    _balloonCoroutine = {};
    if (!DataManager::Instance().IsAlreadyPurchase(defShopIndex::PirateMonkey)) return;
    Neighbours::Instance().DiscoveredOn();
    _balloonCoroutine = stage->StartCoroutine(Auto_Balloon_Touch(), "Auto_Balloon_Touch");
}

Routine BalloonPass::Auto_Balloon_Touch() {
    BalloonPass& self = Instance();
    // A negative term means not yet worked out. A BALLOONTOUCH of 4 splits the duration into five
    // terms, so four touches fall before its end; the added 1 also avoids dividing by zero.
    if (self._autoTouchTerm < 0)
        self._autoTouchTerm = Balloon_AutoDuration / float(Singleton<BALANCE>::Instance().BALLOONTOUCH + 1);
    Ref<GameObject> balloon = self.balloon;
    Ref<EventObject> event(balloon ? balloon->GetComponent<EventObject>() : nullptr);
    if (!event) co_return;
    const WaitSeconds term{self._autoTouchTerm};
    co_await term;
    while (true) {
        // Checked after every wait, so once the balloon is hidden or gone the next tick ends the
        // run and clears the handle.
        if (!balloon || !balloon->activeSelf() || !event) {
            Neighbours::Instance().DiscoveredOff();
            Instance()._balloonCoroutine = {};
            co_return;
        }
        event->OnAutoEvent();
        co_await term;
    }
}

void BalloonPass::EquipBalloonSkin(int kind) {
    DataManager::Instance().SetEquipBalloonSkin(kind);
    // Only a visible balloon is updated at once; for a hidden one just the choice is stored here.
    if (Balloon_Root* script = BalloonScript(); script && balloon->activeSelf()) script->SetBalloonObject();
}

} // namespace mb
