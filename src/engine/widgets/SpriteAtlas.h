#pragma once
#include "engine/widgets/Canvas.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mb {

class UiTexture;

// One sprite of an atlas: where it is in the texture, its size in canvas units, and the border
// insets that stay unstretched when it is sliced (left, bottom, right, top).
struct SpriteInfo {
    Rect uv;
    Vec2 size{0};
    Vec4 border{0};
    bool HasBorder() const { return border != Vec4(0); }
};

// Sprites by name, packed into one texture. An atlas is a folder of SVG files under content/ui/
// (content/ui/kit/button_blue.svg is the sprite "button_blue" of the atlas "kit"), with its slices
// in slices.csv beside them. A sprite is rasterised at the window's scale the first time it is
// asked for, so it stays sharp at any size and the texture holds only what has been shown, and the
// atlas is packed again when the window's size changes. Renders of models join an atlas under their own
// names, kept only as large as they are shown and drawn again for another scale.
// content/ui/atlases.csv gives folders other names (the atlas fields of the game manager:
// atlas_ui1 is the folder icons); both names reach the one atlas.
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name);
    ~SpriteAtlas();

    const std::string& name() const { return name_; }
    // The sprite, or null: a normal answer ("has this sprite").
    const SpriteInfo* Find(std::string_view sprite);
    // Whether the atlas has the sprite, without drawing a picture of its folder into the texture.
    bool Has(std::string_view sprite);
    // The sprite as it is drawn across shown canvas units. A picture kept at another size is drawn
    // again at the shown size (an SVG rasterised, a render averaged down from its large copy), so
    // that the card neither magnifies it nor samples it down with gaps; a few sizes a sprite, past
    // them the sprite as kept.
    const SpriteInfo* FindShown(std::string_view sprite, Vec2 shown);
    const UiTexture* Texture();
    // Adds or replaces a sprite from RGBA pixels (rows bottom up) drawn at the given canvas size.
    void AddPixels(const std::string& sprite, int width, int height, const uint8_t* rgba, Vec2 size);
    // Adds a picture drawn for the window's scale now: it is forgotten at another scale, to be
    // drawn again when next asked for.
    void AddShown(const std::string& sprite, int width, int height, const uint8_t* rgba, Vec2 size);

    // How many pixels across a picture of that many canvas units is kept at the window's scale now.
    static int ShownPixels(float units);
    // The picture averaged down to width x height (never up), as a render is kept.
    static std::vector<uint8_t> Shrunk(const std::vector<uint8_t>& rgba, int fromWidth, int fromHeight,
                                       int width, int height);

    // The atlas of that name, loaded on first use; null (and a fault) when there is no such folder.
    static SpriteAtlas* Get(std::string_view name);
    // The atlas of that name if it exists, without a fault.
    static SpriteAtlas* TryGet(std::string_view name);
    static void Reset();

private:
    struct Image;
    // Shelves of pictures, each as tall as its tallest, filled left to right, from the bottom up.
    struct Shelves {
        static constexpr int Padding = 2;
        int width = 0, height = 0;
        int x = Padding, y = Padding, shelf = 0;
        bool Take(int width, int height, int& px, int& py);
    };
    void Load();
    void AddFile(const std::string& file, const std::map<std::string, Vec4>& slices);
    void Pack();
    void Rasterize(Image& image);
    void Want(const std::string& sprite, Image& image);
    static void ShrinkToCanvas(Image& image);
    void ForgetOtherScaleRenders();
    void Add(const std::string& sprite, int width, int height, const uint8_t* rgba, Vec2 size,
             bool drawnForScale);
    bool DrawShown(std::string_view sprite, const Image& image, const std::string& into, Vec2 shown);
    bool PlaceOnShelves(const std::string& sprite, Image& image);
    bool TakeFreeRoom(const std::string& sprite, Image& image);
    void WriteAndLetGo(int px, int py, Image& image);
    void TakeBackPlaced();
    // Where a picture placed at (px, py) of the texture lies in it.
    SpriteInfo Placed(int px, int py, const Image& image) const;

    std::string name_;
    std::map<std::string, SpriteInfo, std::less<>> sprites_;
    std::map<std::string, std::shared_ptr<Image>, std::less<>> images_;
    // Sprites already asked for that are no file; each is drawn from its model at most once.
    std::set<std::string, std::less<>> tried_;
    // How many sizes of each sprite have been drawn for the window's scale now.
    std::map<std::string, int, std::less<>> shownSizes_;
    int shownVersion_ = -1;
    std::unique_ptr<UiTexture> texture_;
    // Where the last packing left off, for renders added after it.
    Shelves shelves_;
    int canvasVersion_ = -1;
    bool loaded_ = false;
};

} // namespace mb
