#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

namespace mb {

// The game manager's scenes: their names and tests, the move from one to the next with the action
// that the next scene's start runs, the run flags the stage and the tower read, the play point
// that every minute in a play scene earns, and the hand-over of the server's time to the economy.
class SceneFlow : public MethodGroup<SceneFlow> {
public:
    static constexpr const char* IntroScene = "ci";
    static constexpr const char* ReadyScene = "ready";
    static constexpr const char* LoadScene = "load";
    static constexpr const char* StageScene = "main";
    static constexpr const char* TowerScene = "cattower";
    static constexpr const char* BlockScene = "block";
    static constexpr const char* DeleteScene = "delete";
    // Seconds of play in the stage or the tower that earn one access point.
    static constexpr float MaxCheckTime = 60;
    // Frames a play scene runs before the server's offset reaches the economy.
    static constexpr int ServerTimeFrames = 3;

    static bool IsStageScene();
    static bool IsTowerScene();
    static bool IsReadyScene();
    static bool IsGamePlayScene();

    // Loads the named scene at the end of the frame; the action runs at the next scene start that
    // calls InitScene. A move to the scene already running does nothing.
    void MoveScene(const std::string& name, std::function<void()> finishAction = {});
    bool IsMoveScene() const { return moveScene_ing; }
    void InitScene();
    void CancelAllInvoke();

    bool IsSelectSave_ing() const;
    void SetSelectSave(Ref<GameObject> panel) { set_SelectSave = panel; }

    void ResetGameStart() {
        _gamestart = true;
        _checkTime = 0;
    }
    void ResumeGame() { _gamestart = false; }
    bool GameStart() const { return _gamestart; }
    void EnterCatTower_Start() { _enterCatTower = true; }
    void EnterCatTower_End() { _enterCatTower = false; }
    bool EnterCatTower() const { return _enterCatTower; }
    bool IsEnableFakeAds() const { return enableFakeAds; }
    float AccessCheckTime() const { return _checkTime; }

    // Counts a frame of play toward the next access point: at most one a frame.
    void TickPlayPoint(float deltaSeconds);
    // The server answered with its time: the economy hears the offset three frames into a play
    // scene. A newer offset replaces one still waiting.
    void HandOverServerTime(int64_t timeOffset);
    // Moves every work's last cycle forward by whole cycles up to now, when asked to.
    void CheckResetTimeData();

    static int GetRemainMailDay(int mailType);
    static void JustQuit();
    static std::string GetSocialID();

    bool NeedUserDataErrorRecord = false;
    // Set while a routine moves the camera or a screen animates in; the stage takes no presses then.
    bool inputLock = false;
    bool pleaseResetTime = false;
    bool observatoryCheck = true;
    bool viewFakeAds = false;
    static inline bool serverLogOn = false;

protected:
    // The routines of the manager run on its own object, which outlives every scene.
    void SetRoutineHost(Component* host) { routineHost_ = host; }
    Component* RoutineHost() const { return routineHost_.TryGet(); }

private:
    Ref<Component> routineHost_;
    static Routine ServerTimeOnRoutine(int64_t timeOffset);
    static Routine EnableFakeAdsRoutine();

    std::function<void()> moveSceneAction;
    bool moveScene_ing = false;
    bool _gamestart = false;
    bool _enterCatTower = false;
    bool enableFakeAds = false;
    float _checkTime = 0;
    Ref<GameObject> set_SelectSave;
    RoutineHandle coServerTimeOn;
    RoutineHandle coEnableFakeAds;
};

} // namespace mb
