#pragma once
#include "engine/widgets/EnumNames.h"
#include "engine/widgets/Widget.h"

#include <string>

namespace mb {

class SpriteAtlas;
struct SpriteInfo;

enum class SpriteType { Simple, Sliced, Tiled, Filled };
enum class FillDirection { Horizontal, Vertical, Radial360 };
enum class SpriteFlip { Nothing, Horizontally, Vertically, Both };

inline constexpr EnumName<SpriteType> SpriteTypeNames[] = {{"simple", SpriteType::Simple},
                                                           {"sliced", SpriteType::Sliced},
                                                           {"tiled", SpriteType::Tiled},
                                                           {"filled", SpriteType::Filled}};
inline constexpr EnumName<FillDirection> FillDirectionNames[] = {{"horizontal", FillDirection::Horizontal},
                                                                 {"vertical", FillDirection::Vertical},
                                                                 {"radial", FillDirection::Radial360}};
inline constexpr EnumName<SpriteFlip> SpriteFlipNames[] = {{"nothing", SpriteFlip::Nothing},
                                                           {"horizontally", SpriteFlip::Horizontally},
                                                           {"vertically", SpriteFlip::Vertically},
                                                           {"both", SpriteFlip::Both}};
MB_ENUM_CODEC(SpriteType, SpriteTypeNames)
MB_ENUM_CODEC(FillDirection, FillDirectionNames)
MB_ENUM_CODEC(SpriteFlip, SpriteFlipNames)

// A picture from a named atlas, drawn whole (simple), with its borders kept (sliced), repeated
// (tiled) or partly (filled: from the left, from the bottom, or round from the top, clockwise).
// It may be flipped, tinted by its colour, drawn grey (locked things) or bright (a flash); grey
// wins over bright. An empty name draws nothing; a name the atlas lacks is a fault.
class Sprite : public Widget {
public:
    std::string atlas = "kit";
    std::string sprite;
    SpriteType type = SpriteType::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount = 1;
    bool invert = false;
    SpriteFlip flip = SpriteFlip::Nothing;
    bool isGray = false;
    bool isBright = false;
    MB_FIELDS_OF(Sprite, Widget, MB_FIELD(atlas), MB_FIELD(sprite), MB_FIELD(type), MB_FIELD(fillDirection),
                 MB_FIELD(fillAmount), MB_FIELD(invert), MB_FIELD(flip), MB_FIELD(isGray), MB_FIELD(isBright))

    void SetSprite(std::string name) { sprite = std::move(name); }
    void SetAtlas(std::string name) { atlas = std::move(name); }
    // Whether the atlas has a sprite of this name (asking logs nothing).
    bool HasSprite(std::string_view name) const;
    void GrayScale(bool gray) { isGray = gray; }
    void Bright(bool bright) { isBright = bright; }
    bool IsGrayScale() const { return isGray; }
    // Takes the sprite's own size.
    void MakePixelPerfect();

    void Fill(UiMesh& mesh, Vec4 clip, float alpha) override;

private:
    // The sprite as kept, or as drawn at the widget's size.
    const SpriteInfo* Info(bool asShown);
    void Quad(UiMesh& mesh, Rect local, Rect uv, Color color, const SpriteInfo& info, Vec4 clip);
    void FillRadial(UiMesh& mesh, Rect local, Rect uv, Color color, const SpriteInfo& info, Vec4 clip);

    std::string reported_;
};

} // namespace mb
