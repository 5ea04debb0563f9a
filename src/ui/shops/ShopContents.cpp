/*
 * Lays out a strip of small cards for what a shop row's package holds, and explains a card when it
 * is pressed. Fill unpacks the package and makes one card per entry, with an extra card in front
 * for the row's own reward when it has one. The link between the two halves is the helper id each
 * card carries: a package row's index, or -1 for the row's own reward. TellPressed reads that id
 * back, so the press handler given to Fill needs no arguments.
 */
#include "ui/shops/ShopContents.h"

#include "economy/Packages.h"
#include "economy/RewardTitles.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/defRewardType.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/shops/ShopGoods.h"

namespace mb::ShopContents {
namespace {

constexpr float ContentPitch = 110, FirstIconSize = 84;
constexpr float BuildFrameSize = 112, BuildFrameDrop = 6, BuildIconSize = 100, MoneyIconSize = 54,
                OtherIconSize = 80;
// The card that stands for the row's own reward, before its package's.
constexpr int OwnRewardId = -1;
// A card stands in its row's strip: card, strip, row.
constexpr int RowLevels = 2;

using ScreenParts::PartOf;

// The model may lack a ButtonHelper, so one is added when needed; without an id on the card
// TellPressed could not tell what was pressed.
GameObject* Card(GameObject& strip, const GameObject& model, int id, std::function<void()> onPress) {
    GameObject* card = GameObject::Instantiate(model, &strip);
    card->SetActive(true);
    ButtonHelper* helper = card->GetComponent<ButtonHelper>();
    if (!helper) helper = card->AddComponent<ButtonHelper>();
    helper->id = id;
    ListRows::OnClick(card, std::move(onPress));
    return card;
}

} // namespace

GameObject* AddIcon(GameObject& strip, const GameObject& model, int rewardType, int rewardValue, int id,
                    std::function<void()> onPress) {
    GameObject* card = Card(strip, model, id, std::move(onPress));
    RewardTitles::Instance().SetRewardIcon(rewardType, rewardValue, PartOf<Sprite>(*card, "icon"),
                                           PartOf<Label>(*card, "txt_count"), "x ", false);
    return card;
}

// Cards are only added here, never removed, so a strip filled twice holds both sets. A row without
// a "set_item" child or with an empty package is left as it was. The handler is copied for each
// card.
void Fill(GameObject& row, const Entity_Shop::Param& asset, const GameObject& model,
          std::function<void()> onPress) {
    GameObject* strip = row.Find("set_item");
    if (!strip) return;
    auto contents = Packages::Instance().UnpackPackage(asset);
    if (contents.empty()) return;
    // The own reward takes its picture from the row's resName and shows no count; its card stands
    // at 0, the head of the strip.
    if (asset.rewardIndex > 0) {
        GameObject* first = Card(*strip, model, OwnRewardId, onPress);
        if (Sprite* sprite = PartOf<Sprite>(*first, "icon")) {
            sprite->SetAtlas("atlas_ui1");
            sprite->SetSprite(asset.resName);
            sprite->SetSize(FirstIconSize, FirstIconSize);
        }
        ShopGoods::SetText(PartOf<Label>(*first, "txt_count"), "");
        first->SetLocalPosition({0, 0, 0});
    }
    for (size_t j = 0; j < contents.size(); ++j) {
        const Entity_Package::Param& content = *contents[j];
        auto [shownType, shownValue] = ShopGoods::ShownReward(content);
        GameObject* icon = AddIcon(*strip, model, shownType, shownValue, content.index, onPress);
        // With rewardIndex 0 the cards stand at 0, 110, 220; with rewardIndex 1 they start at 110,
        // which leaves place 0 to the row's own card.
        icon->SetLocalPosition({float(asset.rewardIndex + int(j)) * ContentPitch, 0, 0});
        GameObject* frame = icon->Find("frame");
        bool build = shownType == defRewardType::BUILD;
        ShopGoods::Show(frame, build);
        if (build)
            if (Sprite* box = frame->GetComponent<Sprite>()) {
                box->SetSprite("box_round1");
                box->SetColor(ViewColors::White);
                box->SetSize(BuildFrameSize, BuildFrameSize);
                frame->SetLocalPosition({0, -BuildFrameDrop, 0});
            }
        // The build test comes first: a build reward gets 100 to suit its 112 frame, money 54,
        // anything else 80.
        float size = build                                    ? BuildIconSize
                     : GameExtensions::IsMoneyType(shownType) ? MoneyIconSize
                                                              : OtherIconSize;
        if (Sprite* sprite = PartOf<Sprite>(*icon, "icon")) sprite->SetSize(size, size);
    }
}

// The row two levels above the card must carry its shop index as helper id, since the own reward
// is looked up by it. A package card needs only its own id and still works when no shop row is
// found.
void TellPressed() {
    int content = ShopGoods::PressedId();
    const auto* row = AssetManager::Instance().asset_shop.list.Find(ShopGoods::PressedAncestorId(RowLevels));
    RewardTitles& titles = RewardTitles::Instance();
    if (content == OwnRewardId) {
        if (!row) return;
        auto [title, info] = titles.GetRewardTitle(row->rewardType, row->rewardIndex, false);
        UI_Control::Instance().UIOn_MiniPopUP("atlas_ui1", row->resName, title, info, "", 0, false);
        return;
    }
    const auto* package = AssetManager::Instance().asset_package.list.Find(content);
    if (!package) return;
    // The popup asks about the package entry itself, while the card pictures what ShownReward
    // chose, so a set drawn as its first item is still told as the entry.
    auto icon = titles.GetRewardIcon(package->rewardType, package->rewardValue, false);
    auto [title, info] = titles.GetRewardTitle(package->rewardType, package->rewardValue, false);
    UI_Control::Instance().UIOn_MiniPopUP(icon.atlas, icon.sprite, title, info, icon.AmountText("x "), 0,
                                          false);
}

} // namespace mb::ShopContents
