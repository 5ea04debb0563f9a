/*
 * Turns a sheet's day number into a time, with a default fallback.
 */
#include "foundation/SheetDate.h"

namespace mb {

DateTime SheetDate::ToDateTime(bool guarded) const {
    if (guarded && ymd < 0) return DateTime();
    return DateTime::FromYmd(ymd).value_or(DateTime());
}

} // namespace mb
