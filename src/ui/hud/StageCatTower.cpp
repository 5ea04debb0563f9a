/*
 * Runs the HUD's cat tower button: its lock and new mark, what a tap does, and the purchase of the
 * first floor. A tap gives a toast while the shop is not built, enters the tower once a floor is
 * owned, and otherwise asks for the price. A yes leads to ActivateTower, which charges, adds the
 * floor and refreshes the button behind a white cover. InitCatTower has to find the button first,
 * since CheckCatTowerEnter does nothing without it.
 */
#include "ui/hud/StageCatTower.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "flow/CachedWaits.h"
#include "flow/GameManager.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "stage/Spawn.h"
#include "state/DataManager.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

constexpr int FloorRow = 3, FirstFloor = 1;
constexpr const char* Highlight = "[c][cc9933]{0}[-][/c]";
constexpr const char* TowerScene = "cattower";

const Entity_TowerInfo::Param* FirstFloorRow() {
    for (const Entity_TowerInfo::Param* row : AssetManager::Instance().asset_TowerInfo.list)
        if (row->type == FloorRow && row->targetlayer == FirstFloor) return row;
    return nullptr;
}

bool ShopBuilt() {
    Spawn* stage = Spawn::Instance();
    // With no stage present the shop counts as not built, so the button shows its lock.
    return stage && stage->WorkRegistry::GetWork(StageCatTower::TowerShopWork);
}

bool HasFloor() {
    return !DataManager::Instance().mGameData.ltLayerData.empty();
}

} // namespace

void StageCatTower::InitCatTower() {
    GameObject* main = HudOf(*this).set_mainUI.TryGet();
    if (main) bt_catTower = main->Find("right/bt_catTower");
}

void StageCatTower::CheckCatTowerEnter() {
    GameObject* button = bt_catTower.TryGet();
    if (!button) return;
    const bool built = ShopBuilt();
    if (GameObject* lock = button->TryGetChild(Lock)) lock->SetActive(!built);
    // The mark shows only between building the shop and owning the first floor.
    if (GameObject* marks = button->TryGetChild(Marks))
        if (GameObject* fresh = marks->TryGetChild(0)) fresh->SetActive(built && !HasFloor());
}

void StageCatTower::UIOn_CatTower() {
    UI_Stage& hud = HudOf(*this);
    if (!ShopBuilt()) {
        const std::string kind = Format(Highlight, Localization::Get("tab_buildType3"));
        const std::string title = Localization::Get("title_build" + std::to_string(TowerShopWork));
        // The suffix is worked out from the bare title, because a Korean particle depends on how
        // the word ends and the highlighted text ends in colour tags.
        const std::string text = Format(Localization::Get("buildRequire"), kind, Format(Highlight, title),
                                        GameManager::Instance().KoreanSuffix(title));
        CommonPopupManager::Instance().StartPopup(ePopupType::TOAST, text);
        return;
    }
    if (HasFloor()) {
        UI_Control::Instance().UIOn_CatTower_EnterTower();
        return;
    }
    hud.ShowFullMoneyUI(true);
    const Entity_TowerInfo::Param* row = FirstFloorRow();
    if (!row || row->CostTypes().empty()) return;
    // Only the row's first cost is asked for and charged. The check above covers the types alone,
    // so a row must have a value for each type.
    const int type = row->CostTypes()[0], value = row->CostValues()[0];
    const std::string price = GameManager::Instance().GetMoneyCost(type, value);
    // The last argument false makes this a check only; the player may still decline, and
    // ActivateTower does the charging.
    if (!DataManager::Instance().ConsumeMoney(type, -value, false)) {
        GameExtensions::GetShortGoodsPopup(type, true, price);
        return;
    }
    CommonPopupManager::Request ask;
    ask.type = ePopupType::YESNO_PRICE;
    ask.infoTxt = Localization::Get("cattowerActivating");
    ask.txt1 = price;
    // Captures the price by value and looks the stage up again, since the answer comes after this
    // call has returned and the HUD may be gone by then.
    ask.yesCallback = [type, value] {
        if (UI_Stage* stage = UI_Stage::Instance()) stage->ActivateTower(type, value);
    };
    ask.noCallback = [] {
        if (UI_Stage* stage = UI_Stage::Instance()) stage->ShowFullMoneyUI(false);
    };
    // Both ways of declining undo the ShowFullMoneyUI(true) above; on a yes ActivateTower does it.
    ask.blackCallback = ask.noCallback;
    CommonPopupManager::Instance().StartPopup(std::move(ask));
}

void StageCatTower::GoInside() {
    GameManager::Instance().ShowRigidBg(true, Color::White(), true, nullptr, [] {
        GameManager& manager = GameManager::Instance();
        manager.EnterCatTower_Start();
        UI_Control::Delete();
        manager.MoveScene(TowerScene);
    });
}

void StageCatTower::ActivateTower(int costType, int costValue) {
    UI_Stage& hud = HudOf(*this);
    hud.ShowFullMoneyUI(false);
    // The price and the floor it buys are one change, saved together: a game closed while the
    // cover fades keeps both or neither.
    DataManager& dm = DataManager::Instance();
    // The balance may have changed since the question was put, so a failed charge ends here,
    // before a floor is added or any effect plays.
    if (!dm.ConsumeMoney(costType, -costValue, true)) return;
    dm.AddLayerData(FirstFloor);
    if (Camera* camera = Camera::main())
        if (GameObject* burst = camera->gameObject().TryGetChild(0)) {
            burst->SetActive(true);
            if (auto* particles = burst->GetComponent<ParticleSystem>()) particles->Play();
        }
    GameManager& manager = GameManager::Instance();
    manager.ShowRigidBg(true, Color::White(), true, nullptr, [] {
        // Runs after AddLayerData, so HasFloor is now true and the new mark goes off.
        if (UI_Stage* stage = UI_Stage::Instance()) stage->CheckCatTowerEnter();
        GameManager::Instance().ShowRigidBg(false, Color::White(), true, CachedWaits::Instance().wait5, [] {
            CommonPopupManager::Request done;
            done.type = ePopupType::CONFIRM;
            done.infoTxt = Localization::Get("cattowerActivated");
            done.txt1 = Localization::Get("okay");
            CommonPopupManager::Instance().StartPopup(std::move(done));
        });
    });
}

} // namespace mb
