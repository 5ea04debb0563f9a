#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"

#include <memory>

namespace mb {

class GameObject;
class Unit;

// The cat missions: now and then a working cat asks for its photo, or for its gift to be opened. A
// bubble over the cat's head shows which, the photo button (or the cat-gift button) carries it, and
// a tap leads the camera to the cat and opens the photo screen or the cat's gift.
class StagePhotoMission : public MethodGroup<StagePhotoMission> {
public:
    static constexpr int MinCats = 3, QuickPhotoWork = 117, MsgHeight = 500, PhotoBurst = 12;
    static constexpr float GiftDelay = 0.5f, FinishDelay = 0.5f;
    enum Mission { None = 0, Photo = 1, CatGift = 2 };

    // Finds the mission buttons and the bubble in the HUD; once, as it wakes.
    void InitPhotoMission();

    void ShowScreenShotMission();
    void Check_ScreenShotReward();
    void Auto_ScreenShotReward();
    void GotoScreenshotMission();
    void GotoGiftMission();
    void GotoUnitMissionNoTracking();
    void UnitMission(bool follow, bool isGift);
    void UnitGiftFinish();
    void ScreenShotFinish();

    Ref<GameObject> bt_unitGift, set_missionBubble;

private:
    std::shared_ptr<Unit> MissionUnit(const Ref<GameObject>& button) const;
    void SetSprite(const Ref<GameObject>& button, const char* sprite);
};

} // namespace mb
