#pragma once
#include "engine/core/DateTime.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_Shop.h"

#include <map>
#include <string>
#include <vector>

namespace mb {

class ButtonHelper;
class GameObject;
class Label;
class Sprite;

// One limited-time package's icon in the column of top-side icons, counting down to the end of its
// offer.
struct LTV_Info {
    Ref<GameObject> btnTrans;
    Ref<Sprite> iconSprite;
    Ref<Label> timeLabel;
    DateTime limitTime;
    // When the countdown text is next written.
    DateTime checkTime;
    Ref<ButtonHelper> helper;
    // The sprite to show; empty keeps the one shown.
    std::string iconName;
    // The shop index of a rival package whose purchase retires this icon; -1 for none.
    int conflictKey = -1;
};

// The HUD's registry of limited-time package icons, kept every frame: an icon whose package was
// bought up, whose rival was bought or whose time ran out goes, the others count down, and the
// column is stacked again when icons come or go. Of the steps of a step package only the first one
// registered shows. No package registers an icon in this edition.
class StageLTV : public MethodGroup<StageLTV> {
public:
    static constexpr const char* Default_LTV_Button_Name = "bt_LTV_frog";

    // The per-frame step.
    void Check_LTVInfo();
    void Add_LTVData(int shopIndex) { (void)shopIndex; }
    void Check_LTVButton(const Entity_Shop::Param& asset, bool checkArrayIcon) {
        (void)asset;
        (void)checkArrayIcon;
    }
    void Check_All_LTVButtons() {}
    void Add_LTVPackage(int shopIndex);
    static Routine Add_LTVPackage_Coroutine(int shopIndex);
    void UIOn_LTVPackage() {}

    // Shop index to its icon.
    std::map<int, LTV_Info> dic_LTV;

private:
    // Whether the package of this shop row has been bought as often as it may be.
    static bool BoughtUp(int shopIndex, const Entity_Shop::Param* row);
    static void WriteCountdown(LTV_Info& entry, DateTime now);

    std::vector<int> list_RemoveLTVKey;
};

} // namespace mb
