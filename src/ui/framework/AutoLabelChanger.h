#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

#include <string>

namespace mb {

// A label's look for one language (or every language): another font, weight, alignment, size,
// place, scale, rectangle or spacing where a language's words need them. Each override left at its
// "no change" value (-1, or empty for the font) keeps the label as its template made it; in other
// languages the label goes back to that.
class AutoLabelChanger : public Component {
public:
    static constexpr int None = -1, Everything = -2;

    int changeLanguage = None;
    std::string ChangeFont;
    int ChangeFontStyle = -1;
    int ChangeAlignment = -1;
    int ChangeFontSize = -1;
    Vec3 ChangeLocalPosition{-1, -1, -1};
    Vec3 ChangeLocalScale{-1, -1, -1};
    Vec2 ChangeWidgetSize{-1, -1};
    Vec2 ChangeSpacing{-1, -1};
    MB_FIELDS(AutoLabelChanger, MB_FIELD(changeLanguage), MB_FIELD(ChangeFont), MB_FIELD(ChangeFontStyle),
              MB_FIELD(ChangeAlignment), MB_FIELD(ChangeFontSize), MB_FIELD(ChangeLocalPosition),
              MB_FIELD(ChangeLocalScale), MB_FIELD(ChangeWidgetSize), MB_FIELD(ChangeSpacing))

    // Puts the overrides on for the current language, or the template's values back.
    void Appaly();

protected:
    void Awake() override;
    void Start() override { Appaly(); }
    void OnEnable() override;

private:
    bool recorded_ = false;
    bool started_ = false;
    std::string _orignalFont;
    bool _orignalFontStyle = false;
    int _orignalAlignment = 0;
    float _orignalFontSize = 0;
    Vec3 _orignalLocalPosition{0};
    Vec3 _orignalLocalScale{1};
    Vec2 _orignalWidgetSize{0};
    Vec2 _orignalSpacing{0};
};

} // namespace mb
