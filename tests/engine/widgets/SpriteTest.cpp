#include "WidgetFixture.h"
#include "engine/core/Content.h"
#include "engine/render/Lighting.h"
#include "engine/render/Png.h"
#include "engine/render/Snapshot.h"
#include "engine/render/Texture.h"
#include "engine/widgets/ModelIcon.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/UiTexture.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace mb;
using namespace mb::test;

// Every way of drawing a sprite, side by side: whole, sliced, tiled, filled three ways, flipped,
// tinted, grey and bright.
TEST_F(WidgetTest, SpritesDrawInEveryMode) {
    GameObject* root = Object("ui");
    root->AddComponent<Panel>();
    struct Case {
        const char* name;
        const char* sprite;
        SpriteType type;
        Vec2 size;
    };
    const Case cases[] = {
        {"simple", "button_green", SpriteType::Simple, {300, 104}},
        {"sliced", "button_green", SpriteType::Sliced, {300, 104}},
        {"tiled", "bg_paws", SpriteType::Tiled, {300, 300}},
        {"filled", "gauge_fill", SpriteType::Filled, {300, 32}},
        {"filledVertical", "box", SpriteType::Filled, {200, 200}},
        {"radial", "ring_fill", SpriteType::Filled, {150, 150}},
        {"flipped", "arrow_left", SpriteType::Simple, {88, 104}},
        {"tinted", "button_circle0", SpriteType::Simple, {104, 104}},
        {"grey", "icon_gold", SpriteType::Simple, {100, 100}},
        {"bright", "icon_gem", SpriteType::Simple, {100, 100}},
        {"empty", "", SpriteType::Simple, {100, 100}},
    };
    int i = 0;
    for (const Case& c : cases) {
        GameObject* o = Object(c.name, root, {-250 + float(i % 2) * 500, 700 - float(i / 2) * 300});
        Sprite* s = AddSprite(o, c.sprite, c.size);
        s->type = c.type;
        if (std::string(c.sprite).rfind("icon", 0) == 0) s->atlas = "icons";
        ++i;
    }
    root->Find("filled")->GetComponent<Sprite>()->fillAmount = 0.6f;
    auto* vertical = root->Find("filledVertical")->GetComponent<Sprite>();
    vertical->fillDirection = FillDirection::Vertical;
    vertical->fillAmount = 0.5f;
    auto* radial = root->Find("radial")->GetComponent<Sprite>();
    radial->fillDirection = FillDirection::Radial360;
    radial->fillAmount = 0.3f;
    root->Find("flipped")->GetComponent<Sprite>()->flip = SpriteFlip::Horizontally;
    root->Find("tinted")->GetComponent<Sprite>()->color = Color::FromBytes(0xa9, 0x8a, 0xd4);
    root->Find("grey")->GetComponent<Sprite>()->GrayScale(true);
    auto* bright = root->Find("bright")->GetComponent<Sprite>();
    bright->GrayScale(true);
    bright->Bright(true);
    bright->GrayScale(false);
    Frames();
    Picture("sprites.png");
    EXPECT_EQ(Faults::Count(), 0u) << (Faults::Count() ? Faults::Describe(Faults::Entries()[0]) : "");
    EXPECT_TRUE(root->Find("simple")->GetComponent<Sprite>()->HasSprite("button_red"));
    EXPECT_FALSE(root->Find("simple")->GetComponent<Sprite>()->HasSprite("no_such_sprite"));
    EXPECT_EQ(Faults::Count(), 0u) << "asking whether a sprite exists logs nothing";
    // A name the atlas lacks is drawn as nothing, and is a fault with the object's path.
    root->Find("empty")->GetComponent<Sprite>()->sprite = "no_such_sprite";
    Picture("sprites.png");
    ASSERT_EQ(Faults::Count(), 1u);
    EXPECT_EQ(Faults::Entries()[0].path, "ui/empty");
    Faults::Clear();
}

// The icon of a thing that has a model is a render of it, found by name like any sprite.
TEST_F(WidgetTest, ModelRendersJoinAnAtlas) {
    ASSERT_TRUE(ModelIcon::Render("icons", "work_soup", "soup", 440));
    GameObject* root = Object("ui");
    root->AddComponent<Panel>();
    AddSprite(Object("card", root), "box_round0_l", {520, 520});
    Sprite* icon = AddSprite(Object("icon", root), "work_soup", {440, 440});
    icon->atlas = "icons";
    icon->type = SpriteType::Simple;
    EXPECT_TRUE(icon->HasSprite("work_soup"));
    Frames();
    Picture("model-icon.png");
    EXPECT_EQ(Faults::Count(), 0u) << (Faults::Count() ? Faults::Describe(Faults::Entries()[0]) : "");
    EXPECT_FALSE(ModelIcon::Render("icons", "nothing", "no_such_model"));
    Faults::Clear();
}

// Pictures for screens are drawn by day: an icon first asked for at night is kept for weeks, and a
// portrait or photo for as long as the game runs. The world's night is left as it was.
TEST_F(WidgetTest, IconsAndSnapshotsAreDrawnByDayAtNight) {
    std::vector<uint8_t> byDay, byNight;
    ASSERT_TRUE(ModelIcon::Render("icons", "soup_day", "soup", 100, 64, &byDay));
    std::shared_ptr<Texture> dayPicture = Snapshot::Model("soup", 64, 64);
    Lighting::SetNight(1);
    Lighting::SetAmbient(Color(0.5f, 0.5f, 1, 1));
    ASSERT_TRUE(ModelIcon::Render("icons", "soup_night", "soup", 100, 64, &byNight));
    std::shared_ptr<Texture> nightPicture = Snapshot::Model("soup", 64, 64);
    EXPECT_EQ(Lighting::night(), 1);
    EXPECT_EQ(Lighting::ambient(), Color(0.5f, 0.5f, 1, 1));
    Lighting::Reset();
    EXPECT_TRUE(byDay == byNight) << "the icon drawn at night differs from the one drawn by day";
    ASSERT_TRUE(dayPicture && nightPicture);
    EXPECT_TRUE(dayPicture->Pixels() == nightPicture->Pixels()) << "the snapshot drawn at night differs";
    EXPECT_EQ(Faults::Count(), 0u) << (Faults::Count() ? Faults::Describe(Faults::Entries()[0]) : "");
}

namespace {

// The user's cache folder, a fresh one of the test's own while this lasts.
class OwnCache {
public:
    explicit OwnCache(const std::string& name)
        : folder_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        const char* previous = std::getenv("XDG_CACHE_HOME");
        had_ = previous != nullptr;
        previous_ = previous ? previous : "";
        setenv("XDG_CACHE_HOME", folder_.c_str(), 1);
    }
    ~OwnCache() {
        std::filesystem::remove_all(folder_);
        if (had_)
            setenv("XDG_CACHE_HOME", previous_.c_str(), 1);
        else
            unsetenv("XDG_CACHE_HOME");
    }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::string previous_;
    bool had_ = false;
};

} // namespace

// A sprite that content/ui/renders.csv names is drawn from its model the first time it is asked
// for and kept in the user's cache folder. Another build's renders stay, unless no game has used
// them for weeks.
TEST_F(WidgetTest, RendersOfModelsAreDrawnOnFirstUseAndKept) {
    namespace fs = std::filesystem;
    OwnCache cache("mb-model-icons");
    fs::path icons = cache.Folder() / "mossbrook" / "icons";
    fs::create_directories(icons / "stale" / "item");
    fs::last_write_time(icons / "stale", fs::file_time_type::clock::now() - std::chrono::hours(24 * 30));
    fs::create_directories(icons / "other_build" / "item");
    GameObject* root = Object("ui");
    root->AddComponent<Panel>();
    Sprite* lamp = AddSprite(Object("lamp", root), "lamp0", {100, 100});
    lamp->atlas = "atlas_item";
    EXPECT_TRUE(lamp->HasSprite("lamp0"));
    // A name no row covers is simply absent, with no fault.
    EXPECT_FALSE(lamp->HasSprite("lamp0x"));
    EXPECT_FALSE(fs::exists(icons / "stale"));
    EXPECT_TRUE(fs::exists(icons / "other_build" / "item"));
    // The render as drawn, and beside it a copy as large as it is shown.
    std::vector<fs::path> kept;
    for (const auto& entry : fs::recursive_directory_iterator(icons))
        if (entry.path().extension() == ".png") kept.push_back(entry.path());
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].filename(), "lamp0.png");
    EXPECT_EQ(kept[1].filename(), "lamp0.shown.png");
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(Png::Read(kept[0].string(), width, height, rgba));
    EXPECT_EQ(width, height);
    const int shown = int(std::ceil(100 * Canvas::PixelsPerUnit()));
    ASSERT_LT(shown, width);
    ASSERT_TRUE(Png::Read(kept[1].string(), width, height, rgba));
    EXPECT_EQ(width, shown);
    EXPECT_EQ(height, shown);
    auto shownPicture = [] {
        SpriteAtlas* atlas = SpriteAtlas::Get("atlas_item");
        const SpriteInfo* info = atlas->Find("lamp0");
        const UiTexture* texture = atlas->Texture();
        std::vector<uint8_t> pixels;
        if (!info || !texture) return pixels;
        auto at = [&](float share, int across) { return int(std::lround(share * float(across))); };
        int x = at(info->uv.x, texture->width()), y = at(info->uv.y, texture->height());
        int w = at(info->uv.width, texture->width()), h = at(info->uv.height, texture->height());
        for (int row = y; row < y + h; ++row) {
            const uint8_t* from =
                &texture->Pixels()[(size_t(row) * size_t(texture->width()) + size_t(x)) * 4];
            pixels.insert(pixels.end(), from, from + size_t(w) * 4);
        }
        return pixels;
    };
    const std::vector<uint8_t> firstShown = shownPicture();
    ASSERT_FALSE(firstShown.empty());
    // The next run reads the kept copy instead of drawing the model again, and shows the same
    // picture as the one averaged down from the render.
    Engine::Reset();
    fs::path written = kept[0], shownCopy = kept[1];
    auto before = fs::last_write_time(written), shownBefore = fs::last_write_time(shownCopy);
    root = Object("ui");
    root->AddComponent<Panel>();
    lamp = AddSprite(Object("lamp", root), "lamp0", {100, 100});
    lamp->atlas = "atlas_item";
    EXPECT_TRUE(lamp->HasSprite("lamp0"));
    EXPECT_EQ(fs::last_write_time(written), before);
    EXPECT_EQ(fs::last_write_time(shownCopy), shownBefore);
    EXPECT_EQ(shownPicture(), firstShown);
    // The atlas keeps a render only as large as it is shown: a larger window draws it again from
    // the kept picture, as large as it is shown there.
    SpriteAtlas* items = SpriteAtlas::Get("atlas_item");
    auto shownWidth = [&] {
        const SpriteInfo* info = items->Find("lamp0");
        return info ? std::lround(info->uv.width * float(items->Texture()->width())) : 0L;
    };
    const long small = shownWidth();
    Canvas::SetScreen(Width * 2, Height * 2);
    EXPECT_EQ(shownWidth(), std::lround(std::ceil(100 * Canvas::PixelsPerUnit())));
    EXPECT_GT(shownWidth(), small);
    Canvas::SetScreen(Width, Height);
    EXPECT_EQ(shownWidth(), small);
    EXPECT_EQ(shownPicture(), firstShown);
    EXPECT_EQ(fs::last_write_time(written), before);
    EXPECT_EQ(Faults::Count(), 0u) << (Faults::Count() ? Faults::Describe(Faults::Entries()[0]) : "");
}

// A cache anyone may write to: a named pipe, a device or a picture far larger than the icon in
// the place of a kept render is never read; the model is drawn again and kept as it should be.
TEST_F(WidgetTest, ACacheHoldingAPipeADeviceOrAHugePictureIsDrawnAgain) {
    namespace fs = std::filesystem;
    OwnCache cache("mb-hostile-icons");
    auto draw = [&] {
        Engine::Reset();
        GameObject* root = Object("ui");
        root->AddComponent<Panel>();
        Sprite* lamp = AddSprite(Object("lamp", root), "lamp0", {100, 100});
        lamp->atlas = "atlas_item";
        return lamp->HasSprite("lamp0");
    };
    ASSERT_TRUE(draw());
    fs::path render, shown;
    for (const auto& entry : fs::recursive_directory_iterator(cache.Folder()))
        if (entry.path().filename() == "lamp0.png")
            render = entry.path();
        else if (entry.path().filename() == "lamp0.shown.png")
            shown = entry.path();
    ASSERT_FALSE(render.empty());
    ASSERT_FALSE(shown.empty());
    int renderSide = 0, shownSide = 0, height = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(Png::Read(render.string(), renderSide, height, rgba));
    ASSERT_TRUE(Png::Read(shown.string(), shownSide, height, rgba));
    const int huge = 4 * renderSide;
    const std::vector<uint8_t> hugePixels(size_t(huge) * size_t(huge) * 4, 180);
    const std::function<void(const fs::path&)> hostile[] = {
        [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
        [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
        [&](const fs::path& at) {
            std::string error;
            ASSERT_TRUE(Png::Write(at.string(), huge, huge, hugePixels, error)) << error;
        },
    };
    for (const auto& lay : hostile)
        for (const fs::path& at : {render, shown}) {
            // The render is read only when its shown copy is gone.
            if (at == render) fs::remove(shown);
            fs::remove(at);
            lay(at);
            EXPECT_TRUE(draw()) << at;
            int width = 0;
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at))) << at;
            ASSERT_TRUE(Png::Read(at.string(), width, height, rgba)) << at;
            EXPECT_EQ(width, at == render ? renderSide : shownSide) << at;
        }
    EXPECT_EQ(Faults::Count(), 0u) << (Faults::Count() ? Faults::Describe(Faults::Entries()[0]) : "");
}

namespace {

// The colour at a sprite's bottom left in its atlas's texture.
std::array<uint8_t, 4> CornerOf(SpriteAtlas& atlas, const std::string& sprite) {
    const SpriteInfo* info = atlas.Find(sprite);
    const UiTexture* texture = atlas.Texture();
    if (!info || !texture) return {};
    int x = int(std::lround(info->uv.x * float(texture->width())));
    int y = int(std::lround(info->uv.y * float(texture->height())));
    const uint8_t* p = &texture->Pixels()[(size_t(y) * size_t(texture->width()) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Every pixel of a sprite in its atlas's texture, row by row.
std::vector<uint8_t> PixelsOf(SpriteAtlas& atlas, const std::string& sprite) {
    const SpriteInfo* info = atlas.Find(sprite);
    const UiTexture* texture = atlas.Texture();
    if (!info || !texture) return {};
    const int x = int(std::lround(info->uv.x * float(texture->width())));
    const int y = int(std::lround(info->uv.y * float(texture->height())));
    const int width = int(std::lround(info->uv.width * float(texture->width())));
    const int height = int(std::lround(info->uv.height * float(texture->height())));
    std::vector<uint8_t> pixels;
    for (int row = y; row < y + height; ++row) {
        const auto start =
            texture->Pixels().begin() + ptrdiff_t((size_t(row) * size_t(texture->width()) + size_t(x)) * 4);
        pixels.insert(pixels.end(), start, start + ptrdiff_t(width) * 4);
    }
    return pixels;
}

} // namespace

// Renders joining an atlas that is packed take the free room on its shelves, leaving every other
// sprite where it is; one too large for that room packs the atlas afresh, losing nothing.
// The texture's pixels live on the card once sent: the renders join it there, and a read, a
// packing afresh and a context that ends all find them.
TEST_F(WidgetTest, RendersAddedToAPackedAtlasTakeItsFreeRoom) {
    std::string error;
    ASSERT_TRUE(Graphics::EnsureContext(error)) << error;
    SpriteAtlas* atlas = SpriteAtlas::Get("icons");
    ASSERT_TRUE(atlas && atlas->Find("icon_gold"));
    const UiTexture* packed = atlas->Texture();
    packed->Bind();
    const std::array<uint8_t, 4> goldCorner = CornerOf(*atlas, "icon_gold");
    const std::vector<uint8_t> goldPixels = PixelsOf(*atlas, "icon_gold");
    ASSERT_FALSE(goldPixels.empty());
    packed->Bind();
    const Rect gold = atlas->Find("icon_gold")->uv;
    auto square = [](int side, std::array<uint8_t, 4> colour) {
        std::vector<uint8_t> rgba;
        for (int k = 0; k < side * side; ++k)
            rgba.insert(rgba.end(), colour.begin(), colour.end());
        return rgba;
    };
    const std::array<uint8_t, 4> red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255};
    atlas->AddPixels("test_red", 8, 8, square(8, red).data(), {4, 4});
    atlas->AddPixels("test_blue", 8, 8, square(8, blue).data(), {4, 4});
    EXPECT_EQ(atlas->Texture(), packed);
    EXPECT_EQ(atlas->Find("icon_gold")->uv.x, gold.x);
    EXPECT_EQ(atlas->Find("icon_gold")->uv.y, gold.y);
    EXPECT_EQ(CornerOf(*atlas, "test_red"), red);
    EXPECT_EQ(CornerOf(*atlas, "test_blue"), blue);
    EXPECT_EQ(CornerOf(*atlas, "icon_gold"), goldCorner);
    // Larger than the texture itself: packed again into a larger one.
    packed->Bind();
    const int side = packed->width() + 8;
    atlas->AddPixels("test_green", side, side, square(side, green).data(), Vec2(float(side) * 100));
    EXPECT_TRUE(atlas->Find("test_green"));
    EXPECT_NE(atlas->Texture()->width(), packed->width());
    EXPECT_EQ(CornerOf(*atlas, "test_green"), green);
    EXPECT_EQ(CornerOf(*atlas, "test_red"), red);
    EXPECT_EQ(CornerOf(*atlas, "test_blue"), blue);
    EXPECT_TRUE(PixelsOf(*atlas, "icon_gold") == goldPixels) << "the gold icon was packed again changed";
    // The context ends while the card holds the only copy: read back first, sent again after.
    atlas->Texture()->Bind();
    Window::ContextClosing().Invoke();
    atlas->Texture()->Bind();
    EXPECT_EQ(CornerOf(*atlas, "test_blue"), blue);
    EXPECT_EQ(CornerOf(*atlas, "icon_gold"), goldCorner);
    EXPECT_EQ(Faults::Count(), 0u) << (Faults::Count() ? Faults::Describe(Faults::Entries()[0]) : "");
}

// An atlas that no render joins is cut to the power of two over its shelves, and its sprites are
// found where they lie in it, at the size the canvas shows them.
TEST_F(WidgetTest, AnAtlasNoRenderJoinsHoldsNoRoomAboveItsShelves) {
    SpriteAtlas* kit = SpriteAtlas::Get("kit");
    ASSERT_TRUE(kit && kit->Find("box"));
    const UiTexture* texture = kit->Texture();
    const SpriteInfo* box = kit->Find("box");
    EXPECT_LE(box->uv.y + box->uv.height, 1.0f);
    // The shelves' top, past the box and the padding above it, lies in the texture's upper half.
    const long top = std::lround((box->uv.y + box->uv.height) * float(texture->height())) + 2;
    EXPECT_LE(top, texture->height());
    EXPECT_GT(2 * top, texture->height());
    EXPECT_EQ(std::lround(box->uv.width * float(texture->width())),
              std::lround(std::ceil(box->size.x * Canvas::PixelsPerUnit())));
    EXPECT_EQ(std::lround(box->uv.height * float(texture->height())),
              std::lround(std::ceil(box->size.y * Canvas::PixelsPerUnit())));
    EXPECT_EQ(Faults::Count(), 0u);
}

// A picture laid out at another size than it is kept is drawn again at the shown size: an SVG
// rasterised larger or smaller, pixels given by code averaged down (never up); a size close to the
// kept one, and sizes past the few a sprite may have, use the sprite as kept.
TEST_F(WidgetTest, PicturesAreDrawnAtTheSizeTheyAreShown) {
    SpriteAtlas* kit = SpriteAtlas::Get("kit");
    ASSERT_TRUE(kit && kit->Find("box"));
    auto pixelsAcross = [&](const SpriteInfo* info) {
        return int(std::lround(info->uv.width * float(kit->Texture()->width())));
    };
    const Vec2 kept = kit->Find("box")->size;
    EXPECT_EQ(kit->FindShown("box", kept), kit->Find("box"));
    EXPECT_EQ(kit->FindShown("box", kept * 1.04f)->size, kept);
    for (float scale : {2.0f, 0.4f}) {
        const SpriteInfo* shown = kit->FindShown("box", kept * scale);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->size, kept * scale) << scale;
        EXPECT_EQ(pixelsAcross(shown), SpriteAtlas::ShownPixels(kept.x * scale)) << scale;
    }
    EXPECT_EQ(kit->FindShown("box", kept * 3.0f)->size, kept * 3.0f);
    EXPECT_EQ(kit->FindShown("box", kept * 4.0f)->size, kept) << "past the few sizes a sprite may have";

    std::vector<uint8_t> grey(64 * 64 * 4, 128);
    kit->AddPixels("test_grey", 64, 64, grey.data(),
                   {64 / Canvas::PixelsPerUnit(), 64 / Canvas::PixelsPerUnit()});
    const Vec2 small = Vec2(16 / Canvas::PixelsPerUnit());
    EXPECT_EQ(pixelsAcross(kit->FindShown("test_grey", small)), 16);
    EXPECT_EQ(pixelsAcross(kit->FindShown("test_grey", small * 8.0f)), 64) << "pixels are not magnified";
    EXPECT_EQ(Faults::Count(), 0u) << (Faults::Count() ? Faults::Describe(Faults::Entries()[0]) : "");
}

// A folder's pictures are drawn into its atlas as they are first asked for: the texture holds what
// has been shown, asking whether a sprite exists draws nothing, and a picture drawn early keeps its
// pixels while the atlas grows round it to every picture of the folder.
TEST_F(WidgetTest, AnAtlasHoldsOnlyThePicturesAskedFor) {
    std::string error;
    ASSERT_TRUE(Graphics::EnsureContext(error)) << error;
    SpriteAtlas* icons = SpriteAtlas::Get("icons");
    ASSERT_TRUE(icons && icons->Find("icon_gold"));
    const std::vector<uint8_t> gold = PixelsOf(*icons, "icon_gold");
    const UiTexture* first = icons->Texture();
    const long firstArea = long(first->width()) * first->height();
    EXPECT_TRUE(icons->Has("icon_snail"));
    EXPECT_FALSE(icons->Has("icon_no_such_thing"));
    EXPECT_EQ(icons->Texture(), first) << "asking whether a sprite exists drew it";
    long drawnArea = 0;
    for (const std::string& folder : Content::FoldersOf("ui/icons"))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".svg") {
                const SpriteInfo* info = icons->Find(entry.path().stem().string());
                ASSERT_TRUE(info) << entry.path();
                drawnArea += long(std::ceil(info->size.x * Canvas::PixelsPerUnit())) *
                             long(std::ceil(info->size.y * Canvas::PixelsPerUnit()));
            }
    const UiTexture* all = icons->Texture();
    EXPECT_GT(long(all->width()) * all->height(), 4 * firstArea);
    EXPECT_GE(long(all->width()) * all->height(), drawnArea);
    EXPECT_TRUE(PixelsOf(*icons, "icon_gold") == gold) << "the gold icon changed as the atlas grew";
    EXPECT_EQ(Faults::Count(), 0u) << (Faults::Count() ? Faults::Describe(Faults::Entries()[0]) : "");
}
