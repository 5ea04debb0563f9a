#include "app/Game.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/device/DataFolder.h"
#include "platform/desktop/DravellSdkDesktopImpl.h"

namespace mb {
namespace {
GameOptions options;
bool running = false;
Callbacks<> closing;
} // namespace

void Game::Boot(const GameOptions& given) {
    options = given;
    DataFolder::Set(options.dataDir.empty() ? DataFolder::Default() : options.dataDir);
    Random::Seed(options.seed);
    // With no window there are no logos to wait for, and every run must start alike.
    dravell::DravellSdkDesktopImpl::SetFirstLaunchDelay(
        options.headless ? 0.0 : dravell::DravellSdkDesktopImpl::FirstLaunchLogInSeconds);
    running = true;
    SceneManager::LoadScene(FirstScene);
    // The first scene loads at the end of the first frame, like every later one.
    Engine::Frame(0.0, false);
}

void Game::Frame(double realDelta, bool draw) {
    Engine::Frame(realDelta, draw);
}

void Game::Close() {
    if (!running) return;
    closing.Invoke();
    running = false;
    Engine::Reset();
}

bool Game::IsRunning() {
    return running;
}
const GameOptions& Game::Options() {
    return options;
}
Callbacks<>& Game::Closing() {
    return closing;
}

} // namespace mb
