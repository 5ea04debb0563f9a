#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mb {

// The game's content folder: templates, scenes, models, sheets, texts, art and tunes, all text.
// It is read at run time, so art and data change without a rebuild. Beside it lies the art the
// build draws from descriptions (the pictures of whole sheets), laid out as content/ is; a
// resource path finds its file in either. A folder set in place of the shipped content (a test's
// own) has no drawn art.
class Content {
public:
    static const std::string& Root();
    static void SetRoot(std::string root);
    // The content this build ships with, whatever folder a test has set in its place.
    static const std::string& ShippedRoot();
    // The folder of the sounds the build renders from the content's tunes and recipes.
    static const std::string& RenderedSounds();
    // The drawn art's folder while the shipped content is in use; empty otherwise.
    static std::string DrawnRoot();
    // The file of a resource path ("templates/UI/UI_Build.xml"): the content's own, or else the
    // drawn one; the content's path when neither exists.
    static std::string PathOf(std::string_view relative);
    // Every folder that holds a resource folder ("ui/fish"), the content's first.
    static std::vector<std::string> FoldersOf(std::string_view relative);
    static bool Exists(std::string_view relative);
    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> ReadText(std::string_view relative);
    static std::optional<std::string> ReadFile(const std::string& path);
};

} // namespace mb
