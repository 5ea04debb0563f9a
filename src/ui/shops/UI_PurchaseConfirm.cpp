/*
 * Fills the purchase confirmation window and carries its answer back to whoever opened it. Each of
 * the three UI_Control openers leads to its own SetAsset: items of one bundle type, a shop row, or
 * a list of package rows. A SetAsset hides the old contents, fills text lines or a grid of icons,
 * sizes the window and ends in Finish. Lines and icons are reused by position from one request to
 * the next, so fillers must overwrite what an earlier one left. Finish wires the confirm action to
 * the button and keeps the cancel action in closeAction, which OnCloseUI runs unless the confirm
 * press has cleared it.
 */
#include "ui/shops/UI_PurchaseConfirm.h"

#include "economy/Packages.h"
#include "economy/RewardTitles.h"
#include "economy/Rewards.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/GameLanguage.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/defRewardType.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/shops/ShopGoods.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_PurchaseConfirm>
    registration("UI_PurchaseConfirm", {{"OnCloseUI", &UI_PurchaseConfirm::OnCloseUI},
                                        {"OnClickClose", &UI_PurchaseConfirm::OnClickClose}});

using ShopGoods::SetText;
using ShopGoods::Show;

// Root children, buy-button parts, reward-line and reward-icon parts, by position.
constexpr int TitleChild = 0, LinesChild = 1, IconsChild = 2, InfoChild = 3, ContextChild = 4, PanelChild = 6;
constexpr int WordPart = 0, PricePart = 1, SecondWordPart = 2, ActivePart = 3, InactivePart = 4;
constexpr int LineIcon = 0, LineAmount = 1, LineName = 2, LineDetail = 3, LineNote = 4, LineFrame = 5;
constexpr int IconSprite = 0, IconAmount = 1, IconFrame = 2, IconBadge = 3;
constexpr float LinePitch = 150, IconPitch = 128;
// Also the divisor that turns a number of icons into grid rows.
constexpr int IconColumns = 4;
constexpr float WindowWidth = 800, ListWindowBase = 510;
constexpr float LineNameWidth = 536, LineNameHeight = 42, LineFrameWidth = 692, LineFrameHeight = 156;
// Where the title, the notice and the button stand, from the window's edges.
constexpr float TitleFromTop = 74, ButtonFromBottom = 92, NoticeFromBottom = 168, CloseInset = 40;

Label* LabelOf(GameObject* object) {
    return object ? object->GetComponent<Label>() : nullptr;
}

Sprite* SpriteOf(GameObject* object) {
    return object ? object->GetComponent<Sprite>() : nullptr;
}

// A null parent gives null, so lookups can be nested without a test at each level.
GameObject* ChildOf(GameObject* parent, int index) {
    return parent ? parent->TryGetChild(index) : nullptr;
}

// A bundle is a reward type with a separate item type for its entries; -1 marks a single reward.
bool IsBundle(int rewardType) {
    return GameExtensions::GetSubRewardType(rewardType) != -1;
}

// Splits a comma-separated list into numbers, in order and with duplicates kept; parts that
// ParseInt cannot read are dropped. For "12,7" the first pass takes "12" and moves start to 3, the
// second finds no comma, takes "7" and ends. An empty text gives an empty list.
std::vector<int> Entries(const std::string& subIndex) {
    std::vector<int> out;
    size_t start = 0;
    // start may equal the size after a trailing comma; substr still accepts that position.
    while (start <= subIndex.size() && !subIndex.empty()) {
        size_t comma = subIndex.find(',', start);
        std::string part =
            subIndex.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (auto value = Rewards::ParseInt(part)) out.push_back(*value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// Expects a bundle type: whatever is not listed falls through to the tower prop title.
std::string BundleTitleKey(int rewardType) {
    switch (rewardType) {
    case defRewardType::FURNITUREPACKAGE:
        return "furniturePackage";
    case defRewardType::EQUIPPACKAGE:
        return "equipPackage";
    case defRewardType::SKIN_WORK_PACKAGE:
        return "skinworkpackage";
    case defRewardType::SKIN_SIGN_PACKAGE:
        return "skinflagpackage";
    case defRewardType::SKIN_TIMER_PACKAGE:
        return "skintimerpackage";
    case defRewardType::SKIN_BALLOON_PACKAGE:
        return "skinballoonpackage";
    default:
        return "towerproppackage";
    }
}

// Equipment and furniture count as event pieces at eventType 1 exactly, tower props at any value
// above 0. Other reward types, and values without a row, do not count.
bool IsEventPiece(int rewardType, int value) {
    AssetManager& assets = AssetManager::Instance();
    if (rewardType == defRewardType::EQUIP) {
        const auto* row = assets.asset_equip.list.Find(value);
        return row && row->eventType == 1;
    }
    if (rewardType == defRewardType::FURNITURE) {
        const auto* row = assets.asset_furniture.list.Find(value);
        return row && row->eventType == 1;
    }
    if (rewardType == defRewardType::TOWER_PROP) {
        const auto* row = assets.asset_TowerProp.list.Find(value);
        return row && row->eventType > 0;
    }
    return false;
}

} // namespace

// The arguments are captured by value, so the callback does not depend on the caller's variables
// still being there when the screen is ready.
void UI_Control::UIOn_PurchaseConfirm(int _rewardType, std::string _strCost, std::vector<int> _index,
                                      Action _confirmAction, Action _cancelAction) {
    Open(eGUISetID::PurchaseConfirm, [=](GameObject& screen) {
        if (auto* window = screen.GetComponent<UI_PurchaseConfirm>())
            window->SetAsset(_rewardType, _strCost, _index, _confirmAction, _cancelAction);
    });
}

// Here the capture copies just the pointer, so the shop row itself must still exist when the
// callback runs.
void UI_Control::UIOn_PurchaseConfirm(const Entity_Shop::Param* _asset, Action _conrifmAction,
                                      Action _cancelAction) {
    Open(eGUISetID::PurchaseConfirm, [=](GameObject& screen) {
        if (auto* window = screen.GetComponent<UI_PurchaseConfirm>())
            window->SetAsset(_asset, _conrifmAction, _cancelAction);
    });
}

void UI_Control::UIOn_PurchaseConfirm(std::vector<int> _subindex, std::string _name, bool _buttonEnable,
                                      Action _confirmAction, Action _cancelAction) {
    Open(eGUISetID::PurchaseConfirm, [=](GameObject& screen) {
        if (auto* window = screen.GetComponent<UI_PurchaseConfirm>())
            window->SetAsset(_subindex, _name, _buttonEnable, _confirmAction, _cancelAction);
    });
}

// Looks up the containers by their place under the root and switches the two models off. Code that
// fills a copy therefore switches that copy on itself.
void UI_PurchaseConfirm::Awake() {
    myTransform = &gameObject();
    set_item = gameObject().TryGetChild(LinesChild);
    set_item_s = gameObject().TryGetChild(IconsChild);
    set_info = gameObject().TryGetChild(InfoChild);
    for (const Ref<GameObject>* model : {&list_shopConfirm, &item_shopConfirm})
        if (GameObject* m = model->TryGet()) m->SetActive(false);
}

GameObject* UI_PurchaseConfirm::Part(int child) const {
    return gameObject().TryGetChild(child);
}

// Returns the child at index, first adding copies of the model until there is one. With 2 children
// and index 4 it makes three copies; later requests find them and make none. Without a model it
// can offer only the children already present.
GameObject* UI_PurchaseConfirm::ChildOrCopy(const Ref<GameObject>& container, const Ref<GameObject>& model,
                                            int index) {
    GameObject* parent = container.TryGet();
    GameObject* source = model.TryGet();
    if (!parent) return nullptr;
    while (parent->childCount() <= index && source)
        GameObject::Instantiate(*source, parent);
    return parent->TryGetChild(index);
}

GameObject* UI_PurchaseConfirm::LineAt(int index) {
    return ChildOrCopy(set_item, list_shopConfirm, index);
}

GameObject* UI_PurchaseConfirm::IconAt(int index) {
    return ChildOrCopy(set_item_s, item_shopConfirm, index);
}

// Must run before filling: a request with 3 icons after one with 8 would otherwise still show the
// last five.
void UI_PurchaseConfirm::HideContents() {
    GameExtensions::DisableAllChild(set_item.TryGet(), -1);
    GameExtensions::DisableAllChild(set_item_s.TryGet(), -1);
}

void UI_PurchaseConfirm::ShowContainers(bool lines, bool icons) {
    Show(set_item.TryGet(), lines);
    Show(set_item_s.TryGet(), icons);
    Show(set_info.TryGet(), false);
}

void UI_PurchaseConfirm::SetTitle(const std::string& text) {
    SetText(LabelOf(Part(TitleChild)), text);
}

// The text "0" is what counts as free, so callers must pass exactly that for a free offer. The
// free word has two places on the button, and bundle selects which one is used while the other is
// hidden.
void UI_PurchaseConfirm::SetPrice(const std::string& text, bool bundle) {
    GameObject* button = bt_buy.TryGet();
    if (!button) return;
    bool free = text == "0";
    Show(ChildOf(button, WordPart), free && bundle);
    Show(ChildOf(button, PricePart), !free);
    Show(ChildOf(button, SecondWordPart), free && !bundle);
    if (free)
        SetText(LabelOf(ChildOf(button, bundle ? WordPart : SecondWordPart)), Localization::Get("free"));
    else
        SetText(LabelOf(ChildOf(button, PricePart)), text);
    // Brings back the active face, because the package-list request may have left the inactive one
    // showing.
    Show(ChildOf(button, ActivePart), true);
    Show(ChildOf(button, InactivePart), false);
}

// Positions are measured from the window's centre. At a height of 800 the title stands at 400 - 74
// = 326, the notice at -400 + 168 = -232, the button at -400 + 92 = -308 and the close button at
// 360, 360. Each part keeps its own z.
void UI_PurchaseConfirm::SizeWindow(float height) {
    if (Sprite* panel = SpriteOf(Part(PanelChild))) panel->SetSize(WindowWidth, height);
    // The title, the notice line, the button and the close button keep to the window's edges.
    auto place = [](GameObject* part, float x, float y) {
        if (part) part->SetLocalPosition({x, y, part->localPosition().z});
    };
    place(Part(TitleChild), 0, height / 2 - TitleFromTop);
    place(ChildOf(Part(PanelChild), 0), 0, -height / 2 + NoticeFromBottom);
    place(bt_buy.TryGet(), 0, -height / 2 + ButtonFromBottom);
    place(gameObject().Find("bt_close"), WindowWidth / 2 - CloseInset, height / 2 - CloseInset);
}

// Last step of each SetAsset. The cancel action is stored even if there is no button to wire, so
// closing the window still reports back.
void UI_PurchaseConfirm::Finish(Action confirm, Action cancel) {
    closeAction = std::move(cancel);
    Button* button = bt_buy ? bt_buy->GetComponent<Button>() : nullptr;
    if (!button) return;
    // The button outlives a request; without this a press would also run the confirm actions of
    // earlier ones.
    button->onClick.Clear();
    Ref<UI_PurchaseConfirm> self = this;
    // The action sits behind a shared pointer so that copies of the handler see the same state:
    // once it has run and been emptied, a further press does not run it again.
    auto pending = std::make_shared<Action>(std::move(confirm));
    button->onClick.Add([self, pending] {
        Action run = *pending;
        if (run) run();
        *pending = nullptr;
        // Must come before CloseUI, or the closing would run the cancel action after a confirmed
        // purchase.
        if (UI_PurchaseConfirm* window = self.TryGet()) window->closeAction = nullptr;
        UI_Control::Instance().CloseUI(eGUISetID::PurchaseConfirm);
    });
}

// The member is emptied before the action runs, so a close set off by the action itself does not
// run it twice.
void UI_PurchaseConfirm::OnCloseUI() {
    Action pending = std::move(closeAction);
    closeAction = nullptr;
    if (pending) pending();
}

// closeAction is left in place here, so closing by this button counts as a cancel.
void UI_PurchaseConfirm::OnClickClose() {
    UI_Control::Instance().CloseUI(eGUISetID::PurchaseConfirm);
}

// {0} is the package's own name and {1} the word for package. With the name Spring most languages
// give "<Spring> package", the three listed here "package <Spring>".
std::string UI_PurchaseConfirm::PackageFormat() {
    int language = GameLanguage::Instance().languageIndex;
    bool nameLast = language == defLanguage::Russian || language == defLanguage::Indonesian ||
                    language == defLanguage::Vietnamese;
    return nameLast ? "{1} <{0}>" : "<{0}> {1}";
}

// Prepares line _index of _maxCount and returns its parts; if the line cannot be had, the parts
// come back unfilled. The lines are centred on the container: three of them stand at 150, 0 and
// -150, a single one at 0. The caller must therefore know the full number of lines before it
// places the first.
UI_PurchaseConfirm::Line UI_PurchaseConfirm::GetItemSlot(int _index, int _maxCount) {
    Line line;
    GameObject* object = LineAt(_index);
    if (!object) return line;
    object->SetActive(true);
    object->SetLocalPosition({0, LinePitch * float(_maxCount - 1) / 2 - LinePitch * float(_index), 0});
    line.icon = SpriteOf(ChildOf(object, LineIcon));
    line.amount = LabelOf(ChildOf(object, LineAmount));
    line.name = LabelOf(ChildOf(object, LineName));
    line.detail = LabelOf(ChildOf(object, LineDetail));
    line.note = LabelOf(ChildOf(object, LineNote));
    line.frame = SpriteOf(ChildOf(object, LineFrame));
    // A reused line may hold texts of an earlier request, and the note is filled for monthly goods
    // alone, so all four are overwritten first.
    for (Label* label : {line.amount, line.detail, line.note, line.name})
        SetText(label, "");
    if (line.name) {
        line.name->bold = true;
        line.name->SetSize(LineNameWidth, LineNameHeight);
    }
    if (line.frame) line.frame->SetSize(LineFrameWidth, LineFrameHeight);
    return line;
}

void UI_PurchaseConfirm::Set_PACKAGE_RewardItem(int& count, int maxCount, int addSlot, int rewardType,
                                                int rewardValue) {
    Line line = GetItemSlot(addSlot + count, maxCount + addSlot);
    RewardTitles& titles = RewardTitles::Instance();
    auto icon = titles.GetRewardIcon(rewardType, rewardValue, false);
    auto [title, description] = titles.GetRewardTitle(rewardType, rewardValue, false);
    if (line.icon) {
        line.icon->SetAtlas(icon.atlas);
        line.icon->SetSprite(icon.sprite);
    }
    SetText(line.amount, icon.amount);
    SetText(line.name, title);
    std::string amountDetail = mb::Format("x{0}", icon.amount);
    // Size and height are set for each type, defaults included, because a reused icon keeps the
    // last ones.
    float size = 64, y = 0;
    switch (rewardType) {
    case defRewardType::EQUIP:
    case defRewardType::FURNITURE:
    case defRewardType::BUILD:
    case defRewardType::LAMP:
    case defRewardType::SPECIALGUEST:
    case defRewardType::SKIN_WORK:
    case defRewardType::SKIN_SIGN:
    case defRewardType::SKIN_TIMER:
    case defRewardType::SKIN_BALLOON:
        SetText(line.detail, description);
        size = 110;
        // Without an amount the icon moves down by 18; with one it stays at 0.
        y = icon.amount.empty() ? -18.f : 0.f;
        break;
    case defRewardType::EVENTPLACE:
    case defRewardType::THEME:
        SetText(line.detail, description);
        size = 84;
        y = -18;
        break;
    case defRewardType::TOWER_PROP:
        SetText(line.detail, description);
        size = 110;
        y = -18;
        break;
    case defRewardType::PUDDING:
    case defRewardType::TICKET_ADS:
        SetText(line.detail, amountDetail);
        size = 84;
        break;
    default:
        SetText(line.detail, amountDetail);
        break;
    }
    if (line.icon) {
        line.icon->SetSize(size, size);
        Vec3 at = line.icon->gameObject().localPosition();
        line.icon->gameObject().SetLocalPosition({at.x, y, at.z});
    }
    ++count;
}

// Places icon index within a grid of total icons, so the total has to be known beforehand. The
// frame and badge are reset because Set_PACKAGE2_RewardIcon may have used the same icon with its
// badge on.
void UI_PurchaseConfirm::FillIcon(int index, int total, int rewardType, int rewardValue) {
    GameObject* icon = IconAt(index);
    if (!icon) return;
    icon->SetLocalPosition(GuiHelpers::SetIconArrayPosXY(total, IconColumns, index, IconPitch, IconPitch));
    icon->SetActive(true);
    if (Sprite* frame = SpriteOf(ChildOf(icon, IconFrame))) frame->SetSprite("button_green");
    Show(ChildOf(icon, IconBadge), false);
    RewardTitles::Instance().SetRewardIcon(rewardType, rewardValue, SpriteOf(ChildOf(icon, IconSprite)),
                                           LabelOf(ChildOf(icon, IconAmount)), "", false);
}

// Fills the next icon but does not place it, since the total is not known yet; the caller lays out
// the grid after the last one. count moves on only when there was an icon to fill.
void UI_PurchaseConfirm::Set_PACKAGE2_RewardIcon(int& count, int rewardType, int rewardValue,
                                                 bool isLimited) {
    GameObject* icon = IconAt(count);
    if (!icon) return;
    icon->SetActive(true);
    if (Sprite* frame = SpriteOf(ChildOf(icon, IconFrame))) frame->SetSprite("button_green");
    Sprite* sprite = SpriteOf(ChildOf(icon, IconSprite));
    RewardTitles::Instance().SetRewardIcon(rewardType, rewardValue, sprite,
                                           LabelOf(ChildOf(icon, IconAmount)), "", false);
    // Raised icons sit 14 higher. Of these, money is drawn at 54 and the rest at 80; everything
    // else is centred at 110. The jam test relies on JAM_2 to JAM_5 being consecutive values.
    bool raised = GameExtensions::IsMoneyType(rewardType) || rewardType == defRewardType::PUDDING ||
                  rewardType == defRewardType::MACARON ||
                  (rewardType >= defRewardType::JAM_2 && rewardType <= defRewardType::JAM_5);
    float size = GameExtensions::IsMoneyType(rewardType) ? 54.f : raised ? 80.f : 110.f;
    if (sprite) {
        sprite->SetSize(size, size);
        sprite->gameObject().SetLocalPosition({0, raised ? 14.f : 0.f, 0});
    }
    Show(ChildOf(icon, IconBadge), isLimited && IsEventPiece(rewardType, rewardValue));
    ++count;
}

// The values in _index are items of the type that _rewardType bundles. A type that is no bundle
// gets no icons and 0 rows, but still has its price and actions set.
void UI_PurchaseConfirm::SetAsset(int _rewardType, std::string _strCost, std::vector<int> _index,
                                  Action _confirmAction, Action _cancelAction) {
    Show(set_refund.TryGet(), false);
    HideContents();
    SetPrice(_strCost, true);
    int itemType = GameExtensions::GetSubRewardType(_rewardType);
    int rows = 0;
    if (itemType != -1) {
        ShowContainers(false, true);
        SetTitle(Localization::Get(BundleTitleKey(_rewardType)));
        int total = int(_index.size());
        for (int i = 0; i < total; ++i) {
            FillIcon(i, total, itemType, _index[size_t(i)]);
            // FillIcon leaves size and offset alone, so they are set here for icons that another
            // request may have resized.
            if (Sprite* sprite = SpriteOf(ChildOf(IconAt(i), IconSprite))) {
                sprite->gameObject().SetLocalPosition({0, 0, 0});
                sprite->SetSize(110, 110);
            }
        }
        // Rounds up to whole rows: 4 items give 1 row and 5 give 2. An empty list still gives 1,
        // as -1 / 4 is 0.
        rows = (total - 1) / IconColumns + 1;
    }
    SizeWindow(WindowHeight(rows));
    Finish(std::move(_confirmAction), std::move(_cancelAction));
}

// Sets title and contents by the row's reward type and reports through rows how much room they
// take: text lines for gems, monthly goods and packages, rows of icons for PACKAGE2. HideContents
// must have run before.
void UI_PurchaseConfirm::FillShopContents(const Entity_Shop::Param& asset, int& rows) {
    RewardTitles& titles = RewardTitles::Instance();
    auto packages = Packages::Instance().UnpackPackage(asset);
    switch (asset.rewardType) {
    case defRewardType::GEM: {
        ShowContainers(true, false);
        SetTitle(mb::Format("{0} x {1}", Localization::Get("gem"), asset.rewardIndex + asset.bonus));
        // A bonus gets a line of its own. For 100 gems with a bonus of 20 the title says 120 and
        // the lines show 100 and 20.
        rows = asset.bonus >= 1 ? 2 : 1;
        std::string firstTitle;
        for (int line = 0; line < rows; ++line) {
            int amount = line == 0 ? asset.rewardIndex : asset.bonus;
            Line parts = GetItemSlot(line, rows);
            auto icon = titles.GetRewardIcon(defRewardType::GEM, amount, false);
            if (parts.icon) {
                parts.icon->SetAtlas(icon.atlas);
                parts.icon->SetSprite(icon.sprite);
                parts.icon->SetSize(64, 64);
            }
            SetText(parts.amount, icon.amount);
            std::string title = titles.GetRewardTitle(defRewardType::GEM, amount, false).first;
            if (line == 0) firstTitle = title;
            SetText(parts.name,
                    line == 0 ? title : mb::Format("{0}  <{1}>", firstTitle, Localization::Get("bonus2")));
            SetText(parts.detail, mb::Format("x{0}", icon.amount));
        }
        return;
    }
    case defRewardType::MONTHLY: {
        ShowContainers(true, false);
        SetTitle(Localization::Get(asset.resName));
        rows = int(packages.size());
        for (int k = 0; k < rows; ++k) {
            const Entity_Package::Param& package = *packages[size_t(k)];
            Line parts = GetItemSlot(k, rows);
            auto icon = titles.GetRewardIcon(package.rewardType, package.rewardValue, false);
            if (parts.icon) {
                parts.icon->SetAtlas(icon.atlas);
                parts.icon->SetSprite(icon.sprite);
                parts.icon->SetSize(64, 64);
            }
            SetText(parts.amount, icon.amount);
            SetText(parts.name, titles.GetRewardTitle(package.rewardType, package.rewardValue, false).first);
            SetText(parts.detail, mb::Format("x{0}", icon.amount));
            // A period below 1 is a reward given once on buying; otherwise the note carries the
            // period.
            SetText(parts.note, package.period < 1 ? Localization::Get("justBuy")
                                                   : Localization::Format("everyDay", package.period));
        }
        return;
    }
    case defRewardType::PACKAGE: {
        ShowContainers(true, false);
        std::string name = Localization::Get("goods" + std::to_string(asset.BannerIndex()) + "_title");
        SetTitle(mb::Format(PackageFormat(), name, Localization::Get("package")));
        int count = 0;
        // Counted in a pass of its own because the lines are centred on their total. A bundle of
        // three entries and one single reward make 4, and the filling loop below must take the
        // same entries.
        for (const auto* package : packages)
            count += IsBundle(package->rewardType) ? int(Entries(package->subIndex).size()) : 1;
        int head = asset.specialEffect == 1 ? 1 : 0;
        if (head) {
            Line parts = GetItemSlot(0, count + head);
            if (parts.icon) {
                parts.icon->SetAtlas("atlas_ui1");
                parts.icon->SetSprite(asset.resName);
                parts.icon->SetSize(84, 84);
            }
            SetText(parts.name, Localization::Get(asset.resName));
            SetText(parts.detail,
                    Localization::Get("goods" + std::to_string(asset.BannerIndex()) + "_info0"));
        }
        int filled = 0;
        for (const auto* package : packages) {
            if (IsBundle(package->rewardType)) {
                int itemType = GameExtensions::GetSubRewardType(package->rewardType);
                for (int entry : Entries(package->subIndex))
                    Set_PACKAGE_RewardItem(filled, count, head, itemType, entry);
            } else {
                Set_PACKAGE_RewardItem(filled, count, head, package->rewardType, package->rewardValue);
            }
        }
        rows = count + head;
        return;
    }
    case defRewardType::PACKAGE2: {
        ShowContainers(false, true);
        SetTitle(asset.BannerIndex() < 1
                     ? Localization::Get(asset.resName)
                     : Localization::Get("goods" + std::to_string(asset.BannerIndex()) + "_title"));
        // Event badges can appear only for shop types below 100.
        bool limited = asset.shopType < 100;
        int count = 0;
        for (const auto* package : packages) {
            if (IsBundle(package->rewardType)) {
                int itemType = GameExtensions::GetSubRewardType(package->rewardType);
                for (int entry : Entries(package->subIndex))
                    Set_PACKAGE2_RewardIcon(count, itemType, entry, limited);
            } else {
                Set_PACKAGE2_RewardIcon(count, package->rewardType, package->rewardValue, limited);
            }
        }
        // The grid is laid out now that the number of icons is known.
        for (int i = 0; i < count; ++i)
            if (GameObject* icon = IconAt(i))
                icon->SetLocalPosition(
                    GuiHelpers::SetIconArrayPosXY(count, IconColumns, i, IconPitch, IconPitch));
        rows = (count - 1) / IconColumns + 1;
        return;
    }
    default:
        rows = 0;
        return;
    }
}

// A null row still opens a window, with no contents and the standard notice. The price passes
// through GetMoneyCost first, so SetPrice sees its finished text.
void UI_PurchaseConfirm::SetAsset(const Entity_Shop::Param* _asset, Action _confirmAction,
                                  Action _cancelAction) {
    Show(set_refund.TryGet(), false);
    HideContents();
    int rows = 0;
    if (_asset) {
        SetPrice(NumberTexts::Instance().GetMoneyCost(_asset->costType, _asset->cost), false);
        FillShopContents(*_asset, rows);
    }
    SizeWindow(WindowHeight(rows));
    GameObject* notice = ChildOf(Part(PanelChild), 0);
    Show(notice, true);
    SetText(LabelOf(ChildOf(notice, 0)),
            Localization::Get(_asset && _asset->withdrawal != 0 ? "info_premiumPass2" : "msg_withdrawal_0"));
    Finish(std::move(_confirmAction), std::move(_cancelAction));
}

// Here _subindex holds indexes of package rows, not item values, and the button shows the word for
// getting instead of a price. _buttonEnable chooses the button's face and the rim of its word.
void UI_PurchaseConfirm::SetAsset(std::vector<int> _subindex, std::string _name, bool _buttonEnable,
                                  Action _confirmAction, Action _cancelAction) {
    SetTitle(mb::Format(PackageFormat(), _name, Localization::Get("package")));
    SetText(LabelOf(Part(ContextChild)), Localization::Get("packageContext"));
    HideContents();
    ShowContainers(false, true);
    int total = int(_subindex.size());
    for (int i = 0; i < total; ++i) {
        const auto* package = AssetManager::Instance().asset_package.list.Find(_subindex[size_t(i)]);
        // An index without a row leaves its place in the grid empty, as i and total still count
        // it.
        if (!package) continue;
        FillIcon(i, total, package->rewardType, package->rewardValue);
        // Equipment and skins fill the icon at 110, centred; other rewards are drawn at 64 and
        // raised by 14.
        bool large = package->rewardType == defRewardType::EQUIP ||
                     package->rewardType == defRewardType::SKIN_WORK ||
                     package->rewardType == defRewardType::SKIN_SIGN ||
                     package->rewardType == defRewardType::SKIN_TIMER ||
                     package->rewardType == defRewardType::SKIN_BALLOON;
        if (Sprite* sprite = SpriteOf(ChildOf(IconAt(i), IconSprite))) {
            sprite->gameObject().SetLocalPosition({0, large ? 0.f : 14.f, 0});
            float size = large ? 110.f : 64.f;
            sprite->SetSize(size, size);
        }
    }
    if (GameObject* button = bt_buy.TryGet()) {
        Show(ChildOf(button, WordPart), false);
        Show(ChildOf(button, PricePart), false);
        Show(ChildOf(button, SecondWordPart), true);
        if (Label* word = LabelOf(ChildOf(button, SecondWordPart))) {
            word->SetText(Localization::Get("get"));
            word->outlineColor = _buttonEnable ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
        }
        Show(ChildOf(button, ActivePart), _buttonEnable);
        Show(ChildOf(button, InactivePart), !_buttonEnable);
    }
    // The base height holds one row of icons and each further row adds 150: up to 4 icons give
    // 510, 5 to 8 give 660.
    SizeWindow(float((total - 1) / IconColumns) * LinePitch + ListWindowBase);
    Finish(std::move(_confirmAction), std::move(_cancelAction));
}

} // namespace mb
