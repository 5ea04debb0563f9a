#include "engine/render/LineRenderer.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace mb {
namespace {

const RegisterComponent<LineRenderer> lineRegistration("LineRenderer");
const RegisterComponent<TrailRenderer> trailRegistration("TrailRenderer");

// The band lives in a child renderer at the world's origin, since its points are world points; it
// stands on its line's layer, so the cameras that see the line see the band.
std::shared_ptr<Mesh> BandOf(GameObject& owner) {
    GameObject* band = owner.Find("band");
    if (!band) {
        band = GameObject::Create("band", &owner);
        auto* renderer = band->AddComponent<MeshRenderer>();
        auto material = Material::Create("Band", "Look/Line");
        material->SetRenderQueue(Material::TransparentQueue);
        renderer->SetSharedMaterial(material);
        renderer->SetMesh(std::make_shared<Mesh>());
    }
    band->SetLayer(owner.layer());
    band->SetPosition(Vec3(0));
    band->SetRotation(Quat(1, 0, 0, 0));
    band->SetLocalScale(Vec3(1) / glm::max(owner.lossyScale(), Vec3(1e-6f)));
    return band->GetComponent<MeshRenderer>()->mesh();
}

Vec3 CameraForward() {
    Camera* camera = Camera::main();
    return camera ? camera->transform().forward() : Vec3(0, 0, 1);
}

} // namespace

void LineRenderer::LateUpdate() {
    Ribbon ribbon{{}, startWidth, endWidth, startColor, endColor};
    for (Vec3 p : points_)
        ribbon.points.push_back(useWorldSpace ? p : transform().TransformPoint(p));
    ribbon.Build(*BandOf(gameObject()), CameraForward());
}

void TrailRenderer::LateUpdate() {
    double now = Time::time();
    Vec3 here = transform().position();
    if (points_.empty() || math::Distance(points_.back().at, here) >= minVertexDistance)
        points_.push_back({here, now});
    std::erase_if(points_, [&](const Point& p) { return now - p.born > double(time); });
    // Newest first: the band is widest at the object and fades behind it.
    Ribbon ribbon{{}, startWidth, endWidth, startColor, endColor};
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        ribbon.points.push_back(it->at);
    ribbon.Build(*BandOf(gameObject()), CameraForward());
}

} // namespace mb
