/*
 * Keeps the list of enabled cameras and turns world points into viewport shares and screen pixels,
 * and back. Enabling, disabling or an engine reset changes the list and raises a shared revision.
 * Each camera keeps its combined matrix under a key of all that shapes its view, and works it out
 * again only when that key differs. Pixel sizes come from Graphics, so a resized screen reaches
 * the key through the aspect.
 */
#include "engine/render/Camera.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"

#include <algorithm>

namespace mb {
namespace {

std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

unsigned viewsRevision = 0;

const RegisterComponent<Camera> registration("Camera");

struct ResetHook {
    ResetHook() {
        Engine::OnReset([] {
            Enabled().clear();
            ++viewsRevision;
        });
    }
} resetHook;

} // namespace

void Camera::OnEnable() {
    Enabled().push_back(this);
    ++viewsRevision;
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
    ++viewsRevision;
}

// A changed layer mask leaves the matrix as it was but still raises the revision, since what the
// camera shows has changed.
bool Camera::RefreshView() const {
    const ViewKey now{.pose = transform().localToWorld(),
                      .viewport = viewport,
                      .size = orthographicSize,
                      .aspect = aspect(),
                      .nearClip = nearClip,
                      .farClip = farClip,
                      .mask = cullingMask};
    if (now == viewKey_) return false;
    viewKey_ = now;
    viewProjection_ = projection() * view();
    ++viewsRevision;
    return true;
}

Mat4 Camera::viewProjection() const {
    RefreshView();
    return viewProjection_;
}

unsigned Camera::ViewsRevision() {
    // Moving a camera or writing its public fields raises nothing by itself, so each enabled
    // camera is compared with its key before the number is read.
    for (const Camera* camera : Enabled())
        camera->RefreshView();
    return viewsRevision;
}

// Among several tagged cameras the one of lowest depth wins. Null when none is enabled.
Camera* Camera::main() {
    auto cameras = AllByDepth();
    for (Camera* camera : cameras)
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::AllByDepth() {
    std::vector<Camera*> cameras = Enabled();
    // The stable sort keeps cameras of equal depth in the order they were enabled.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Vec4 Camera::PixelRect() const {
    float w = float(Graphics::ScreenWidth()), h = float(Graphics::ScreenHeight());
    return {viewport.x * w, viewport.y * h, viewport.z * w, viewport.w * h};
}

float Camera::aspect() const {
    Vec4 rect = PixelRect();
    return rect.w > 0 ? rect.z / rect.w : 1.0f;
}

Mat4 Camera::view() const {
    // The camera's own frame without scale: x right, y up, z forward.
    Mat4 pose = glm::translate(Mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(pose);
}

Mat4 Camera::projection() const {
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    Mat4 p(1);
    p[0][0] = 1.0f / halfW;
    p[1][1] = 1.0f / halfH;
    // Maps the distance along forward so that nearClip lands on -1 and farClip on 1. With 1 and 3
    // the scale is 1 and the offset -2.
    p[2][2] = 2.0f / (farClip - nearClip);
    p[3][2] = -(farClip + nearClip) / (farClip - nearClip);
    return p;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec4 clip = viewProjection() * Vec4(world, 1);
    // z is taken from view space, not clip space, so it stays a world distance that
    // ViewportToWorldPoint can take back.
    Vec3 inView = Vec3(view() * Vec4(world, 1));
    return {clip.x * 0.5f + 0.5f, clip.y * 0.5f + 0.5f, inView.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    // Shares run from 0 to 1 and the view from minus to plus its half size: at half height 4.75, y
    // 0.5 gives 0 and y 1 gives 4.75.
    Vec3 inView((point.x * 2 - 1) * halfW, (point.y * 2 - 1) * halfH, point.z);
    return Vec3(glm::inverse(view()) * Vec4(inView, 1));
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    Vec4 rect = PixelRect();
    return {(screen.x - rect.x) / rect.z, (screen.y - rect.y) / rect.w, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const {
    Vec4 rect = PixelRect();
    return {rect.x + point.x * rect.z, rect.y + point.y * rect.w, point.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

bool Camera::SeesBox(Vec3 min, Vec3 max, const Mat4& place, float reach) const {
    Mat4 vp = viewProjection() * place;
    // The reach in shares of the half view.
    const float aroundX = reach > 0 ? reach / (orthographicSize * aspect()) : 0;
    // A reach of 0.475 with half height 4.75 widens the limit from 1 to 1.1.
    const float aroundY = reach > 0 ? reach / orthographicSize : 0;
    Vec3 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 8; ++i) {
        Vec3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
        Vec3 c = Vec3(vp * Vec4(corner, 1));
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    // Tests the bounds of the eight projected corners, so a slanted box just past a corner of the
    // view may still count as seen. Reach widens x and y, not depth.
    return hi.x >= -1 - aroundX && lo.x <= 1 + aroundX && hi.y >= -1 - aroundY && lo.y <= 1 + aroundY &&
           hi.z >= -1 && lo.z <= 1;
}

} // namespace mb
