/*
 * Fills a gauge frame by frame from Start, then calls GotoStore; if the screen goes away first,
 * the routine ends without it.
 */
#include "ui/server/UI_Update.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/ProgressBar.h"
#include "net/ServerManager.h"

namespace mb {
namespace {

const RegisterComponent<UI_Update> registration("UI_Update");

} // namespace

void UI_Update::Start() {
    StartCoroutine(Fill(this), "UI_Update.Fill");
}

Routine UI_Update::Fill(Ref<UI_Update> screen) {
    float t = 0;
    while (t < 1) {
        // Scaled by frame time, so the fill takes 1 / 0.3, about 3.3 seconds, at any frame rate.
        t += Time::deltaTime() * FillPerSecond;
        if (!screen) co_return;
        if (ProgressBar* bar = screen->gauge.TryGet()) bar->SetValue(t);
        co_await WaitFrame{};
    }
    ServerManager::Instance().GotoStore();
}

} // namespace mb
