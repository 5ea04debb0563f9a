/*
 * Dresses a crane ball for the running season, once, in Start. The season's row supplies the
 * resName that goes into both picture names; FileOf turns each name into a content path, and Wear
 * loads it onto its renderer.
 */
#include "ui/games/EventCraneBall.h"

#include "collections/SeasonEvents.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Content.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/AssetManager.h"
#include "foundation/ResourceManager.h"

namespace mb {
namespace {

const RegisterComponent<EventCraneBall> registration("EventCraneBall");

constexpr std::string_view MachineResources = "Machine/";
constexpr const char* MachineFolder = "ui/machine/";

// Puts the picture on the renderer when it loads; otherwise the renderer keeps what it shows.
void Wear(SpriteRenderer* renderer, const std::string& picture, int pixels) {
    const std::string file = EventCraneBall::FileOf(picture);
    // Checked before loading, so a picture the season lacks is never requested.
    if (!renderer || file.empty() || !Content::Exists(file)) return;
    if (auto texture = ResourceManager::Instance().LoadTexture(file, pixels)) renderer->SetTexture(texture);
}

} // namespace

std::string EventCraneBall::FileOf(const std::string& picture) {
    // A name outside "Machine/" gives an empty path, which Wear takes as nothing to show.
    if (!picture.starts_with(MachineResources)) return {};
    return MachineFolder + picture.substr(MachineResources.size()) + ".svg";
}

void EventCraneBall::Start() {
    const EventData& season = SeasonEvents::Instance().GetSeasonEvent();
    if (!season._isActive) return;
    const auto* row = AssetManager::Instance().asset_seasonTime.list.Find(season._index);
    if (!row || row->resName.empty()) return;
    // The two pictures are handled apart, so a missing shell does not keep the mark from changing.
    Wear(ballRenderer.TryGet(), Format(BallPicture, ballIndex, row->resName), PicturePixels);
    Wear(iconRenderer.TryGet(), Format(IconPicture, row->resName), PicturePixels);
}

} // namespace mb
