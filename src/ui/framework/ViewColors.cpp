/*
 * Compares colours channel by channel under a strict tolerance; alpha is left out unless asked
 * for, so a faded colour still matches its opaque form.
 */
#include "ui/framework/ViewColors.h"

#include <cmath>

namespace mb {

bool ViewColors::Approximately_ColorValue(float a, float b) {
    return std::fabs(a - b) < ApproximatelyValue;
}

bool ViewColors::Approximately(const Color& src, const Color& target, bool checkAlpha) {
    return Approximately_ColorValue(src.r, target.r) && Approximately_ColorValue(src.g, target.g) &&
           Approximately_ColorValue(src.b, target.b) &&
           (!checkAlpha || Approximately_ColorValue(src.a, target.a));
}

} // namespace mb
