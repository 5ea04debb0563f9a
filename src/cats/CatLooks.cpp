/*
 * Picks texture names out of the resource registry's lists by index, falling back to a default
 * coat or to open eyes where a list has no usable entry.
 */
#include "cats/CatLooks.h"

#include "foundation/ResourceManager.h"

#include <vector>

namespace mb {
namespace {

// The pointer leads into the registry's own list; an empty entry counts as missing.
const std::string* At(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < int(list.size()) && !list[size_t(index)].empty() ? &list[size_t(index)]
                                                                                  : nullptr;
}

} // namespace

std::string CatLooks::CoatOf(int catType) {
    const std::string* coat = At(ResourceManager::Instance().bodyTex, catType);
    return coat ? *coat : DefaultCoat;
}

std::string CatLooks::OpenEyes(int eyeColour) {
    const std::vector<std::string>& open = ResourceManager::Instance().tex_eyeType;
    const std::string* eyes = At(open, eyeColour);
    if (!eyes) eyes = At(open, 0);
    return eyes ? *eyes : std::string();
}

std::string CatLooks::EyeTile(int eyeColour, int index) {
    // Index 0 skips the shared list, so open eyes keep their colour.
    const std::string* look =
        index > 0 && index < EyeTiles ? At(ResourceManager::Instance().tex_eye, index) : nullptr;
    return look ? *look : OpenEyes(eyeColour);
}

} // namespace mb
