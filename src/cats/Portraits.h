#pragma once
#include "engine/core/Color.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <map>
#include <memory>

namespace mb {

class TextureWidget;
class UiTexture;
class Unit;

// Portraits: a 128 x 128 picture of a cat's head for any screen (rosters, storage, equipment and
// item lists), rendered once from the portrait body dressed like the cat and kept until the cat's
// equipment changes or the scene goes. Cats are found by their record's index; kittens (5000 and
// above) are rendered from the kitten portrait body.
class Portraits : public MethodGroup<Portraits> {
public:
    static constexpr int PortraitSize = 128;
    static inline const Color RenderTextureBgColor_Common = Color::FromBytes(182, 214, 159);

    // Shows the cat's portrait on the widget: at once when cached, else on the next frame (dressed
    // and rendered meanwhile). No widget, or no cat of that index: nothing changes.
    void GetPortrait(int index, TextureWidget* widget);
    static Routine GetPortrait_Coroutine(int index, Ref<TextureWidget> widget);
    // Renders the portrait body of that kind as it is dressed now, as the portrait of index.
    void SetPortraitRender(int index, bool isKitty);
    // Drops the cat's cached portrait, if any.
    void RemovePortrait(const Unit& unit);
    void RemovePortrait(int index);

    std::shared_ptr<UiTexture> Cached(int index) const;
    size_t CachedCount() const { return dic_portrait.size(); }

    virtual ~Portraits() = default;

protected:
    // The cat or kitten a portrait of index is dressed from: the scene's live one, or none. A scene
    // whose cats are not the forest's answers its own.
    virtual std::shared_ptr<Unit> PortraitSubject(int index) const;

private:
    std::map<int, std::shared_ptr<UiTexture>> dic_portrait;
    // Set while a cat is dressed in the portrait body and waits for its picture.
    std::shared_ptr<bool> studioBusy_ = std::make_shared<bool>(false);
};

} // namespace mb
