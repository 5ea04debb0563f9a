#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace mb {

// The game's content folder: templates, scenes, models, sheets, texts, art and tunes, all text.
// It is read at run time, so art and data change without a rebuild.
class Content {
public:
    static const std::string& Root();
    static void SetRoot(std::string root);
    // The file of a resource path ("templates/UI/UI_Build.xml").
    static std::string PathOf(std::string_view relative);
    static bool Exists(std::string_view relative);
    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> ReadText(std::string_view relative);
    static std::optional<std::string> ReadFile(const std::string& path);
};

} // namespace mb
