#include "app/Game.h"

#include "app/GameServerLink.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/device/Application.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Preferences.h"
#include "engine/device/Settings.h"
#include "engine/device/SystemInfo.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "flow/GameManager.h"
#include "platform/desktop/DravellSdkDesktopImpl.h"

#include <cstdio>

namespace mb {
namespace {
// With no window a background bake lands this many frames after it starts.
constexpr int FixedBakeFrames = 2;
// A clock that jumps this far between two frames slept with the machine: the game left and returns.
constexpr double SleepJumpSeconds = 60;
GameOptions options;
DateTime lastFrameTime;
bool running = false;
// The sound device opens once the first frame is on screen: opening it takes longer than drawing.
bool firstFrameDrawn = false, soundAsked = false;
Callbacks<> closing;
} // namespace

bool Game::Claim(const GameOptions& given, std::string& error) {
    DataFolder::Set(given.dataDir.empty() ? DataFolder::Default() : given.dataDir);
    return DataFolder::Lock(error);
}

bool Game::Boot(const GameOptions& given) {
    options = given;
    std::string error;
    if (!Claim(options, error)) {
        std::fprintf(stderr, "mossbrook: %s\n", error.c_str());
        return false;
    }
    Application::SetHeadless(options.headless);
    // With no window the machine's language and zone would make runs differ.
    if (options.headless) SystemInfo::Override("en-US", "UTC");
    // ...and so would a navigation bake that lands whenever its thread happens to finish.
    NavMeshBuilder::SetCompletionFrames(options.headless ? FixedBakeFrames : 0);
    Settings::Load();
    Preferences::Open();
    Random::Seed(options.seed);
    GameServerLink::Connect(options);
    // With no window there are no logos to wait for, and every run must start alike.
    dravell::DravellSdkDesktopImpl::SetFirstLaunchDelay(
        options.headless ? 0.0 : dravell::DravellSdkDesktopImpl::FirstLaunchLogInSeconds);
    running = true;
    firstFrameDrawn = soundAsked = false;
    lastFrameTime = Clock::Current().UtcNow();
    // Time spent away is the leaving's own; only a jump while the game was in front is a sleep.
    Application::FocusChanged().Add([](bool) { lastFrameTime = Clock::Current().UtcNow(); });
    SceneManager::LoadScene(options.firstScene.empty() ? FirstScene : options.firstScene);
    // The first scene loads at the end of the first frame, like every later one.
    Engine::Frame(0.0, false);
    return true;
}

void Game::Frame(double realDelta, bool draw) {
    const DateTime now = Clock::Current().UtcNow();
    if ((now - lastFrameTime).TotalSeconds() > SleepJumpSeconds && Application::HasFocus()) {
        Application::SetFocus(false);
        Application::SetFocus(true);
    }
    lastFrameTime = now;
    if (firstFrameDrawn && !soundAsked) {
        soundAsked = true;
        // With no window there is no one to hear; with no device the game runs silent.
        AudioDevice::Open(!options.headless);
    }
    Engine::Frame(realDelta, draw);
    firstFrameDrawn = firstFrameDrawn || draw;
}

void Game::Close() {
    if (!running) return;
    closing.Invoke();
    if (GameManager::HasInstance()) GameManager::Instance().OnApplicationQuit();
    running = false;
    Preferences::Close();
    Engine::Reset();
    AudioDevice::Close();
    DataFolder::Unlock();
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
