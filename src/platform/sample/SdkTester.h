#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/SdkApi.h"

#include <functional>
#include <optional>
#include <string>

namespace mb {
class Button;
class Label;
} // namespace mb

namespace mb::dravell {

// The sample scene's test screen: one button per platform call, and a text that shows each answer.
// Slot calls block until their continuation has run on a platform thread; the continuation hands
// its text back to the main thread, which shows it at the next frame.
class SdkTester : public Component {
public:
    static constexpr const char* TEST_SLOT_ID = "highscores";
    static constexpr size_t TEST_RANDOM_PAYLOAD_LEN = 768000;
    // The score the save-and-read loop starts from, and how many steps it takes.
    static constexpr int64_t LoopStartScore = 10;
    static constexpr int LoopSteps = 20;

    void CallShowDravellUi();
    void CallHideDravellUi();
    void CallSetLocale();
    void CallSaveSlot();
    void CallReadSlot();
    void CallDeleteSlot();
    void CallGetSlotIds();
    void CallResolveConflict();
    void SaveReadLoopTest();
    void CallGetCurrentPlayer();
    void CallGetPlayerIdentities();
    void CallInGameEventsListener();
    void ShowAchievements();
    void ShowLeaderboard();
    void CheckSupportedFeatures();
    void raiseException();
    void SetEditorCurrentProfile();
    void GetSdkVersion();

    void ShowDebugText(const std::optional<std::string>& text);
    static GameObject* GetChildWithName(const GameObject& object, const std::string& name);

    // The loop's outcome as last shown, for whoever watches the scene.
    const std::string& DebugText() const { return debugText_; }

protected:
    void Awake() override;

private:
    using Dispatch = void (SdkTester::*)();

    // Waits for a platform task's continuation, then shows its text at the next frame.
    template <class Result>
    void ShowWhenDone(const Task<Result>& task, std::function<std::string(const Result&)> text,
                      std::function<void(SdkTester&)> then = {});
    bool SaveScore(int64_t score);
    std::optional<int64_t> ReadScore();
    void SetEventText(const std::string& text);

    Ref<GameObject> leaderboardsPanel;
    Ref<GameObject> achievementsPanel;
    Ref<Label> debugLabel_;
    Ref<Label> eventLabel_;
    std::string debugText_;
};

} // namespace mb::dravell
