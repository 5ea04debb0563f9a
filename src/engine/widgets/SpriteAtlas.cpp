#include "engine/widgets/SpriteAtlas.h"

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/render/Texture.h"
#include "engine/widgets/ModelIcons.h"
#include "engine/widgets/UiTexture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>

namespace mb {
namespace {

constexpr int MinimumTextureSize = 256;
constexpr int MaximumTextureSize = 4096;
constexpr int MinimumCutHeight = 16;
// A picture shown within this share of its kept size is drawn as kept; past it, again at the
// shown size. A sprite is drawn at no more than a few sizes for one window scale, so that a
// picture whose size is animated does not fill the atlas.
constexpr int ShownTolerance = 12;
constexpr int MaximumShownSizes = 3;

bool CloseEnough(int shown, int kept) {
    return std::abs(shown - kept) <= std::max(1, kept / ShownTolerance);
}

std::map<std::string, std::unique_ptr<SpriteAtlas>, std::less<>>& All() {
    static std::map<std::string, std::unique_ptr<SpriteAtlas>, std::less<>> atlases;
    return atlases;
}

// Textures replaced by a packing during a frame, kept until the frame has been drawn.
std::vector<std::unique_ptr<UiTexture>>& Retired() {
    static std::vector<std::unique_ptr<UiTexture>> retired;
    return retired;
}

const bool resetHook = [] {
    Engine::OnReset([] { SpriteAtlas::Reset(); });
    Engine::AddSystem(Engine::Phase::EndOfFrame, "sprite atlases", [] { Retired().clear(); });
    return true;
}();

std::string Folder(std::string_view atlas) {
    return "ui/" + std::string(atlas);
}

// Other names of atlases (the game's atlas fields name the folders they show), from
// content/ui/atlases.csv: name,folder. Read on first use; a name without a row is its own folder.
std::map<std::string, std::string, std::less<>>& Aliases() {
    static std::map<std::string, std::string, std::less<>> aliases;
    return aliases;
}
bool aliasesRead = false;

std::string_view FolderName(std::string_view name) {
    if (!aliasesRead) {
        aliasesRead = true;
        if (auto text = Content::ReadText("ui/atlases.csv")) {
            std::istringstream in(*text);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                if (number == 1 || line.empty()) continue;
                size_t comma = line.find(',');
                if (comma == std::string::npos) {
                    Faults::Report("sprite", "content/ui/atlases.csv:" + std::to_string(number),
                                   "an atlas name needs name,folder");
                    continue;
                }
                Aliases()[line.substr(0, comma)] = line.substr(comma + 1);
            }
        }
    }
    auto it = Aliases().find(name);
    return it == Aliases().end() ? name : std::string_view(it->second);
}

// The SVG's own size in canvas units, from its width and height.
Vec2 SvgSize(const std::string& text) {
    pugi::xml_document doc;
    if (!doc.load_string(text.c_str())) return {0, 0};
    pugi::xml_node svg = doc.child("svg");
    return {svg.attribute("width").as_float(), svg.attribute("height").as_float()};
}

// The SVG drawn at a pixel size; a sprite that cannot be drawn stays clear (the texture has
// reported why).
// The picture averaged down to width x height (never up), each colour weighed by its cover so that
// the clear surround does not darken the edges.
std::vector<uint8_t> Shrink(const std::vector<uint8_t>& from, int fromWidth, int fromHeight, int width,
                            int height) {
    if (width >= fromWidth && height >= fromHeight) return from;
    std::vector<uint8_t> to(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int x0 = x * fromWidth / width, x1 = std::max(x0 + 1, (x + 1) * fromWidth / width);
            int y0 = y * fromHeight / height, y1 = std::max(y0 + 1, (y + 1) * fromHeight / height);
            double colour[3] = {0, 0, 0}, cover = 0;
            for (int v = y0; v < y1; ++v)
                for (int u = x0; u < x1; ++u) {
                    const uint8_t* p = &from[(size_t(v) * size_t(fromWidth) + size_t(u)) * 4];
                    for (int c = 0; c < 3; ++c)
                        colour[c] += double(p[c]) * p[3];
                    cover += p[3];
                }
            uint8_t* q = &to[(size_t(y) * size_t(width) + size_t(x)) * 4];
            for (int c = 0; c < 3; ++c)
                q[c] = cover > 0 ? uint8_t(std::lround(colour[c] / cover)) : 0;
            q[3] = uint8_t(std::lround(cover / double((x1 - x0) * (y1 - y0))));
        }
    return to;
}

void RasterizeSvg(const std::string& relative, int width, int height, std::vector<uint8_t>& rgba) {
    std::shared_ptr<mb::Texture> texture = mb::Texture::FromSvgFile(relative, width, height);
    rgba.assign(size_t(width) * size_t(height) * 4, 0);
    if (!texture) return;
    // The loader keeps the picture's shape and may round its size a pixel away from the one asked
    // for; the picture is then copied in from the top left, cut or padded by that pixel.
    const std::vector<uint8_t>& pixels = texture->Pixels();
    const int rows = std::min(height, texture->height()), columns = std::min(width, texture->width());
    for (int y = 0; y < rows; ++y)
        std::copy_n(pixels.begin() + ptrdiff_t(size_t(y) * size_t(texture->width()) * 4), size_t(columns) * 4,
                    rgba.begin() + ptrdiff_t(size_t(y) * size_t(width) * 4));
}

} // namespace

struct SpriteAtlas::Image {
    Vec2 size{0};
    Vec4 border{0};
    std::string file; // empty for pixels given by code
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    int rasterVersion = -1;
    // Pixels given by code, as given; rgba holds them at most as large as the canvas shows them.
    int sourceWidth = 0, sourceHeight = 0;
    std::vector<uint8_t> source;
    // A render of a model or a picture drawn at a shown size: it is drawn again for another canvas
    // scale, so its source goes once shrunk.
    bool render = false;
    // An SVG is drawn into the atlas the first time its sprite is asked for: a folder holds the
    // pictures of every screen, and most of them are never shown in a session.
    bool wanted = false;
    // Where the texture holds the picture once it is written there: rgba is then let go, and read
    // back from the texture when the atlas is packed again at the same scale.
    int placedX = -1, placedY = -1;
    bool Placed() const { return placedX >= 0; }
};

SpriteAtlas::SpriteAtlas(std::string name) : name_(std::move(name)) {}
SpriteAtlas::~SpriteAtlas() = default;

SpriteAtlas* SpriteAtlas::TryGet(std::string_view alias) {
    std::string_view name = FolderName(alias);
    auto& all = All();
    auto it = all.find(name);
    if (it != all.end()) return it->second.get();
    if (Content::FoldersOf(Folder(name)).empty() && !ModelIcons::Names(name)) return nullptr;
    auto atlas = std::make_unique<SpriteAtlas>(std::string(name));
    SpriteAtlas* raw = atlas.get();
    all.emplace(std::string(name), std::move(atlas));
    return raw;
}

SpriteAtlas* SpriteAtlas::Get(std::string_view name) {
    SpriteAtlas* atlas = TryGet(name);
    if (!atlas) Faults::Report("sprite", "content/" + Folder(FolderName(name)), "no such atlas");
    return atlas;
}

void SpriteAtlas::Reset() {
    All().clear();
    Retired().clear();
    Aliases().clear();
    aliasesRead = false;
}

void SpriteAtlas::Load() {
    if (loaded_) return;
    loaded_ = true;
    std::map<std::string, Vec4> slices;
    std::string slicesFile = Folder(name_) + "/slices.csv";
    if (auto text = Content::ReadText(slicesFile)) {
        std::istringstream in(*text);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            if (++number == 1 || line.empty()) continue;
            std::istringstream row(line);
            std::string sprite, value;
            std::getline(row, sprite, ',');
            float v[4] = {};
            int count = 0;
            while (count < 4 && std::getline(row, value, ','))
                v[count++] = std::strtof(value.c_str(), nullptr);
            if (count != 4) {
                Faults::Report("sprite", "content/" + slicesFile + ":" + std::to_string(number),
                               "a slice needs name,left,right,top,bottom");
                continue;
            }
            // The file says left, right, top, bottom; sprites keep left, bottom, right, top.
            slices[sprite] = {v[0], v[3], v[1], v[2]};
        }
    }
    for (const std::string& folder : Content::FoldersOf(Folder(name_)))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".svg") AddFile(entry.path().filename().string(), slices);
}

// One SVG of the atlas's folder, found in the content or among the drawn art.
void SpriteAtlas::AddFile(const std::string& file, const std::map<std::string, Vec4>& slices) {
    std::string sprite = std::filesystem::path(file).stem().string();
    std::string relative = Folder(name_) + "/" + file;
    if (images_.count(sprite)) {
        Faults::Report("sprite", "content/" + relative, "drawn by hand and by the build alike");
        return;
    }
    auto text = Content::ReadText(relative);
    Vec2 size = text ? SvgSize(*text) : Vec2(0);
    if (size.x <= 0 || size.y <= 0) {
        Faults::Report("sprite", "content/" + relative, "an SVG needs its width and height");
        return;
    }
    auto image = std::make_shared<Image>();
    image->size = size;
    image->file = relative;
    if (auto it = slices.find(sprite); it != slices.end()) image->border = it->second;
    images_[sprite] = std::move(image);
}

void SpriteAtlas::AddPixels(const std::string& sprite, int width, int height, const uint8_t* rgba,
                            Vec2 size) {
    Add(sprite, width, height, rgba, size, !ModelIcons::ModelOf(name_, sprite).empty());
}

void SpriteAtlas::AddShown(const std::string& sprite, int width, int height, const uint8_t* rgba, Vec2 size) {
    Add(sprite, width, height, rgba, size, true);
}

void SpriteAtlas::Add(const std::string& sprite, int width, int height, const uint8_t* rgba, Vec2 size,
                      bool drawnForScale) {
    Load();
    auto image = std::make_shared<Image>();
    image->size = size;
    image->sourceWidth = width;
    image->sourceHeight = height;
    image->source.assign(rgba, rgba + size_t(width) * size_t(height) * 4);
    image->render = drawnForScale;
    if (!PlaceOnShelves(sprite, *image)) canvasVersion_ = -1;
    images_[sprite] = std::move(image);
}

const SpriteInfo* SpriteAtlas::FindShown(std::string_view sprite, Vec2 shown) {
    const SpriteInfo* info = Find(sprite);
    auto found = images_.find(sprite);
    if (!info || found == images_.end()) return info;
    std::shared_ptr<Image> image = found->second;
    const int width = ShownPixels(shown.x), height = ShownPixels(shown.y);
    if (CloseEnough(width, image->width) && CloseEnough(height, image->height)) return info;
    std::string into = std::string(sprite) + "@" + std::to_string(width) + "x" + std::to_string(height);
    if (auto it = sprites_.find(into); it != sprites_.end()) return &it->second;
    if (shownVersion_ != Canvas::Version()) {
        shownSizes_.clear();
        shownVersion_ = Canvas::Version();
    }
    int& sizes = shownSizes_[std::string(sprite)];
    if (sizes >= MaximumShownSizes || !tried_.emplace(into).second) return info;
    ++sizes;
    if (!DrawShown(sprite, *image, into, shown)) return info;
    if (canvasVersion_ != Canvas::Version()) Pack();
    auto it = sprites_.find(into);
    return it == sprites_.end() ? Find(sprite) : &it->second;
}

// The picture drawn again for shown canvas units: an SVG rasterised large enough in both
// directions and averaged down to the shown shape, a render from its model's large copy, pixels
// given by code averaged down (they cannot be drawn larger).
bool SpriteAtlas::DrawShown(std::string_view sprite, const Image& image, const std::string& into,
                            Vec2 shown) {
    const int width = ShownPixels(shown.x), height = ShownPixels(shown.y);
    if (!ModelIcons::ModelOf(name_, sprite).empty())
        return ModelIcons::MakeShown(name_, std::string(sprite), into, shown);
    if (!image.file.empty()) {
        const float scale = std::max(shown.x / image.size.x, shown.y / image.size.y);
        const int drawnWidth = std::max(width, ShownPixels(image.size.x * scale));
        const int drawnHeight = std::max(height, ShownPixels(image.size.y * scale));
        std::vector<uint8_t> rgba;
        RasterizeSvg(image.file, drawnWidth, drawnHeight, rgba);
        rgba = Shrink(rgba, drawnWidth, drawnHeight, width, height);
        AddShown(into, width, height, rgba.data(), shown);
        return true;
    }
    if (width > image.sourceWidth || height > image.sourceHeight) return false;
    std::vector<uint8_t> rgba = Shrink(image.source, image.sourceWidth, image.sourceHeight, width, height);
    AddShown(into, width, height, rgba.data(), shown);
    return true;
}

// A large picture (a render of a model) is kept only as large as it is shown, so that a folder of
// many renders still fits one texture.
void SpriteAtlas::ShrinkToCanvas(Image& image) {
    image.width = std::min(image.sourceWidth, ShownPixels(image.size.x));
    image.height = std::min(image.sourceHeight, ShownPixels(image.size.y));
    image.rgba = Shrink(image.source, image.sourceWidth, image.sourceHeight, image.width, image.height);
    image.rasterVersion = Canvas::Version();
    if (image.render) std::vector<uint8_t>().swap(image.source);
}

int SpriteAtlas::ShownPixels(float units) {
    return std::max(1, int(std::ceil(units * Canvas::PixelsPerUnit())));
}

std::vector<uint8_t> SpriteAtlas::Shrunk(const std::vector<uint8_t>& rgba, int fromWidth, int fromHeight,
                                         int width, int height) {
    return Shrink(rgba, fromWidth, fromHeight, width, height);
}

// Renders shrunk for another canvas scale are forgotten, to be drawn again when next asked for.
void SpriteAtlas::ForgetOtherScaleRenders() {
    for (auto it = images_.begin(); it != images_.end();) {
        const Image& image = *it->second;
        if (image.render && image.source.empty() && image.rasterVersion != Canvas::Version()) {
            tried_.erase(it->first);
            it = images_.erase(it);
        } else {
            ++it;
        }
    }
}

// The next place on the shelves for a picture of that size, moving to a new shelf when the
// present one is full; false when the texture has no room left.
bool SpriteAtlas::Shelves::Take(int width, int height, int& px, int& py) {
    if (x + width + Padding > this->width) {
        x = Padding;
        y += shelf + Padding;
        shelf = 0;
    }
    if (width + 2 * Padding > this->width || y + height + Padding > this->height) return false;
    px = x;
    py = y;
    x += width + Padding;
    shelf = std::max(shelf, height);
    return true;
}

// A render added to a packed atlas goes onto the shelves' free room, so that opening a list of
// many renders does not pack every picture again for each one.
bool SpriteAtlas::PlaceOnShelves(const std::string& sprite, Image& image) {
    if (!texture_ || canvasVersion_ != Canvas::Version() || images_.count(sprite)) return false;
    ShrinkToCanvas(image);
    return TakeFreeRoom(sprite, image);
}

// The picture written into the room left on the shelves; false, the shelves as they were, when
// there is none.
bool SpriteAtlas::TakeFreeRoom(const std::string& sprite, Image& image) {
    Shelves after = shelves_;
    int px = 0, py = 0;
    if (!after.Take(image.width, image.height, px, py)) return false;
    shelves_ = after;
    sprites_[sprite] = Placed(px, py, image);
    WriteAndLetGo(px, py, image);
    return true;
}

// The texture becomes the picture's one copy.
void SpriteAtlas::WriteAndLetGo(int px, int py, Image& image) {
    texture_->Write(px, py, image.width, image.height, image.rgba.data(), image.width * 4);
    std::vector<uint8_t>().swap(image.rgba);
    image.placedX = px;
    image.placedY = py;
}

// Pictures already drawn for this scale come back from the texture they were written to, which is
// read back once, so that packing again draws none of them afresh.
void SpriteAtlas::TakeBackPlaced() {
    if (!texture_) return;
    const std::vector<uint8_t>* pixels = nullptr;
    const size_t stride = size_t(texture_->width()) * 4;
    for (auto& [sprite, image] : images_) {
        if (!image->Placed()) continue;
        if (image->rasterVersion == Canvas::Version() && image->rgba.empty()) {
            if (!pixels) pixels = &texture_->Pixels();
            const size_t row = size_t(image->width) * 4;
            image->rgba.resize(row * size_t(image->height));
            for (int y = 0; y < image->height; ++y)
                std::copy_n(pixels->begin() +
                                ptrdiff_t(size_t(image->placedY + y) * stride + size_t(image->placedX) * 4),
                            row, image->rgba.begin() + ptrdiff_t(row * size_t(y)));
        }
        image->placedX = image->placedY = -1;
    }
}

SpriteInfo SpriteAtlas::Placed(int px, int py, const Image& image) const {
    const float across = 1.0f / float(shelves_.width), up = 1.0f / float(shelves_.height);
    return {{float(px) * across, float(py) * up, float(image.width) * across, float(image.height) * up},
            image.size,
            image.border};
}

// An SVG drawn at the window's scale now.
void SpriteAtlas::Rasterize(Image& image) {
    const float scale = Canvas::PixelsPerUnit();
    image.width = std::max(1, int(std::ceil(image.size.x * scale)));
    image.height = std::max(1, int(std::ceil(image.size.y * scale)));
    RasterizeSvg(image.file, image.width, image.height, image.rgba);
    image.rasterVersion = Canvas::Version();
}

// The first asking for an SVG sprite draws it onto the shelves' free room, or packs the atlas
// again, larger, when there is none.
void SpriteAtlas::Want(const std::string& sprite, Image& image) {
    image.wanted = true;
    if (!texture_ || canvasVersion_ != Canvas::Version()) return Pack();
    Rasterize(image);
    if (!TakeFreeRoom(sprite, image)) Pack();
}

bool SpriteAtlas::Has(std::string_view sprite) {
    Load();
    auto it = images_.find(sprite);
    return (it != images_.end() && !it->second->file.empty()) || Find(sprite);
}

void SpriteAtlas::Pack() {
    ForgetOtherScaleRenders();
    TakeBackPlaced();
    std::vector<std::pair<std::string, Image*>> order;
    for (auto& [sprite, image] : images_) {
        const bool svg = !image->file.empty();
        if (svg && !image->wanted) continue;
        if (image->rasterVersion != Canvas::Version()) svg ? Rasterize(*image) : ShrinkToCanvas(*image);
        order.push_back({sprite, image.get()});
    }
    // Tallest first; names break ties, so the packing is the same every run.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        if (a.second->height != b.second->height) return a.second->height > b.second->height;
        return a.first < b.first;
    });
    // Shelves in the smallest square that holds them all, the texture cut to the power of two over
    // them: pictures asked for later take the room left above, and when it is full the atlas is
    // packed again into a texture twice as tall or a larger square.
    for (int side = MinimumTextureSize; side <= MaximumTextureSize; side *= 2) {
        std::vector<std::pair<int, int>> places;
        Shelves shelves{.width = side, .height = side};
        bool fits = true;
        for (auto& [sprite, image] : order) {
            int px = 0, py = 0;
            if (!shelves.Take(image->width, image->height, px, py)) {
                fits = false;
                break;
            }
            places.push_back({px, py});
        }
        if (!fits && side < MaximumTextureSize) continue;
        for (shelves.height = MinimumCutHeight;
             shelves.height < side && shelves.height < shelves.y + shelves.shelf + Shelves::Padding;)
            shelves.height *= 2;
        shelves_ = shelves;
        // Widgets already laid out this frame may still draw with the old texture.
        if (texture_) Retired().push_back(std::move(texture_));
        texture_ = std::make_unique<UiTexture>(shelves.width, shelves.height, UiTexture::Format::Rgba);
        // The card keeps the only copy of the pictures.
        texture_->KeepOnGpu();
        sprites_.clear();
        for (size_t i = 0; i < places.size(); ++i) {
            auto& [sprite, image] = order[i];
            auto [px, py] = places[i];
            sprites_[sprite] = Placed(px, py, *image);
            WriteAndLetGo(px, py, *image);
        }
        if (!fits) Faults::Report("sprite", "content/" + Folder(name_), "the atlas does not fit one texture");
        break;
    }
    canvasVersion_ = Canvas::Version();
}

const SpriteInfo* SpriteAtlas::Find(std::string_view sprite) {
    Load();
    if (canvasVersion_ != Canvas::Version()) Pack();
    auto it = sprites_.find(sprite);
    if (it != sprites_.end()) return &it->second;
    if (auto image = images_.find(sprite);
        image != images_.end() && !image->second->wanted && !image->second->file.empty()) {
        Want(image->first, *image->second);
        it = sprites_.find(sprite);
        return it == sprites_.end() ? nullptr : &it->second;
    }
    // A render of a model is drawn the first time it is asked for, once.
    if (!tried_.emplace(sprite).second || !ModelIcons::Make(name_, std::string(sprite))) return nullptr;
    if (canvasVersion_ != Canvas::Version()) Pack();
    it = sprites_.find(sprite);
    return it == sprites_.end() ? nullptr : &it->second;
}

const UiTexture* SpriteAtlas::Texture() {
    Load();
    if (canvasVersion_ != Canvas::Version()) Pack();
    return texture_.get();
}

} // namespace mb
