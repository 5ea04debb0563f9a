#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"

#include <string>

namespace mb {

class GameObject;

// The lucky jar: while it is full and the player can pay, a jar shows on the HUD; a tap opens
// the genie's bubble with the jar's gold and what it is worth in dishes, and paying play points
// empties the jar into the gold counter.
class StageJar : public MethodGroup<StageJar> {
public:
    static constexpr int BurstRate = 25;
    static constexpr int JarAdsNumber = 4;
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
};

} // namespace mb
