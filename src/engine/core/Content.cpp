/*
 * Resolves resource paths against two folders, the current root and the drawn art, and reads the
 * files found there. The root starts as the shipped folder and can be replaced through SetRoot(),
 * which also decides whether the art folder takes part. Lookups consult the root afresh on each
 * call, so a change applies to the next one.
 */
#include "engine/core/Content.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace mb {
namespace {

#ifndef MB_CONTENT_DIR
#define MB_CONTENT_DIR "content"
#endif
#ifndef MB_ART_DIR
#define MB_ART_DIR ""
#endif
#ifndef MB_AUDIO_DIR
#define MB_AUDIO_DIR "audio"
#endif

// A folder named by the environment, or else the one the build knows.
std::string FromEnvironmentOr(const char* variable, const char* built) {
    const char* fromEnvironment = std::getenv(variable);
    // A variable that is set but empty still counts as set and yields an empty path.
    return fromEnvironment ? fromEnvironment : built;
}

const std::string& ShippedArt() {
    static const std::string root = FromEnvironmentOr("MB_ART_DIR", MB_ART_DIR);
    return root;
}

std::string& RootSlot() {
    static std::string root = Content::ShippedRoot();
    return root;
}

bool Present(const std::string& path) {
    // The error_code overload reports trouble as false instead of throwing.
    std::error_code error;
    return std::filesystem::exists(path, error);
}

} // namespace

const std::string& Content::ShippedRoot() {
    static const std::string root = FromEnvironmentOr("MB_CONTENT_DIR", MB_CONTENT_DIR);
    return root;
}

const std::string& Content::RenderedSounds() {
    static const std::string folder = MB_AUDIO_DIR;
    return folder;
}

const std::string& Content::Root() {
    return RootSlot();
}
void Content::SetRoot(std::string root) {
    RootSlot() = std::move(root);
}

std::string Content::DrawnRoot() {
    // The roots are compared as text: with "content" shipped, setting "./content" turns the drawn
    // art off.
    return RootSlot() == ShippedRoot() ? ShippedArt() : std::string();
}

std::string Content::PathOf(std::string_view relative) {
    std::string own = RootSlot() + "/" + std::string(relative);
    if (Present(own)) return own;
    std::string drawn = DrawnRoot();
    if (drawn.empty()) return own;
    std::string art = drawn + "/" + std::string(relative);
    return Present(art) ? art : own;
}

std::vector<std::string> Content::FoldersOf(std::string_view relative) {
    std::vector<std::string> folders;
    for (const std::string& root : {RootSlot(), DrawnRoot()}) {
        // Without this skip an empty root would turn "ui/fish" into "/ui/fish", a folder at the
        // top of the file system.
        if (root.empty()) continue;
        std::string folder = root + "/" + std::string(relative);
        std::error_code error;
        if (std::filesystem::is_directory(folder, error)) folders.push_back(folder);
    }
    return folders;
}

bool Content::Exists(std::string_view relative) {
    std::error_code error;
    // PathOf() also accepts folders, so the regular-file test is what makes a folder's path answer
    // false here.
    return std::filesystem::is_regular_file(PathOf(relative), error);
}

std::optional<std::string> Content::ReadFile(const std::string& path) {
    // Binary mode keeps line endings as they are on disk.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file gives an empty string, not nullopt, which is kept for files that fail to open.
    return text.str();
}

std::optional<std::string> Content::ReadText(std::string_view relative) {
    return ReadFile(PathOf(relative));
}

} // namespace mb
