#include "engine/core/Content.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace mb {
namespace {

std::string& RootSlot() {
    static std::string root = [] {
        if (const char* fromEnvironment = std::getenv("MB_CONTENT_DIR")) return std::string(fromEnvironment);
#ifdef MB_CONTENT_DIR
        return std::string(MB_CONTENT_DIR);
#else
        return std::string("content");
#endif
    }();
    return root;
}

} // namespace

const std::string& Content::Root() {
    return RootSlot();
}
void Content::SetRoot(std::string root) {
    RootSlot() = std::move(root);
}

std::string Content::PathOf(std::string_view relative) {
    return RootSlot() + "/" + std::string(relative);
}

bool Content::Exists(std::string_view relative) {
    std::error_code error;
    return std::filesystem::is_regular_file(PathOf(relative), error);
}

std::optional<std::string> Content::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::string> Content::ReadText(std::string_view relative) {
    return ReadFile(PathOf(relative));
}

} // namespace mb
