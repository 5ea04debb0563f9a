#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_Shop.h"

#include <vector>

namespace mb {

class Label;

// The step-package board: the steps of one chain of packages side by side, each bought only after
// the step before it.
class UI_NodeShop : public Component {
public:
    Ref<GameObject> node_Panel;
    Ref<Label> lb_time;
    MB_FIELDS(UI_NodeShop, MB_FIELD(node_Panel), MB_FIELD(lb_time))

    std::vector<Ref<GameObject>> node_Boards;
    RoutineHandle timeFlowCoroutine;
    const Entity_Shop::Param* _asset = nullptr;
    int _init_AssetIndex = -1;

    void SetAsset(const Entity_Shop::Param* asset) { _asset = asset; }
    void OnStartUI();
    void OnCloseUI();
    void ShowUI();
    void BuyNow();
    void DetailPopup();
    void RefreshUI() {}
    void SetCheckAndClose() {}
    void OnClickClose();
    void CheckNodeAssets();
    void Init_NodeBoard(GameObject& board, int index);
    void Check_NodeBoard(GameObject& board, int index);
    // Locked: the step before has not been bought.
    static bool IsLocked(int index);

protected:
    void Awake() override;
};

} // namespace mb
