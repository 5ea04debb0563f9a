#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace mb {

class Label;
class Sprite;
class Work;

// One work place's upgrade popup: its title, icon and level, what it yields now and at the next
// level, the next upgrade's gold cost, and a switch for its sound.
class UI_Upgrade : public Component {
public:
    static constexpr int MaxLevel = 22000;
    static constexpr int BuildReward = 12;

    Ref<GameObject> bt_sound;
    MB_FIELDS(UI_Upgrade, MB_FIELD(bt_sound))

    Ref<Label> lb_tltle, lb_lv, lb_info, lb_numValue, lb_numNext, lb_cost;
    Ref<Sprite> spr_icon, spr_costBg;
    Ref<GameObject> set_next, set_limit;
    std::shared_ptr<Work> targetWork;
    bool levelChange = false;

    void SetWork(std::shared_ptr<Work> work) { targetWork = std::move(work); }
    void OnStartUI();
    void OnCloseUI();
    void ShowUI();
    void SetSoundButton();
    void UpgradeWork();
    void SoundOff();
    void OnClose();

    // The new level's text: plain, or with the gain in brackets when more than two levels came at once.
    static std::string LevelText(int oldLevel, int newLevel);
    // The work's sound switch, on unless switched off; a place without a sound source has none.
    static bool IsSoundWorkOn(const Work& work);
    static void SoundWorkOn(const Work& work);
    static void SoundWorkOff(const Work& work);

protected:
    void Awake() override;
};

} // namespace mb
