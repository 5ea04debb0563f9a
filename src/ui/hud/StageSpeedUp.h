#pragma once
#include "engine/core/Math.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Pool.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/BigNumber.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace mb {

class GameObject;
class Work;

// Small things of the stage HUD between the world and the player: the double-speed offer, paid
// with play points, that makes every work faster for five minutes with a countdown; the energy
// icons that resting cats and visitors leave, collected by a tap or by themselves; and the mark
// over a work place that still waits for its cat.
class StageSpeedUp : public MethodGroup<StageSpeedUp> {
public:
    // With fewer works, or more dishes waiting, the offer stays away.
    static constexpr int OfferMinWorks = 4, OfferMaxFood = 2;
    static constexpr float EnergyIconSeconds = 5, EnergyTextSeconds = 1;
    // Where the time label's mark moves when the speed is owned for good.
    static constexpr float PermanentShift = 90;

    void CheckDoubleSpeedUI();
    void OnClickDoubleSpeed();
    void RewardAds_DoubleSpeed();
    // Resumes a countdown the last stage left, or shows the owned speed.
    void RefreshUI();
    void SetActiveSpeedUpButton(bool active);
    void ShowSpeedUpButton(bool show);
    bool IsDoubleSpeed() const { return doubleSpeed_ing; }

    // The clock face of a work place: a sheet of 8 x 8 frames, run through row by row from the top
    // left over the cycle, after a short gap.
    static constexpr int TimerTex_Column = 8, TimerTex_Row = 8, TimerTex_Matrix = 64;
    static constexpr float TimerTex_Width = 0.125f, TimerTex_Height = 0.125f, TimerTex_HeightPos = 0.875f;
    static constexpr float TimerGap = 2, TimerStep = 0.1f;
    void SetWorkTimeUI(Work& work);
    static int TimerFrame(double elapsed, double cycle);
    // The face's texture offset that shows a frame.
    static Vec2 TimerOffset(int frame);

    void ShowEnergyIcon(Vec3 pos, BigNumber number, std::function<void()> collect);
    int PendingEnergyIcons() const { return int(energyIcons.size()); }
    // Pays every energy icon still waiting, as the stage is left.
    void CollectPendingEnergy();

    // The icons that follow world points (energy, amounts, add-cat) stand over the stage alone: they
    // hide while a screen or a mode covers it, and come back with the rest of the HUD.
    void ShowWorldIcons(bool on);
    // The pools of the energy icons, their amounts and the add-cat icons, each under a holder of
    // its own among the world icons; the HUD makes them when it is made.
    void InitWorldIconPools();

    void ShowAddUnitIcon(Work& work);
    void UpdateAddUnitIcon(Work& work);
    void RemoveAddUnitIcon(Work& work);
    GameObject* AddUnitIconOf(const Work& work) const;
    // The first add-cat icon showing, for the lesson that asks for cats.
    GameObject* FirstAddUnitIcon() const;

    Ref<GameObject> set_dbSpeedBt;
    Ref<GameObject> set_dbSpeedEf;
    // The layout's hidden icons the pools copy: an energy icon, its floating amount, an add-cat icon.
    Ref<GameObject> energy_og, hud_og, addCat_og;
    // Icons are taken from these and given back, never made and destroyed while the stage runs.
    std::optional<Pool> pool_energy, pool_hud, pool_addCat;

private:
    struct EnergyIcon {
        Ref<GameObject> icon;
        Vec3 pos;
        BigNumber number;
        std::function<void()> collect;
        float age = 0;
    };
    void EnterPermanentSpeed();
    void Collect(int id);
    void ShowEnergyAmount(Vec3 pos, const BigNumber& number);
    // A new empty holder under the world icons for one pool's copies.
    GameObject* NewWorldHolder(const char* name);
    static Routine TimeFlow_DoubleSpeed(bool showMsg);
    static Routine WorkTimer(std::weak_ptr<Work> work);
    static Routine DisappearEnergy(int id);

    bool doubleSpeed_ing = false;
    RoutineHandle coDoubleSpeed;
    std::vector<std::pair<int, EnergyIcon>> energyIcons;
    int nextEnergyId = 0;
};

} // namespace mb
