#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>

namespace mb {

class Label;
class Sprite;

// One fish of the box, big, with its value and price: sell it for gold, or, once the town has an
// aquarium, move it there. Opened from the aquarium's list it only shows the fish.
class UI_FishPopup : public Component {
public:
    Ref<Sprite> spr_fish;
    Ref<Label> lb_info, lb_title;
    Ref<GameObject> bt_sell, bt_aqua;
    MB_FIELDS(UI_FishPopup, MB_FIELD(spr_fish), MB_FIELD(lb_info), MB_FIELD(lb_title), MB_FIELD(bt_sell),
              MB_FIELD(bt_aqua))

    static constexpr float ButtonY = -228, SellBesideX = -132;

    void OnStartUI();
    void SetFish(int _fishIndex, std::string _sprName, std::string _title, std::string _infoTxt);
    void SellFish();
    void ToAqua();
    void OnCloseButton();
    int FishIndex() const { return fishIndex; }

private:
    bool FromBox() const;
    void Close();

    int fishIndex = -1;
};

} // namespace mb
