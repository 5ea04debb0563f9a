/*
 * Draws a tabbed list of recipes and takes the purchases made on it. The chosen tab, slotIndex,
 * steers each redraw: ShowUI reads it to work out the current price, place the sample cat and size
 * the list, then locks the tabs and picks the purchase to recommend. The list fills its rows
 * through SetItemData, which multiplies the current price, so that price has to be known first.
 * Both ways of buying meet in BuyComplete, which hands the purchase to Recipes and redraws through
 * ShowUI. Awake has to run before any of this, as it builds foodList and the row copies.
 */
#include "ui/facility/UI_Food.h"

#include "cats/SampleBodies.h"
#include "economy/Currencies.h"
#include "economy/FoodMarket.h"
#include "economy/Recipes.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "foundation/MotionHelpers.h"
#include "foundation/NumberTexts.h"
#include "foundation/Process.h"
#include "foundation/TimedActions.h"
#include "stage/WorkRegistry.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/framework/ViewColors.h"
#include "ui/framework/ViewStrings.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

// The strings are the names the handlers are registered under. They are separate from the C++
// names, so renaming a method leaves its string as it was.
const RegisterComponent<UI_Food> registration("UI_Food", {{"OnStartUI", &UI_Food::OnStartUI},
                                                          {"OnCloseUI", &UI_Food::OnCloseUI},
                                                          {"OnTab", &UI_Food::OnTab},
                                                          {"BuyNow", &UI_Food::BuyNow},
                                                          {"RecommendBuy", &UI_Food::RecommendBuy},
                                                          {"OnCloseButton", &UI_Food::OnCloseButton}});

// Passed to GetStringNumber as the unit: what a dish sells for is shown in gold, what a level
// costs in energy.
constexpr int GoldUnit = 1, EnergyUnit = 2;
constexpr int TitleY = 700;
constexpr float BounceDelay = 0.2f;
constexpr const char* FoodAtlas = "atlas_food";
constexpr const char* PriceColour = "<[c][825959]{0}[-][/c]>";
// The juice glass stands a little higher in its frame than the bowls.
constexpr Vec3 BowlAt{0, 8, 0}, GlassAt{0, 18, 0};
// A food type is at once the index into foodList, the position of its tab and the number in its
// dish sprite, so juice is tab 1 with "dish1".
constexpr int JuiceType = 1;
// A tab's face is its first child and its lock its third.
constexpr int TabOpenPart = 0, TabLockPart = 2;

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.TryGet()) l->SetText(text);
}

using ScreenParts::Show;

// A null sprite is skipped, so callers can pass on a PartOf or TryGet result unchecked. The atlas
// is set ahead of the name because the name belongs to that atlas.
void SetFood(Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    sprite->atlas = FoodAtlas;
    sprite->SetSprite(name);
}

std::string DishName(int type) {
    return "dish" + std::to_string(type);
}

using ScreenParts::PartOf;

BigNumber Energy() {
    return Currencies::Instance().GetEnergy();
}

// The sample cat stands in front of the tab it stands on.
constexpr float CatTabZ = 100;
// How far left of a buy button's centre its sparkle bursts, in canvas units: at its left edge.
constexpr float SparkleOffset = 130;

} // namespace

void UI_Control::UIOn_Recipe(int _type) {
    Open(
        eGUISetID::Recipe,
        [_type](GameObject& screen) {
            // -1 asks for no tab in particular and leaves slotIndex as it stands.
            if (_type == -1) return;
            if (auto* food = screen.GetComponent<UI_Food>()) food->SetTab(_type);
        },
        true);
}

void UI_Food::Awake() {
    for (int t = 0; t < FoodTypes; ++t)
        foodList[size_t(t)].clear();
    // The lists hold pointers to the sheet's rows, not copies, in sheet order. A type outside 0 to
    // 2 would index past foodList, so its row is dropped.
    for (const Entity_Food::Param* row : AssetManager::Instance().asset_food.list)
        if (row->type >= 0 && row->type < FoodTypes) foodList[size_t(row->type)].push_back(row);
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (model && list) {
        model->SetActive(false);
        Ref<UI_Food> self = this;
        // Nine copies serve a list of whatever length: SetItemData refills a copy for the index it
        // now stands for, so nothing about a recipe may be kept in the copy itself.
        for (int i = 0; i < RowCopies; ++i) {
            GameObject* copy = GameObject::Instantiate(*model, &list->gameObject());
            copy->SetName("item" + std::to_string(i));
            copy->SetActive(true);
            Row parts;
            // The parts are found by path once and kept in rows, which spares SetItemData a search
            // of the tree at each refill. The paths have to match the template's object names.
            parts.body = copy->Find("body");
            parts.lock = copy->Find("lock");
            parts.button = copy->Find("body/bt_buy");
            parts.face = PartOf<Sprite>(*copy, "body/bt_buy");
            parts.price = PartOf<Label>(*copy, "body/bt_buy/price");
            parts.next = PartOf<Label>(*copy, "body/bt_buy/next");
            parts.maxMark = copy->Find("body/maxLevel");
            parts.food = PartOf<Sprite>(*copy, "body/picture/food");
            parts.dish = PartOf<Sprite>(*copy, "body/picture/dish");
            parts.level = PartOf<Label>(*copy, "body/txt_level");
            parts.name = PartOf<Label>(*copy, "body/txt_name");
            parts.percent = PartOf<Label>(*copy, "body/txt_percent");
            parts.sale = PartOf<Label>(*copy, "body/txt_sale");
            if (GameObject* button = parts.button.TryGet()) {
                // Carries the food index: SetItemData writes it and BuyNow reads it back from the
                // pressed button.
                button->AddComponent<ButtonHelper>();
                // The handler keeps a Ref and resolves it at each press, so a press does nothing
                // once the screen is gone.
                if (Button* b = button->GetComponent<Button>())
                    b->onClick.Add([self] {
                        if (UI_Food* screen = self.TryGet()) screen->BuyNow();
                    });
            }
            rows.push_back(parts);
        }
        list->InitScroll();
        // Handed over after the loop, since SetItemData hides a row that PartsOf can't find in
        // rows.
        ListRows::FillWith(*list, *this, &UI_Food::SetItemData);
    }
    if (GameObject* recommend = set_recommend.TryGet())
        if (Button* buy = PartOf<Button>(*recommend, "bt_buy"))
            TimedActions::Instance().SetContinuousButton(*buy);
    Recipes& recipes = Recipes::Instance();
    for (const auto& type : foodList)
        for (const Entity_Food::Param* row : type)
            recipes.CheckIsAddRecipe(*row);
}

// Matches a row by the parent of its body part, so the body has to stay a direct child of the row.
// The pointer leads into rows, which grows only in Awake, so it stays valid afterwards.
UI_Food::Row* UI_Food::PartsOf(const GameObject& row) {
    for (Row& parts : rows)
        if (parts.body && parts.body->parent() == &row) return &parts;
    return nullptr;
}

// Changes the choice without redrawing, which is left to the caller. An index that is already
// chosen or out of range is ignored, so 3 does nothing with three types. The bar is moved along
// with slotIndex to keep the two in step.
void UI_Food::SetTab(int _index) {
    if (_index == slotIndex || _index < 0 || _index >= FoodTypes) return;
    slotIndex = _index;
    if (UI_Tabs* bar = tabs.TryGet()) bar->SetIndex_NoExecute(_index);
}

void UI_Food::OnStartUI() {
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowTitleOn("RECIPE", Localization::Get("title_recipe"), TitleY, false);
    ShowUI(true, true);
    // Read after ShowUI, which has just chosen recommendAsset afresh. With nothing to recommend
    // the panel is hidden and gets no bounce.
    if (recommendAsset)
        if (GameObject* recommend = set_recommend.TryGet())
            MotionHelpers::Instance().ScaleTweenUI(*recommend, Process::WaitSeconds(BounceDelay));
}

void UI_Food::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowTitleOff();
}

void UI_Food::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::Recipe);
}

// Redraws the screen for slotIndex. The price comes before the list because the rows are computed
// from it, and cookWorkCount is read before CheckEnableUpgrade, which searches only that many food
// types.
void UI_Food::ShowUI(bool _sampleAnim, bool _isContinue) {
    ShowCurrentPrice();
    // The sample cat stands on the chosen tab, over its caption.
    if (UI_Tabs* bar = tabs.TryGet(); bar && SampleBodies::Exists()) {
        // The top of the tab is converted into this screen's own space, so that the depth can be
        // replaced there without moving the cat sideways.
        Vec3 at = gameObject().InverseTransformPoint(bar->TopOf(slotIndex));
        at.z = CatTabZ;
        SampleBodies::Instance().StandOn(gameObject(), at, _sampleAnim);
    }
    if (UIWrapContent* list = wrapContent.TryGet()) {
        list->SetMaxIndex(int(foodList[size_t(slotIndex)].size()));
        list->StartScroll(_isContinue, 0, false);
    }
    cookWorkCount = WorkRegistry::Instance().GetCookWorkCount();
    // Tabs open from the left, one for each kitchen: with a count of 2, tabs 0 and 1 show their
    // face and tab 2 shows its lock.
    if (UI_Tabs* bar = tabs.TryGet())
        for (int i = 0; i < bar->gameObject().childCount(); ++i) {
            GameObject* tab = bar->gameObject().TryGetChild(i);
            if (!tab) continue;
            if (GameObject* open = tab->TryGetChild(TabOpenPart)) open->SetActive(i < cookWorkCount);
            if (GameObject* lock = tab->TryGetChild(TabLockPart)) lock->SetActive(i >= cookWorkCount);
        }
    CheckEnableUpgrade();
}

void UI_Food::ShowCurrentPrice() {
    // Stored before the panel is looked up, because the rows need the price even where there is no
    // panel to show it.
    currentPrice = FoodMarket::Instance().GetMaterialAmountAll(FoodMarket::FoodToWork(slotIndex));
    GameObject* panel = set_currentPrice.TryGet();
    if (!panel) return;
    if (Label* caption = PartOf<Label>(*panel, "txt_caption"))
        caption->SetText(Localization::Format(
            "currentPrice",
            mb::Format(PriceColour, Localization::Get("foodType" + std::to_string(slotIndex)))));
    if (Label* amount = PartOf<Label>(*panel, "txt_amount"))
        amount->SetText(NumberTexts::Instance().GetStringNumber(currentPrice, GoldUnit));
    Vec3 at = slotIndex == JuiceType ? GlassAt : BowlAt;
    if (Sprite* dish = PartOf<Sprite>(*panel, "picture/dish")) {
        SetFood(dish, DishName(slotIndex));
        dish->gameObject().SetLocalPosition(at);
    }
    const auto& type = foodList[size_t(slotIndex)];
    // The type's first row of grade 0 supplies the picture for the whole kind. If there is none,
    // the food sprite keeps what it last showed.
    auto basic = std::find_if(type.begin(), type.end(), [](const auto* row) { return row->grade == 0; });
    if (Sprite* food = PartOf<Sprite>(*panel, "picture/food"); food && basic != type.end()) {
        SetFood(food, (*basic)->resName);
        food->gameObject().SetLocalPosition(at);
    }
}

// Walks the open food types once for two results: the cheapest next level, which goes to the
// recommend panel, and whether each tab has something affordable, which sets its dot. The
// recommendation ignores the energy in hand, so it may be something the player has yet to save
// for.
void UI_Food::CheckEnableUpgrade() {
    bool dots[FoodTypes] = {};
    recommendAsset = nullptr;
    std::shared_ptr<RecipeData> recommended;
    BigNumber best;
    Recipes& recipes = Recipes::Instance();
    BigNumber energy = Energy();
    for (int t = 0; t < std::min(cookWorkCount, FoodTypes); ++t)
        for (const Entity_Food::Param* row : foodList[size_t(t)]) {
            std::shared_ptr<RecipeData> data = recipes.GetRecipe(row->index);
            // A recipe at level 999 can still be raised, and at 1000 it is left out. SetItemData
            // draws the same line with level > MaxRecipeLevel; if the two differed, the panel
            // could offer what the row shows as finished.
            if (!data || data->_level >= MaxRecipeLevel + 1) continue;
            BigNumber price = recipes.GetRecipeNeedEnergy(*row, data->_level);
            // The first candidate is taken whatever it costs, since best holds no price yet. The
            // strict comparison keeps the earlier of two equals: with prices 40, 25 and 25 the
            // second one is recommended.
            if (!recommendAsset || price < best) {
                recommendAsset = row;
                recommended = data;
                best = price;
            }
            if (energy >= price) dots[row->type] = true;
        }
    UI_Stage* hud = UI_Stage::Instance();
    // All three tabs are written, locked ones included, so that a dot from an earlier pass is
    // cleared when its reason is gone.
    if (UI_Tabs* bar = tabs.TryGet(); bar && hud)
        for (int t = 0; t < FoodTypes; ++t)
            if (GameObject* tab = bar->gameObject().TryGetChild(t)) hud->SetDotMark(*tab, dots[t], 0, 0);
    // The shared pointer keeps the recipe alive during this call, which takes a bare one. If no
    // recipe qualified, the null asset hides the panel and best goes unread.
    ShowRecommend(recommendAsset, recommended.get(), best);
}

void UI_Food::ShowRecommend(const Entity_Food::Param* _asset, const RecipeData* _data,
                            const BigNumber& _cost) {
    GameObject* panel = set_recommend.TryGet();
    if (!panel) return;
    panel->SetActive(_asset != nullptr);
    if (!_asset) return;
    SetFood(PartOf<Sprite>(*panel, "picture/food"), _asset->resName);
    SetFood(PartOf<Sprite>(*panel, "picture/dish"), DishName(_asset->type));
    if (Label* name = PartOf<Label>(*panel, "txt_name"))
        name->SetText(Localization::Get("name_" + _asset->resName));
    if (Label* now = PartOf<Label>(*panel, "txt_level"))
        now->SetText(_data ? ViewStrings::LevelText(_data->_level) : Localization::Get("lock"));
    if (Label* next = PartOf<Label>(*panel, "txt_next"))
        next->SetText(ViewStrings::LevelText(_data ? _data->_level + 1 : 1));
    // This decides only the colours. A press on the grey button still reaches BuyComplete, where
    // the result of AddRecipeData settles whether anything was bought.
    bool affordable = Energy() >= _cost;
    if (Label* price = PartOf<Label>(*panel, "bt_buy/price")) {
        price->SetText(NumberTexts::Instance().GetStringNumber(_cost, EnergyUnit));
        price->outlineColor = affordable ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
    }
    if (Sprite* face = PartOf<Sprite>(*panel, "bt_buy"))
        face->SetSprite(affordable ? ViewStrings::Btn_Blue : ViewStrings::Btn_Gray);
    if (UI_Stage* hud = UI_Stage::Instance(); hud && hud->CheckTutorial(TUTORIAL::Recipe))
        hud->ShowGuideOn(panel->Find("bt_buy"), 0, false);
}

// Fills one row copy for the recipe at realIndex of the chosen tab. An index beyond the list hides
// the copy, and one that comes back into range is shown again. A recipe that Recipes doesn't hold
// shows the lock in place of the body.
void UI_Food::SetItemData(GameObject& row, int, int realIndex) {
    const auto& type = foodList[size_t(slotIndex)];
    Row* parts = PartsOf(row);
    if (!parts || realIndex < 0 || realIndex >= int(type.size())) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    const Entity_Food::Param& food = *type[size_t(realIndex)];
    std::shared_ptr<RecipeData> data = Recipes::Instance().GetRecipe(food.index);
    Show(parts->body, bool(data));
    Show(parts->lock, !data);
    if (!data) return;
    int level = data->_level;
    SetText(parts->level, ViewStrings::LevelText(level));
    SetText(parts->name, Localization::Get("name_" + food.resName));
    SetFood(parts->food.TryGet(), food.resName);
    SetFood(parts->dish.TryGet(), DishName(food.type));
    // A recipe at level 0 is priced as level 1, so its row shows what the first purchase would
    // bring. The factor is a percentage on top of the current price: 200 with a factor of 50 gives
    // 200 * 1.5 = 300.
    int factor = FoodMarket::Instance().GetFoodPriceFactor(food, std::max(1, level), true);
    BigNumber sale = currentPrice * (1.0f + float(factor) / 100.0f);
    SetText(parts->sale, NumberTexts::Instance().GetStringNumber(sale, GoldUnit));
    SetText(parts->percent, Localization::LocalPercentText("", float(factor), false));
    bool capped = level > MaxRecipeLevel;
    Show(parts->button, !capped);
    Show(parts->maxMark, capped);
    if (capped) return;
    // The copy may have stood for another recipe before, so the index is renewed at each fill. A
    // capped row returns above with its old index, but its button is hidden.
    if (GameObject* button = parts->button.TryGet())
        if (ButtonHelper* id = button->GetComponent<ButtonHelper>()) id->id = food.index;
    BigNumber price = Recipes::Instance().GetRecipeNeedEnergy(food, level);
    SetText(parts->price, NumberTexts::Instance().GetStringNumber(price, EnergyUnit));
    bool affordable = Energy() >= price;
    if (Sprite* face = parts->face.TryGet())
        face->SetSprite(affordable ? ViewStrings::Btn_Blue : ViewStrings::Btn_Gray);
    if (Label* label = parts->price.TryGet())
        label->outlineColor = affordable ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
    if (Label* next = parts->next.TryGet()) {
        // Level 0 is a recipe that is open but not yet bought. It shows the lock text in its own
        // colour, whether or not the energy suffices.
        next->SetText(level == 0 ? Localization::Get("lock") : ViewStrings::LevelText(level + 1));
        next->SetColor(level == 0   ? ViewColors::PreventFont
                       : affordable ? ViewColors::White
                                    : ViewColors::DisableFont);
    }
}

// One handler serves the buttons of all rows, and the index stored on the pressed one tells which
// recipe is meant. An index without a row in the sheet buys nothing.
void UI_Food::BuyNow() {
    Button* pressed = Button::current();
    int index = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    const Entity_Food::Param* row = AssetManager::Instance().asset_food.list.Find(index);
    if (!row) return;
    BuyComplete(row, &pressed->gameObject());
}

void UI_Food::RecommendBuy() {
    GameObject* panel = set_recommend.TryGet();
    BuyComplete(recommendAsset, panel ? panel->Find("bt_buy") : nullptr);
}

void UI_Food::BuyComplete(const Entity_Food::Param* _asset, GameObject* _btTrans) {
    if (!_asset) return;
    int level = Recipes::Instance().AddRecipeData(_asset);
    // A result below 1 leaves the screen as it was. Otherwise it is the level reached: 1 opens the
    // reveal popup, and 2 or more bursts the sparkle at the button.
    if (level < 1) return;
    if (level == 1) {
        CommonPopupManager::Request reveal;
        reveal.type = ePopupType::SHOWITEM;
        reveal.infoTxt = Localization::Get("success_recipe");
        reveal.atlas = FoodAtlas;
        reveal.txt1 = Localization::Get("name_" + _asset->resName);
        reveal.etc1 = _asset->resName;
        reveal.etc2 = DishName(_asset->type);
        CommonPopupManager::Instance().StartPopup(std::move(reveal));
    } else if (_btTrans) {
        SparkleBeside(*_btTrans);
    }
    // The recommended recipe may belong to another tab, so the tab is switched before the refresh
    // and ShowUI, which both read slotIndex.
    SetTab(_asset->type);
    if (UIWrapContent* list = wrapContent.TryGet()) list->UpdateItemAll();
    ShowUI(false, true);
}

void UI_Food::SparkleBeside(const GameObject& button) {
    ParticleSystem* sparkle = pt_levelUp.TryGet();
    if (!sparkle) return;
    // Drawn among the widgets, as the interface's models are, at the button's left end.
    sparkle->gameObject().SetLayer(Canvas::UiLayer);
    // The offset is in canvas units and the position in world units, so the button's scale
    // converts it: at a scale of 0.5 the burst sits 65 units left of the centre.
    sparkle->gameObject().SetPosition(button.position() + Vec3{-SparkleOffset, 0, 0} * button.lossyScale().x);
    // Removes what is left of the previous burst, so that quick purchases each start a new one.
    sparkle->Clear();
    sparkle->Play();
}

void UI_Food::OnTab() {
    UI_Tabs* bar = tabs.TryGet();
    if (!bar) return;
    // The bar already holds the tapped tab here. If that tab is locked, the bar is set back to
    // slotIndex and nothing is redrawn: with two kitchens, a tap on tab 2 ends this way.
    if (bar->tabIndex >= cookWorkCount) {
        bar->SetIndex_NoExecute(slotIndex);
        return;
    }
    slotIndex = bar->tabIndex;
    ShowUI(true, false);
}

} // namespace mb
