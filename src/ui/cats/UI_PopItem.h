#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_Ability.h"
#include "foundation/sheets/Entity_Equip.h"
#include "state/records/EquipData.h"

#include <functional>
#include <memory>

namespace mb {

class Label;
class ProgressBar;
class Sprite;
class TextureWidget;
class Unit;

// One piece of equipment up close: its picture, level, experience and ability. Opened from a cat's
// wardrobe it makes the piece, raises it, puts it on that cat or takes it off, or takes off all the
// cat wears; opened from the guest collection (no cat) it can also buy pieces with gems. Short of
// pieces, it offers the treasure box.
class UI_PopItem : public Component {
public:
    static constexpr int PiecePrice = 250;

    Ref<Sprite> spr_icon;
    Ref<Label> lb_title, lb_level, lb_ability, lb_exp;
    Ref<ProgressBar> gauge_exp;
    Ref<Sprite> spr_gaugeFill;
    Ref<GameObject> bt_upgrade;
    Ref<Sprite> spr_upgrade;
    Ref<Label> lb_upgrade;
    Ref<GameObject> bt_equip;
    Ref<Sprite> spr_equip;
    Ref<Label> lb_equip;
    Ref<GameObject> set_wearer;
    Ref<Label> lb_wearer;
    Ref<TextureWidget> tex_wearer;
    Ref<GameObject> bt_unEquipAll;
    Ref<GameObject> set_event;
    Ref<GameObject> set_purchase;
    MB_FIELDS(UI_PopItem, MB_FIELD(spr_icon), MB_FIELD(lb_title), MB_FIELD(lb_level), MB_FIELD(lb_ability),
              MB_FIELD(lb_exp), MB_FIELD(gauge_exp), MB_FIELD(spr_gaugeFill), MB_FIELD(bt_upgrade),
              MB_FIELD(spr_upgrade), MB_FIELD(lb_upgrade), MB_FIELD(bt_equip), MB_FIELD(spr_equip),
              MB_FIELD(lb_equip), MB_FIELD(set_wearer), MB_FIELD(lb_wearer), MB_FIELD(tex_wearer),
              MB_FIELD(bt_unEquipAll), MB_FIELD(set_event), MB_FIELD(set_purchase))

    std::shared_ptr<Unit> targetUnit;
    bool isKitty = false;
    int equipType = 0;
    std::shared_ptr<EquipData> equipData;
    const Entity_Equip::Param* asset_equip = nullptr;
    const Entity_Ability::Param* asset_ability = nullptr;
    std::function<void()> closeAction;

    void SetIndex(std::shared_ptr<Unit> _unit, int _type, int _index, std::function<void()> _action);
    void SetIndex(int _assetIndex, std::function<void()> _action);
    void ShowUI();
    void Upgrade();
    void Equip();
    void Purchase();
    void AllUnEquip();
    void SendUnEquipAll();
    void OnCloseUI();
    void OnCloseButton();

private:
    int TopLevel() const { return asset_ability ? asset_ability->maxLv : 0; }
    void Bind(const Entity_Equip::Param* row, std::function<void()> action);
    void ShowButtons(int level, int need);
    static void OfferTreasureBox(const std::string& key);
};

} // namespace mb
