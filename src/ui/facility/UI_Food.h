#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "foundation/BigNumber.h"
#include "foundation/sheets/Entity_Food.h"

#include <array>
#include <memory>
#include <vector>

namespace mb {

class Label;
class ParticleSystem;
class Sprite;
class UIWrapContent;
class UI_Tabs;
struct RecipeData;

// The recipe screen: the recipes of soup, juice and fry, one tab each. A recipe opens for free once
// its ingredient's work place stands; its level, bought with energy one, ten or a hundred at a
// time, raises what a dish of it sells for. The top shows what a dish of the tab's kind fetches
// now, the bottom the cheapest next level over every kitchen the town has.
class UI_Food : public Component {
public:
    static constexpr int FoodTypes = 3, RowCopies = 9, MaxRecipeLevel = 999;

    Ref<GameObject> item;
    Ref<UIWrapContent> wrapContent;
    Ref<UI_Tabs> tabs;
    Ref<GameObject> set_recommend, set_currentPrice;
    // The sparkle beside a buy button that bought more than the first level.
    Ref<ParticleSystem> pt_levelUp;
    MB_FIELDS(UI_Food, MB_FIELD(item), MB_FIELD(wrapContent), MB_FIELD(tabs), MB_FIELD(set_recommend),
              MB_FIELD(set_currentPrice), MB_FIELD(pt_levelUp))

    const Entity_Food::Param* recommendAsset = nullptr;
    std::array<std::vector<const Entity_Food::Param*>, FoodTypes> foodList;
    BigNumber currentPrice;
    int cookWorkCount = 0;
    int slotIndex = 0;

    void SetTab(int _index);
    void OnStartUI();
    void OnCloseUI();
    void ShowUI(bool _sampleAnim, bool _isContinue);
    void ShowCurrentPrice();
    void CheckEnableUpgrade();
    void ShowRecommend(const Entity_Food::Param* _asset, const RecipeData* _data, const BigNumber& _cost);
    void OnTab();
    void BuyNow();
    void RecommendBuy();
    void BuyComplete(const Entity_Food::Param* _asset, GameObject* _btTrans);
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);
    void OnCloseButton();

    struct Row {
        Ref<GameObject> body, lock, button, maxMark;
        Ref<Sprite> food, dish, face;
        Ref<Label> level, name, percent, sale, price, next;
    };

protected:
    void Awake() override;

private:
    Row* PartsOf(const GameObject& row);
    void SparkleBeside(const GameObject& button);
    std::vector<Row> rows;
};

} // namespace mb
