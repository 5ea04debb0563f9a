/*
 * Swaps chosen properties of a label and its object when the language matches changeLanguage, and
 * puts the recorded ones back when it doesn't. Awake records the originals, and Appaly picks
 * between them and the overrides; OnEnable repeats that at each later showing. Appaly does nothing
 * until Awake has recorded.
 */
#include "ui/framework/AutoLabelChanger.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "foundation/Localization.h"

namespace mb {
namespace {

const RegisterComponent<AutoLabelChanger> registration("AutoLabelChanger");

// Marks an override as unset. The whole vector is compared, so (-1, 5, 0) counts as set.
const Vec3 NoChange3{-1, -1, -1};
const Vec2 NoChange2{-1, -1};

// A value whose override is set takes it in the language, and the template's value in the others.
template <class T>
T Pick(bool set, bool match, const T& changed, const T& original, const T& now) {
    // An unset property keeps its present value, so a change made elsewhere survives. With
    // ChangeFontSize 20 over an original 28, a match gives 20 and another language 28.
    if (!set) return now;
    return match ? changed : original;
}

} // namespace

void AutoLabelChanger::Awake() {
    if (changeLanguage == None) return;
    if (Label* label = GetComponent<Label>()) {
        _orignalAlignment = int(label->alignment);
        _orignalFont = label->font;
        _orignalFontStyle = label->bold;
        _orignalFontSize = label->fontSize;
        _orignalWidgetSize = {label->width, label->height};
        _orignalSpacing = label->spacing;
    }
    _orignalLocalPosition = gameObject().localPosition();
    _orignalLocalScale = gameObject().localScale();
    recorded_ = true;
}

void AutoLabelChanger::OnEnable() {
    // The first showing is the start's; every later one applies again for the language of now.
    if (started_) Appaly();
    started_ = true;
}

void AutoLabelChanger::Appaly() {
    if (changeLanguage == None || !recorded_) return;
    std::optional<int> language = Localization::LanguageIndex();
    // With no known language, only Everything matches, and the overridden properties go back to
    // their originals.
    bool match = changeLanguage == Everything || (language && *language == changeLanguage);
    if (Label* label = GetComponent<Label>()) {
        label->alignment = LabelAlignment(
            Pick(ChangeAlignment != -1, match, ChangeAlignment, _orignalAlignment, int(label->alignment)));
        label->font = Pick(!ChangeFont.empty(), match, ChangeFont, _orignalFont, label->font);
        // Here 1 means bold and -1 unset; another value turns bold off.
        label->bold =
            Pick(ChangeFontStyle != -1, match, ChangeFontStyle == 1, _orignalFontStyle, label->bold);
        label->fontSize =
            Pick(ChangeFontSize != -1, match, float(ChangeFontSize), _orignalFontSize, label->fontSize);
        Vec2 size = Pick(ChangeWidgetSize != NoChange2, match, ChangeWidgetSize, _orignalWidgetSize,
                         Vec2{label->width, label->height});
        label->SetSize(size.x, size.y);
        label->spacing =
            Pick(ChangeSpacing != NoChange2, match, ChangeSpacing, _orignalSpacing, label->spacing);
    }
    // Position and scale belong to the object, so they apply even without a Label.
    GameObject& object = gameObject();
    object.SetLocalPosition(Pick(ChangeLocalPosition != NoChange3, match, ChangeLocalPosition,
                                 _orignalLocalPosition, object.localPosition()));
    object.SetLocalScale(Pick(ChangeLocalScale != NoChange3, match, ChangeLocalScale, _orignalLocalScale,
                              object.localScale()));
}

} // namespace mb
