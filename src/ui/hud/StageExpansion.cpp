/*
 * Decides what the build button does and carries a forest growth through its steps. On a full
 * field the popup's yes starts ExtendForest, which plays the camera's effect and raises a white
 * cover; the cover's callback then runs GrowForest. GrowForest counts on that cover, since the old
 * trees go before the new ones stand.
 */
#include "ui/hud/StageExpansion.h"

#include "economy/ForestSize.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "flow/CachedWaits.h"
#include "foundation/Localization.h"
#include "stage/Spawn.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/hud/UI_Stage.h"

namespace mb {

void StageExpansion::UIOn_Build() {
    ForestSize& forest = ForestSize::Instance();
    if (forest.existEmptyField) {
        HudOf(*this).OpenBuild();
        return;
    }
    CommonPopupManager::Request offer;
    offer.type = ePopupType::CONFIRM;
    offer.txt1 = Localization::Get("okay");
    // The answer picks the text and whether yes does anything; the rebuilding waits for
    // GrowForest.
    if (forest.IncreaseMapSize(true)) {
        offer.infoTxt = Localization::Get("msg_extend");
        offer.yesCallback = [] {
            if (UI_Stage* hud = UI_Stage::Instance()) hud->ExtendForest();
        };
    } else {
        offer.infoTxt = Localization::Get("msg_maxextend");
    }
    CommonPopupManager::Instance().StartPopup(std::move(offer));
}

void StageExpansion::ExtendForest() {
    if (Camera* camera = Camera::main())
        if (GameObject* effect = camera->gameObject().TryGetChild(0)) {
            effect->SetActive(true);
            if (auto* particles = effect->GetComponent<ParticleSystem>()) particles->Play();
        }
    // The ground changes behind a white cover, which fades out half a second after.
    Ref<UI_Stage> owner = &HudOf(*this);
    GuiHelpers::Instance().ShowRigidBg(true, Color::White(), true, nullptr, [owner] {
        if (UI_Stage* hud = owner.TryGet()) hud->GrowForest();
    });
}

void StageExpansion::GrowForest() {
    // Asked for before the growth is tried, so the cover also lifts when ExtendForest returns
    // false.
    GuiHelpers::Instance().ShowRigidBg(false, Color::White(), true, CachedWaits::Instance().wait5, nullptr);
    ForestSize& forest = ForestSize::Instance();
    if (!forest.ExtendForest()) return;
    if (Spawn* stage = Spawn::Instance()) {
        stage->LoadColorMap();
        // Trees come down before the field is reset and go up only after it; the nav mesh is
        // refreshed last, over the finished ground.
        stage->DeleteAllTree();
        stage->SetFieldAll(false);
        stage->SetTrees();
        stage->RefreshNavMesh();
    }
    UI_Stage& hud = HudOf(*this);
    if (forest.GetMapSize() == 1) {
        hud.CheckMail();
        hud.FinishTutorial(TUTORIAL::Build);
        hud.ShowGuideOff();
    }
    if (GameObject* button = hud.bt_work.TryGet()) hud.SetDotMark(*button, false, 0, 0);
}

} // namespace mb
