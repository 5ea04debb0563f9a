#pragma once
#include "ui/events/UI_EventCommon.h"

namespace mb {

class Label;
class TextureWidget;

// The sweetheart season: a board of the season's gifts, which the cats hand out one by one while
// it runs; a gift not yet received hides behind a question mark. The player's best friend among
// the cats, chosen once for good, smiles beside it.
class UI_EventValentine : public UI_EventCommon {
public:
    Ref<GameObject> set_items, pt_guide, bt_item;
    Ref<TextureWidget> tex_bestCat;
    Ref<Label> lb_bestCatName;
    MB_FIELDS_OF(UI_EventValentine, UI_EventCommon, MB_FIELD(set_items), MB_FIELD(pt_guide),
                 MB_FIELD(bt_item), MB_FIELD(tex_bestCat), MB_FIELD(lb_bestCatName))

    void OnStartUI() override;
    void ShowUI() override;
    void OnCloseUI() override;
    void UIOn_MiniPopUP();
    void UIOn_Guide();
    // Gifts arrive from the cats; the screen only shows them.
    void GetEventReward() {}
    void GetRewardComplete(int, const std::string&, const std::string&) {}

    // The cat with the most hearts, earliest first on a tie; 0 when none has any.
    static int BestFriendOf(const std::vector<std::shared_ptr<struct UnitData>>& cats);

protected:
    void Start() override;

private:
    GameObject* EntryAt(int i, int count);
};

} // namespace mb
