#pragma once
#include "engine/core/Math.h"
#include "engine/core/Port.h"
#include "foundation/BigNumber.h"

#include <functional>
#include <optional>
#include <string>

namespace mb {

class Work;
struct FoodData;

// What the rules tell the scene's HUD: figures to redraw (with the money effect from a button's
// screen position when one is given), food icons, collectable energy, marks and banners. The HUD
// of the running scene attaches itself; with none attached every notice goes nowhere.
class HudPort : public Port<HudPort> {
public:
    virtual void RefreshGoldUI(std::optional<Vec2> effectFrom) {}
    virtual void RefreshEnergyUI(std::optional<Vec2> effectFrom) {}
    virtual void RefreshGemUI(std::optional<Vec2> effectFrom) {}
    virtual void RefreshCoinUI(std::optional<Vec2> effectFrom) {}
    virtual void RefreshPointUI(std::optional<Vec2> effectFrom) {}
    // The screen position of the button being pressed right now, if any.
    virtual std::optional<Vec2> PressedButtonPosition() const { return std::nullopt; }

    virtual void ShowMsg(const std::string& text) {}
    virtual void AddFoodIcon(Work& work, FoodData& food) {}
    // A collectable energy icon over a world position; collect runs once, on a tap or by itself.
    virtual void ShowEnergyIcon(Vec3 position, BigNumber amount, std::function<void()> collect) {}
    virtual void ShowOfflineGold(bool on) {}
    virtual void UpdateSpecialOrder() {}
    virtual void CheckJar() {}
    // The mark over a work place still waiting for its cat, and the clock face of a working one.
    virtual void ShowAddUnitIcon(Work& work) {}
    virtual void RemoveAddUnitIcon(Work& work) {}
    virtual void UpdateAddUnitIcon(Work& work) {}
    virtual void SetWorkTimeUI(Work& work) {}
    virtual void CheckWork(int workIndex, bool quickMenuCheck) {}
    virtual void CheckTripBtn() {}
    virtual void Check_ScreenShotReward() {}
    virtual void CheckMail() {}
    virtual void CheckPlayPointEvent() {}
    virtual void ShowBuildDotMark() {}
    virtual void CheckMoleSell() {}
    virtual void RefreshUI() {}
    virtual void EventIconDotMarkOff_Instance(int instanceEventIndex) {}
};

} // namespace mb
