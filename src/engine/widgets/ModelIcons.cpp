#include "engine/widgets/ModelIcons.h"

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/device/Codec.h"
#include "engine/render/Model.h"
#include "engine/render/Png.h"
#include "engine/widgets/ModelIcon.h"
#include "engine/widgets/SpriteAtlas.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace mb {
namespace {

constexpr const char* Table = "ui/renders.csv";
// A render is an icon of the usual 100-unit box. The model is drawn large and the square round
// what it covers kept, so that a model framed with room to spare (a mat, a shadow) fills the box.
constexpr float IconSize = 100;
constexpr int RenderPixels = 2 * ModelIcon::DefaultPixels;
constexpr float CropMargin = 0.04f;
constexpr const char* ShownSuffix = ".shown.png";
// Raised whenever the way a render is drawn changes (light, framing, outline), so that renders an
// older build kept are drawn again rather than shown as they were.
constexpr int RenderRevision = 2;

struct Row {
    std::string folder, sprite, model;
    // Degrees the model is turned round y before it is drawn (the optional fourth column).
    float turn = 0;
};

struct State {
    bool read = false;
    std::vector<Row> rows;
    std::string fingerprint;
    bool cacheTended = false;
} state;

const bool resetHook = [] {
    Engine::OnReset([] { ModelIcons::Reset(); });
    return true;
}();

const std::vector<Row>& Rows() {
    if (state.read) return state.rows;
    state.read = true;
    auto text = Content::ReadText(Table);
    if (!text) return state.rows;
    std::istringstream in(*text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (number == 1 || line.empty()) continue;
        Row row;
        std::istringstream fields(line);
        std::getline(fields, row.folder, ',');
        std::getline(fields, row.sprite, ',');
        std::getline(fields, row.model, ',');
        std::string turn;
        if (std::getline(fields, turn, ',') && !turn.empty()) row.turn = std::strtof(turn.c_str(), nullptr);
        if (row.folder.empty() || row.sprite.empty() || row.model.empty()) {
            Faults::Report("sprite", "content/" + std::string(Table) + ":" + std::to_string(number),
                           "a render needs folder,sprite,model");
            continue;
        }
        state.rows.push_back(std::move(row));
    }
    return state.rows;
}

// The number that `#` stands for when the sprite fits the pattern, or nothing.
std::optional<std::string> Match(std::string_view pattern, std::string_view sprite) {
    size_t hash = pattern.find('#');
    if (hash == std::string_view::npos)
        return pattern == sprite ? std::optional<std::string>("") : std::nullopt;
    std::string_view head = pattern.substr(0, hash), tail = pattern.substr(hash + 1);
    if (sprite.size() <= head.size() + tail.size() || !sprite.starts_with(head) || !sprite.ends_with(tail))
        return std::nullopt;
    std::string_view number = sprite.substr(head.size(), sprite.size() - head.size() - tail.size());
    if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::string(number);
}

// Every model file's text and the table's, with the way renders are drawn, digested: a cached
// render stands while this stays the same.
const std::string& Fingerprint() {
    if (!state.fingerprint.empty()) return state.fingerprint;
    std::vector<std::filesystem::path> files;
    for (const std::string& folder : Content::FoldersOf("models")) {
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            if (it->is_regular_file()) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    std::string all =
        "revision " + std::to_string(RenderRevision) + "\n" + Content::ReadText(Table).value_or("");
    for (const auto& file : files)
        all += file.filename().string() + "\n" + Content::ReadFile(file.string()).value_or("");
    state.fingerprint = Codec::Md5Hex(all);
    return state.fingerprint;
}

// The user's cache folder for renders of the models as they are now.
std::filesystem::path CacheFolder() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".cache";
    else
        base = "mossbrook-cache";
    return base / "mossbrook" / "icons" / Fingerprint();
}

// Another build of the game (an older or newer version beside this one) keeps its renders under
// its own fingerprint; they are left for it unless no game has used them for this long.
constexpr auto UnusedRendersKept = std::chrono::hours(24 * 14);

// Marks this fingerprint's renders as in use and drops those no game has used for a long while.
void TendCache(const std::filesystem::path& current) {
    std::error_code error;
    std::filesystem::create_directories(current, error);
    auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(current, now, error);
    for (auto it = std::filesystem::directory_iterator(current.parent_path(), error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (it->path() == current) continue;
        std::error_code timeError;
        auto used = std::filesystem::last_write_time(it->path(), timeError);
        if (!timeError && now - used > UnusedRendersKept) std::filesystem::remove_all(it->path(), timeError);
    }
}

// The smallest square round every pixel that is not clear, with a little margin; side gets its size.
std::vector<uint8_t> Crop(const std::vector<uint8_t>& rgba, int pixels, int& side) {
    int left = pixels, right = -1, bottom = pixels, top = -1;
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x)
            if (rgba[(size_t(y) * pixels + x) * 4 + 3] != 0) {
                left = std::min(left, x), right = std::max(right, x);
                bottom = std::min(bottom, y), top = std::max(top, y);
            }
    side = pixels;
    if (right < 0) return rgba;
    int extent = std::max(right - left, top - bottom) + 1;
    side = std::min(pixels, int(float(extent) * (1 + 2 * CropMargin)) + 1);
    int x0 = std::clamp((left + right + 1 - side) / 2, 0, pixels - side);
    int y0 = std::clamp((bottom + top + 1 - side) / 2, 0, pixels - side);
    std::vector<uint8_t> out(size_t(side) * side * 4);
    for (int y = 0; y < side; ++y)
        std::copy_n(rgba.begin() + ((size_t(y0 + y) * pixels + x0) * 4), size_t(side) * 4,
                    out.begin() + size_t(y) * side * 4);
    return out;
}

// A row's model column split into the model's name and its variables ("name key=value ...").
std::string Split(const std::string& text, Models::Variables* variables) {
    std::istringstream words(text);
    std::string name, word;
    words >> name;
    while (words >> word)
        if (size_t equals = word.find('='); equals != std::string::npos && variables)
            (*variables)[word.substr(0, equals)] = word.substr(equals + 1);
    return name;
}

// The row that draws the sprite, its model's `#` replaced by the sprite's number; none when the
// sprite is no render.
std::optional<Row> Choose(std::string_view folder, std::string_view sprite) {
    std::optional<Row> first;
    for (const Row& row : Rows()) {
        if (row.folder != folder) continue;
        if (auto number = Match(row.sprite, sprite)) {
            Row chosen = row;
            for (size_t hash = chosen.model.find('#'); hash != std::string::npos;
                 hash = chosen.model.find('#', hash))
                chosen.model.replace(hash, 1, *number);
            if (Models::Exists(Split(chosen.model, nullptr))) return chosen;
            // A row whose model is missing gives way to the next; with none left, the first fits.
            if (!first) first = chosen;
        }
    }
    return first;
}

// Written whole and then renamed, so that another game reading the cache never sees half a
// picture; a cache that cannot be written only means drawing the model again next time.
void Keep(const std::filesystem::path& file, const std::vector<uint8_t>& rgba, int width, int height) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::string why;
    std::filesystem::path part = file;
    part += ".part" + std::to_string(::getpid());
    if (Png::Write(part.string(), width, height, rgba, why)) std::filesystem::rename(part, file, error);
}

// Beside each render the cache keeps a copy as large as the window shows it now, so that a list
// of renders opens without decoding and averaging down every large picture; another window scale
// writes it again. The atlas is given that copy, averaged down from the large render (never
// magnified: a render is drawn large enough for any window).
void AddAndKeepShown(SpriteAtlas& atlas, const std::string& into, const std::filesystem::path& shownFile,
                     const std::vector<uint8_t>& rgba, int side, Vec2 units) {
    const int width = std::min(side, SpriteAtlas::ShownPixels(units.x));
    const int height = std::min(side, SpriteAtlas::ShownPixels(units.y));
    if (width == side && height == side) {
        atlas.AddShown(into, side, side, rgba.data(), units);
        return;
    }
    std::vector<uint8_t> shown = SpriteAtlas::Shrunk(rgba, side, side, width, height);
    atlas.AddShown(into, width, height, shown.data(), units);
    Keep(shownFile, shown, width, height);
}

} // namespace

std::string ModelIcons::ModelOf(std::string_view folder, std::string_view sprite) {
    std::optional<Row> row = Choose(folder, sprite);
    return row ? row->model : std::string();
}

bool ModelIcons::Names(std::string_view folder) {
    return std::any_of(Rows().begin(), Rows().end(), [&](const Row& row) { return row.folder == folder; });
}

bool ModelIcons::Make(std::string_view folder, const std::string& sprite) {
    return MakeShown(folder, sprite, sprite, {IconSize, IconSize});
}

bool ModelIcons::MakeShown(std::string_view folder, const std::string& sprite, const std::string& into,
                           Vec2 units) {
    std::optional<Row> row = Choose(folder, sprite);
    if (!row) return false;
    SpriteAtlas* atlas = SpriteAtlas::Get(folder);
    if (!atlas) return false;
    std::filesystem::path cache = CacheFolder();
    std::filesystem::path file = cache / std::string(folder) / (sprite + ".png");
    const int shownWidth = SpriteAtlas::ShownPixels(units.x), shownHeight = SpriteAtlas::ShownPixels(units.y);
    // The usual icon's copy keeps its old name; one shown at another size carries that size.
    std::string shownName = sprite + ShownSuffix;
    if (into != sprite)
        shownName =
            sprite + "." + std::to_string(shownWidth) + "x" + std::to_string(shownHeight) + ShownSuffix;
    std::filesystem::path shownFile = cache / std::string(folder) / shownName;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // A cached picture is read only at the size it was kept at: anything larger put there is
    // drawn anew rather than decoded and scaled on every screen.
    if (Png::Read(shownFile.string(), width, height, rgba, std::max(shownWidth, shownHeight)) &&
        width == shownWidth && height == shownHeight) {
        atlas->AddShown(into, width, height, rgba.data(), units);
        return true;
    }
    if (Png::Read(file.string(), width, height, rgba, RenderPixels) && width == height && width > 0) {
        AddAndKeepShown(*atlas, into, shownFile, rgba, width, units);
        return true;
    }
    Models::Variables variables;
    std::string name = Split(row->model, &variables);
    if (!ModelIcon::Render(std::string(folder), sprite, name, IconSize, RenderPixels, &rgba, variables,
                           row->turn))
        return false;
    int side = 0;
    rgba = Crop(rgba, RenderPixels, side);
    if (!state.cacheTended) {
        state.cacheTended = true;
        TendCache(cache);
    }
    Keep(file, rgba, side, side);
    AddAndKeepShown(*atlas, into, shownFile, rgba, side, units);
    return true;
}

void ModelIcons::Reset() {
    state = State{};
}

} // namespace mb
