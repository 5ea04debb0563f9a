#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetDate.h"
#include "foundation/sheets/ShopKinds.h"
#include "foundation/sheets/WorkKinds.h"

#include <string>

namespace mb {

// The columns every sheet of skins shares: which skin, how it is got, when and where it is offered,
// and where the quick menu opens for it. A sheet's own columns follow in its row type.
template <typename Kind>
struct SkinRow {
    int index = 0;
    std::string name;
    std::string resName;
    int howAquire = 0;
    int howAquire_Value = 0;
    int exposePeriod = 0;
    int exposePeriod_Season = 0;
    int exposePeriod_Shop = 0;
    SheetDate exposePeriod_Begin;
    SheetDate exposePeriod_End;
    int uiQuickOpen = 0;
    int DisplayPriority = 0;

    Kind K_index() const { return Kind(index); }
    void K_index(Kind value) { index = int(value); }
    HowAquireKind K_howAquire() const { return HowAquireKind(howAquire); }
    void K_howAquire(HowAquireKind value) { howAquire = int(value); }
    ExposePeriodKind K_exposePeriod() const { return ExposePeriodKind(exposePeriod); }
    void K_exposePeriod(ExposePeriodKind value) { exposePeriod = int(value); }
    ShopKind K_exposePeriod_Shop() const { return ShopKind(exposePeriod_Shop); }
    void K_exposePeriod_Shop(ShopKind value) { exposePeriod_Shop = int(value); }
    UI_QuickOpen K_UIQuickOpen() const { return UI_QuickOpen(uiQuickOpen); }
    void K_UIQuickOpen(UI_QuickOpen value) { uiQuickOpen = int(value); }
    int HowAquire_Value() const { return howAquire_Value; }
    int ExposePeriod_Season() const { return exposePeriod_Season; }
    // Read only for rows listed by period, which must carry real days.
    DateTime ExposePeriod_Begin() const { return exposePeriod_Begin.ToDateTime(false); }
    DateTime ExposePeriod_End() const { return exposePeriod_End.ToDateTime(false); }

    MB_FIELDS(SkinRow, MB_FIELD(index), MB_FIELD(name), MB_FIELD(resName), MB_FIELD(howAquire),
              MB_FIELD(howAquire_Value), MB_FIELD(exposePeriod), MB_FIELD(exposePeriod_Season),
              MB_FIELD(exposePeriod_Shop), MB_FIELD(exposePeriod_Begin), MB_FIELD(exposePeriod_End),
              MB_FIELD(uiQuickOpen), MB_FIELD(DisplayPriority))
};

} // namespace mb
