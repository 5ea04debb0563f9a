/*
 * Starts the app, cancels the pending local pushes, then runs a coroutine that holds each logo for
 * a wait before fading it.
 */
#include "flow/CI.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/Panel.h"
#include "flow/GameManager.h"

namespace mb {
namespace {

const RegisterComponent<CI> registration("CI");

// Fades a logo and its name from 1 to 0 over a second of frames.
Routine FadeOut(Ref<Panel> logo) {
    float t = 1;
    // The last step can overshoot: 0.01 left and a 0.016 s frame give -0.006, so alpha is clamped
    // to 0. The panel is looked up anew each frame, and the countdown goes on without it.
    while (t > 0) {
        t -= Time::deltaTime();
        if (Panel* panel = logo.TryGet()) panel->alpha = std::max(t, 0.0f);
        co_await WaitFrame{};
    }
}

} // namespace

void CI::Start() {
    GameManager& manager = GameManager::Instance();
    manager.StartApp();
    manager.CancelAllLocalPush();
    StartCoroutine(LogoRoutine(image_Dravell, spr), "CI.Logo");
}

Routine CI::LogoRoutine(Ref<Panel> platformLogo, Ref<Panel> studioLogo) {
    const CachedWaits& waits = CachedWaits::Instance();
    // Without a platform logo the routine goes straight to the studio logo's wait and leaves its
    // active state untouched.
    if (platformLogo) {
        studioLogo->gameObject().SetActive(false);
        platformLogo->gameObject().SetActive(true);
        co_await waits.waitSec1;
        co_await FadeOut(platformLogo);
        platformLogo->alpha = 0;
        platformLogo->gameObject().SetActive(false);
        studioLogo->gameObject().SetActive(true);
        co_await WaitFrame{};
    }
    co_await waits.waitSec1;
    co_await FadeOut(studioLogo);
}

} // namespace mb
