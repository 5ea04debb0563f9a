#pragma once
#include "engine/core/Math.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Pool.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace mb {

class GameObject;
class Label;
class MoneyBurst;

// The stage HUD's counters and what calls the player to a button: gold and energy in letter
// units, the row of counters with or without coins, money flying to its counter, the banner's
// stage forms with a money line, the bubble over a world point, red dots and the flags behind
// the quick menu's dot.
class StageCounters : public MethodGroup<StageCounters> {
public:
    // The banner's own place when none is asked for: over the field, below the counters, the buttons
    // of the top corners and the special order panel; while a screen covers the stage, at the foot
    // of the canvas, clear of the screen's title. Heights are above the banner's origin.
    static constexpr int DefaultMsgY = 600;
    static constexpr int CoveredMsgAboveBottom = 90;
    static constexpr int GoldRate = 12, EnergyRate = 6;
    static constexpr int Unlock_BuyBgm = 5, Unlock_Theme = 6;
    // A new dot sits up and to the right of its button's middle by this share of the button's size.
    static constexpr float DotSpotShare = 0.3f;
    // What a shown dot is called under its button.
    static constexpr const char* DotName = "dotMark";

    void RefreshGoldUI();
    void RefreshEnergyUI();
    // The refresher, then money flies from pos (a canvas point, or a world one) to the counter.
    void RefreshGoldUI(Vec3 pos, bool worldPos);
    void RefreshEnergyUI(Vec3 pos, bool worldPos);
    void RefreshGemUI(Vec3 pos, bool worldPos);
    void RefreshCoinUI(Vec3 pos, bool worldPos);
    void RefreshPointUI(Vec3 pos, bool worldPos);
    void ShowMoneyParticle(Vec3 pos, int type, bool worldPos, int rate);
    MoneyBurst* BurstOf(int key) const;
    void ShowFullMoneyUI(bool on);

    // Where a banner asked for at posY stands; -1 is the banner's own place.
    int ShowMsgPosY(int posY);
    void ShowMessageText(const std::string& txt, bool ef, int posY);
    void ShowLongMessageText(const std::string& txt, bool ef, int posY);
    void ShowMsgWithMoney(const std::string& msg, const std::string& moneyText, int posY);
    void ShowLongMsgWithMoney(const std::string& msg, const std::string& moneyText, int posY);
    void ShowMsgMoneyText(bool view, const std::string& txt);
    // The bubble over a world point, for a second and a tenth per character; a screen or popup over
    // the stage hides it. With stillDue it leaves as soon as its lesson is over, and while the
    // lesson is due a screen holds its time; without, its time runs on. The newest bubble owns it.
    void ShowMsgHud(const std::string& txt, Vec3 pos, std::function<void()> action,
                    std::function<bool()> stillDue = nullptr);

    // A red dot on a button; one at most. Dots are copies of the layout's hidden dot, taken from
    // a pool kept under the HUD and given back when they go off.
    void SetDotMark(GameObject& parent, bool on, int x, int y);
    void InitDotMarks();
    // The dot shown on a button or anywhere under it; none when it has none.
    static GameObject* DotOf(GameObject& parent);
    void CheckShop();
    void CheckQuickMenuDotMark();
    void SetCollectionDotMark(bool on);
    void ShowBuildDotMark();
    void SetWarningSocialLogin(bool on);
    void CheckBgm(bool quickMenuCheck);
    void CheckTheme(bool quickMenuCheck);
    void SetBgmDotMark(bool on) { enableFreeBgmOn = on; }
    void SetThemeDotMark(bool on) { enableThemeOn = on; }

    bool enableRecipeOn = false, enableTreasureOn = false, enableFishingOn = false, enableCraneOn = false,
         enableBuildOn = false, enableFreeBgmOn = false, enableThemeOn = false, enableHerbOn = false,
         enableLibraryOn = false, enableObservatoryOn = false, enableMoreGameOn = false;

    Ref<Label> num_gold;
    Ref<Label> num_energy;
    Ref<GameObject> set_msgHud;
    Ref<GameObject> bt_shop, bt_work, bt_recipe, bt_quest, bt_quickMenu, bt_collection, bt_option;
    Ref<GameObject> dotMark_og;
    std::optional<Pool> pool_dotMark;

protected:
    // Runs the gold follow-up one frame after a refresh.
    void GoldFollowUp();

private:
    Label* MoneyLine() const;
    // A dot given back to the pool and waiting there.
    bool InPool(const GameObject& dot) const;
    static Routine MsgHudRoutine(Ref<GameObject> bubble, int turn, float seconds,
                                 std::function<void()> action, std::function<bool()> stillDue);

    std::map<int, Ref<GameObject>> dicPtTrans;
    mutable Ref<Label> lb_msgMoney;
    RoutineHandle coMsgHud;
    // Which call's bubble shows: an older routine still runs its action but leaves the bubble be.
    int msgHudTurn = 0;
};

} // namespace mb
