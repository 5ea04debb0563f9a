/*
 * Creates the sheet registry on first request and drops it on engine reset, through a hook
 * registered during static initialisation, so the next Instance() call builds a fresh one.
 */
#include "foundation/AssetManager.h"

#include "engine/core/Engine.h"

#include <memory>

namespace mb {
namespace {

std::unique_ptr<AssetManager> s_instance;

[[maybe_unused]] const bool resetHooked = [] {
    Engine::OnReset(AssetManager::Reset);
    return true;
}();

} // namespace

AssetManager& AssetManager::Instance() {
    if (!s_instance) s_instance = std::make_unique<AssetManager>();
    return *s_instance;
}

void AssetManager::Reset() {
    s_instance.reset();
}

const std::vector<const Entity_Shop::Param*>& AssetManager::LTV_Packages() {
    if (!_ltvFound) {
        // A separate flag, since an empty result is valid and must not cause a new search each
        // time.
        _ltvFound = true;
        _ltv_Package = asset_shop.list.Where([](const Entity_Shop::Param& row) { return row.IsLTVItem(); });
    }
    return _ltv_Package;
}

} // namespace mb
