#pragma once
#include "engine/core/Math.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace mb {

class GameObject;
class UI_Stage;

// The lucky jar: while it is full and the player can pay, a jar shows on the HUD; a tap opens
// the genie's bubble with the jar's gold and what it is worth in dishes, and paying play points
// empties the jar into the gold counter.
class StageJar : public MethodGroup<StageJar> {
public:
    static constexpr int BurstRate = 25;
    static constexpr int JarAdsNumber = 4;
    // Where the sample cat stands from the jar: at its right, its feet at the jar's foot.
    static constexpr Vec3 JarCatOffset{130, -60, 100};
    // The jar holder's children and the bubble's pieces, in their order.
    enum JarChild { JarIcon = 0, Genie = 1 };
    enum GenieChild { GenieGold = 0, GeniePay = 2, GenieDishes = 3 };
    enum PayChild { PayBack = 0, PayTitle = 1, PaySpare = 2, PayPrice = 3 };

    void CheckJar();
    void SetDefaultCatPosition(bool show);
    void ShowJini();
    void GetJiniIncome();
    void RewardAds_Jini();
    bool CloseJini();
    bool IsJarShown() const;
    bool IsJiniShown() const;
    // The dish lines under the jar's gold: how many of each placed cook's dishes the gold buys.
    static std::string DishLines(float factor);

    Ref<GameObject> set_jar;

private:
    GameObject* Bubble() const;
    // The sample cat stands beside the jar a frame after it shows.
    static Routine SetJarSampleCatPosition_Coroutine(Ref<UI_Stage> hud, bool show);
};

} // namespace mb
