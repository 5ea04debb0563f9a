#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "foundation/sheets/Entity_Shop.h"

#include <functional>
#include <string>
#include <vector>

namespace mb {

class Label;
class Sprite;

// The window that shows what a purchase or a claim holds and what it costs. The buy button runs
// the caller's confirm action and closes the window; any other way out runs the cancel action once.
class UI_PurchaseConfirm : public Component {
public:
    using Action = std::function<void()>;

    Ref<GameObject> list_shopConfirm, item_shopConfirm, bt_buy, set_refund;
    MB_FIELDS(UI_PurchaseConfirm, MB_FIELD(list_shopConfirm), MB_FIELD(item_shopConfirm), MB_FIELD(bt_buy),
              MB_FIELD(set_refund))

    Ref<GameObject> myTransform, set_item, set_item_s, set_info;
    Action closeAction;

    // A bundle of items of one kind, with a price already written.
    void SetAsset(int _rewardType, std::string _strCost, std::vector<int> _index, Action _confirmAction,
                  Action _cancelAction);
    // One shop row.
    void SetAsset(const Entity_Shop::Param* _asset, Action _confirmAction, Action _cancelAction);
    // A list of package rows, named, that may be taken now or not.
    void SetAsset(std::vector<int> _subindex, std::string _name, bool _buttonEnable, Action _confirmAction,
                  Action _cancelAction);
    void OnCloseUI();
    void OnClickClose();

    // The parts of one reward line.
    struct Line {
        Sprite* icon = nullptr;
        Label *amount = nullptr, *name = nullptr, *detail = nullptr, *note = nullptr;
        Sprite* frame = nullptr;
    };
    Line GetItemSlot(int _index, int _maxCount);
    void Set_PACKAGE_RewardItem(int& count, int maxCount, int addSlot, int rewardType, int rewardValue);
    void Set_PACKAGE2_RewardIcon(int& count, int rewardType, int rewardValue, bool isLimited);
    static std::string PackageFormat();
    // The window's height for a layout of that many rows.
    static float WindowHeight(int rows) { return float(rows) * 150 + 360; }

protected:
    void Awake() override;

private:
    GameObject* Part(int child) const;
    GameObject* LineAt(int index);
    GameObject* IconAt(int index);
    GameObject* ChildOrCopy(const Ref<GameObject>& container, const Ref<GameObject>& model, int index);
    void HideContents();
    void ShowContainers(bool lines, bool icons);
    void SetPrice(const std::string& text, bool bundle);
    void SizeWindow(float height);
    void SetTitle(const std::string& text);
    void Finish(Action confirm, Action cancel);
    void FillIcon(int index, int total, int rewardType, int rewardValue);
    void FillShopContents(const Entity_Shop::Param& asset, int& rows);
};

} // namespace mb
