/*
 * Runs platform calls from the buttons of a test screen and shows their answers as text. Awake
 * finds the labels and panels and connects the buttons. Most calls that return a task pass it to
 * ShowWhenDone, which builds the text on the platform's thread, queues it for the main thread and
 * holds the caller until that is done or 30 seconds have passed. SaveScore and ReadScore wait in
 * the same way, but log and return a value, which lets SaveReadLoopTest run them in strict turn.
 * The slot calls share one slot, so a save by one button changes what another reads.
 */
#include "platform/sample/SdkTester.h"

#include "engine/core/Clock.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/device/SystemInfo.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "platform/DravellCloudSave.h"
#include "platform/DravellSdk.h"
#include "platform/DvLog.h"
#include "platform/InGameEvent.h"
#include "platform/ResponseManager.h"
#include "platform/StatusName.h"
#include "platform/sample/SampleTexts.h"

#include <future>
#include <memory>

namespace mb::dravell {
namespace {

constexpr std::string_view PayloadAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
// How long the test screen waits for the platform before it gives up on an answer.
constexpr double AnswerTimeoutSeconds = 30;
const std::vector<std::string> SamplePlayerIds = {"K7QD2M9XWA4RT1BVZ8YHN3CLPE", "M2ZT8QWX5RKD1BNC7HV4YAL9EP",
                                                  "Q9WD3KT7XZ2MBN8RV5HCA1YLPE", "notfound"};

// Pairs the name of a child object with a handler. The member pointer carries no object, so Awake
// supplies the tester when it connects the button.
struct Binding {
    const char* button;
    void (SdkTester::*call)();
};

// A name must match an object below the tester's own; otherwise Awake leaves that entry
// unconnected and reports nothing.
constexpr Binding Bindings[] = {
    {"showDravellUi", &SdkTester::CallShowDravellUi},
    {"hideDravellUi", &SdkTester::CallHideDravellUi},
    {"setLocale", &SdkTester::CallSetLocale},
    {"saveSlot", &SdkTester::CallSaveSlot},
    {"readSlot", &SdkTester::CallReadSlot},
    {"deleteSlot", &SdkTester::CallDeleteSlot},
    {"getSlotIds", &SdkTester::CallGetSlotIds},
    {"resolveConflict", &SdkTester::CallResolveConflict},
    {"saveReadLoop", &SdkTester::SaveReadLoopTest},
    {"getCurrentPlayer", &SdkTester::CallGetCurrentPlayer},
    {"getPlayerIdentities", &SdkTester::CallGetPlayerIdentities},
    {"sendInGameEvents", &SdkTester::CallInGameEventsListener},
    {"showAchievements", &SdkTester::ShowAchievements},
    {"checkSupportedFeatures", &SdkTester::CheckSupportedFeatures},
    {"raiseException", &SdkTester::raiseException},
    {"setEditorCurrentProfile", &SdkTester::SetEditorCurrentProfile},
};

// Built during static initialisation for its effect alone. These two handlers are offered by name
// here and have no entry in Bindings.
const RegisterComponent<SdkTester> registration("SdkTester",
                                                {{"ShowLeaderboard", &SdkTester::ShowLeaderboard},
                                                 {"GetSdkVersion", &SdkTester::GetSdkVersion}});

// The local date and time.
std::string NowText() {
    // The device's offset is added to UTC: 22:30 with an offset of 120 minutes becomes 00:30 on
    // the next day.
    DateTime local = Clock::Current().UtcNow() + TimeSpan::FromMinutes(SystemInfo::UtcOffsetMinutes());
    return local.ToIso();
}

// The bytes are taken as characters one for one. Missing data reads "null", while data of length
// zero gives an empty text.
std::string TextOf(const std::optional<Bytes>& data) {
    return data ? std::string(data->begin(), data->end()) : "null";
}

// The two custom events' texts, laid out over lines as a hand would write them.
std::string LaidOut(std::initializer_list<std::string> members) {
    std::string text = "{";
    size_t i = 0;
    // The counter is raised before it is compared, so the last member gets no comma: with four
    // members it reaches 4 there, and 4 < 4 fails. The line breaks and indents become part of the
    // payload that is sent.
    for (const auto& member : members)
        text += "\r\n            " + member + (++i < members.size() ? "," : "");
    return text + "\r\n        }";
}

} // namespace

GameObject* SdkTester::GetChildWithName(const GameObject& object, const std::string& name) {
    return object.FindDeep(name);
}

void SdkTester::Awake() {
    DvLog::Log("SdkTester started on " + gameObject().GetName());
    GameObject& root = gameObject();
    if (GameObject* text = GetChildWithName(root, "debugText")) debugLabel_ = text->GetComponent<Label>();
    if (GameObject* text = GetChildWithName(root, "event")) eventLabel_ = text->GetComponent<Label>();
    leaderboardsPanel = GetChildWithName(root, "LeaderboardsPanel");
    achievementsPanel = GetChildWithName(root, "AchievementsPanel");
    // An object that is missing or has no Button is skipped, so a scene with only some of the
    // buttons still starts.
    for (const Binding& binding : Bindings) {
        GameObject* object = GetChildWithName(root, binding.button);
        Button* button = object ? object->GetComponent<Button>() : nullptr;
        if (button) button->onClick.Add(this, binding.call);
    }
}

void SdkTester::ShowDebugText(const std::optional<std::string>& text) {
    // No value leaves the shown text as it was, whereas an empty string replaces it.
    if (!text) return;
    // The text is stored before the label is looked up, so DebugText() works in a scene without
    // the label. It returns the shortened form, not the full text.
    debugText_ = SampleTexts::ForShow(*text);
    if (Label* label = debugLabel_.TryGet()) label->SetText(debugText_);
}

// Writes to the second label, uncut, and leaves what DebugText() returns unchanged.
void SdkTester::SetEventText(const std::string& text) {
    if (Label* label = eventLabel_.TryGet()) label->SetText(text);
}

// The text function runs on the platform's thread, so it should work from the result alone. The
// then function runs later through the response queue, once the text is shown, and may start
// another call. The task has to finish on a thread other than the caller's, since the caller is
// blocked here and the wait would otherwise last its full 30 seconds.
template <class Result>
void SdkTester::ShowWhenDone(const Task<Result>& task, std::function<std::string(const Result&)> text,
                             std::function<void(SdkTester&)> then) {
    // Shared with the continuation, because an answer can arrive after the timeout, when this
    // function has returned. A promise on the stack would be gone by then.
    auto ran = std::make_shared<std::promise<void>>();
    std::future<void> done = ran->get_future();
    // A Ref rather than a bare pointer, as the tester may be destroyed before the queued response
    // runs; TryGet then gives null and the response is dropped.
    Ref<SdkTester> self = this;
    task.ContinueWith([self, text, then, ran](const Result& result) {
        // On the platform's thread: no widget is touched here.
        std::string shown = text(result);
        Ref<SdkTester> target = self;
        ResponseManager::AddNewResponseFromAnyThread(ResponseDispatcher([target, shown, then] {
            SdkTester* tester = target.TryGet();
            if (!tester) return;
            tester->ShowDebugText(shown);
            if (then) then(*tester);
        }));
        // Set after the response is queued, so a caller that is released in time knows its text is
        // already waiting.
        ran->set_value();
    });
    // Only the wait is given up. The continuation stays attached, so a late answer still replaces
    // this message when it comes.
    if (done.wait_for(std::chrono::duration<double>(AnswerTimeoutSeconds)) != std::future_status::ready)
        ShowDebugText("no answer from the platform");
}

void SdkTester::CallShowDravellUi() {
    SetEventText("calling DravellSdk.ShowDravellAccessButton");
    DravellSdk::ShowDravellAccessButton();
}

void SdkTester::CallHideDravellUi() {
    ShowDebugText("calling DravellSdk.HideDravellAccessButton");
    DravellSdk::HideDravellAccessButton();
}

void SdkTester::CallSetLocale() {
    ShowDebugText("calling DravellSdk.SetLocale");
    DravellSdk::SetLocale({"en", "US", ""});
}

void SdkTester::CallSaveSlot() {
    ShowDebugText("calling DravellSdk.SaveSlot");
    std::string payload = "Hello world! Now " + NowText() + " - ";
    // Room for the 768000 random characters is made once, so the loop does not regrow the string.
    payload.reserve(payload.size() + TEST_RANDOM_PAYLOAD_LEN);
    // The drawn index must stay below 36, the length of the alphabet, so this relies on Range
    // leaving out its upper end.
    for (size_t i = 0; i < TEST_RANDOM_PAYLOAD_LEN; ++i)
        payload += PayloadAlphabet[size_t(Random::Range(0, int(PayloadAlphabet.size())))];
    auto task = DravellCloudSave::SaveSlot(TEST_SLOT_ID, SlotInfo(Bytes(payload.begin(), payload.end())));
    ShowWhenDone<SaveSlotResult>(
        task,
        [](const SaveSlotResult& r) {
            return "SaveSlot status: " + ToString(r.status) + " errorDecription: " + r.errorDescription;
        },
        [task](SdkTester& tester) {
            // The task has finished by now, so Result can be read without a wait. A conflict is
            // settled at once in favour of the local copy, and that call blocks this thread in its
            // turn.
            if (task.Result().status == CloudSaveStatus::SlotConflict) tester.CallResolveConflict();
        });
}

void SdkTester::CallReadSlot() {
    ShowDebugText("calling DravellSdk.ReadSlot");
    auto task = DravellCloudSave::ReadSlot(TEST_SLOT_ID);
    ShowWhenDone<ReadSlotResult>(task, [](const ReadSlotResult& r) {
        // Both the slot and its timestamp may be absent, and either case reads "null".
        std::string timestamp = r.slotInfo ? r.slotInfo->serverSyncTimestamp.value_or("null") : "null";
        std::string data = r.slotInfo ? TextOf(r.slotInfo->data) : "null";
        std::string text = "ReadSlot status: " + ToString(r.status) + " errorDesc: " + r.errorDescription +
                           " timestamp: " + timestamp + " data: " + data;
        // A conflict carries two versions, so the text is replaced by one that gives the
        // timestamps of both and no data.
        if (r.conflictResolution)
            text = "read status: " + ToString(r.status) + ", " +
                   r.conflictResolution->local.serverSyncTimestamp.value_or("null") +
                   ", remote.timestamp: " + r.conflictResolution->remote.serverSyncTimestamp.value_or("null");
        return text;
    });
}

void SdkTester::CallDeleteSlot() {
    ShowDebugText("calling DravellSdk.DeleteSlot");
    ShowWhenDone<DeleteSlotResult>(DravellCloudSave::DeleteSlot(TEST_SLOT_ID), [](const DeleteSlotResult& r) {
        return "DeleteSlot status: " + ToString(r.status) + " errorDesc: " + r.errorDescription;
    });
}

void SdkTester::CallGetSlotIds() {
    ShowDebugText("calling DravellSdk.GetSlotIds");
    ShowWhenDone<GetSlotIdsResult>(DravellCloudSave::GetSlotIds(), [](const GetSlotIdsResult& r) {
        std::string text = "GetSlotIds status: " + ToString(r.status);
        // The ids are read only after an Ok status; any other answer shows the status alone.
        if (r.status != CloudSaveStatus::Ok) return text;
        text += "[";
        for (const auto& id : r.slotIds)
            text += id + ", ";
        return text + "]";
    });
}

void SdkTester::CallResolveConflict() {
    ShowDebugText("calling DravellSdk.ResolveConflict");
    ShowWhenDone<ResolveConflictResult>(
        DravellCloudSave::ResolveConflict(TEST_SLOT_ID, CloudSaveResolution::KeepLocal),
        [](const ResolveConflictResult& r) { return "ResolveConflict status: " + ToString(r.status); });
}

// True means that an answer came within the time limit, whatever its status. Whether the score was
// really stored shows when the caller reads it back.
bool SdkTester::SaveScore(int64_t score) {
    DvLog::Log("calling DravellSdk.SaveSlot(highscores, " + std::to_string(score) + ")");
    Bytes bytes = SampleTexts::ScoreBytes(score);
    DvLog::Log("   bytes: " + SampleTexts::HexPairs(bytes));
    Task<SaveSlotResult> task = DravellCloudSave::SaveSlot(TEST_SLOT_ID, SlotInfo(bytes));
    auto logged = std::make_shared<std::promise<void>>();
    std::future<void> done = logged->get_future();
    // Captures the promise and not the tester, so an answer after the timeout touches nothing that
    // may be gone.
    task.ContinueWith([logged](const SaveSlotResult& r) {
        DvLog::Log("SaveSlot status: " + ToString(r.status));
        logged->set_value();
    });
    return done.wait_for(std::chrono::duration<double>(AnswerTimeoutSeconds)) == std::future_status::ready;
}

// Gives no score when the answer is late, when the slot has no data, or when the data is shorter
// than eight bytes. The caller sees these cases as one; the log tells the last two apart.
std::optional<int64_t> SdkTester::ReadScore() {
    DvLog::Log("calling DravellSdk.ReadSlot(highscores)");
    auto kept = std::make_shared<std::promise<std::optional<Bytes>>>();
    std::future<std::optional<Bytes>> done = kept->get_future();
    DravellCloudSave::ReadSlot(TEST_SLOT_ID).ContinueWith([kept](const ReadSlotResult& r) {
        DvLog::Log("ReadSlot status: " + ToString(r.status));
        // Copied out of the result, which is only lent to the continuation, so that the bytes can
        // be handed to the waiting thread.
        std::optional<Bytes> data = r.slotInfo ? r.slotInfo->data : std::nullopt;
        DvLog::Log("ReadSlot serverSyncTimestamp: " +
                   (r.slotInfo ? r.slotInfo->serverSyncTimestamp.value_or("null") : "null"));
        if (data) {
            DvLog::Log("ReadSlot data bytes: " + SampleTexts::HexPairs(*data));
            // Decoded here for the log only. The returned score is decoded again from the bytes
            // passed through the promise.
            auto score = SampleTexts::ScoreOf(data);
            DvLog::Log("ReadSlot data int  : " + (score ? std::to_string(*score) : "none"));
        } else {
            DvLog::Log("ReadSlot data bytes: null");
        }
        // Comes last because it moves the bytes away and releases the waiting thread; the log
        // lines above need them first.
        kept->set_value(std::move(data));
    });
    if (done.wait_for(std::chrono::duration<double>(AnswerTimeoutSeconds)) != std::future_status::ready)
        return std::nullopt;
    // A future gives up its value once, so get() is called a single time, after the wait has
    // reported it ready.
    return SampleTexts::ScoreOf(done.get());
}

// All 20 steps run within this one call, and each may wait up to 30 seconds for the save and as
// long again for the read. The slot is left holding the last score saved.
void SdkTester::SaveReadLoopTest() {
    ShowDebugText("start SaveReadLoopTest");
    int64_t previous = LoopStartScore;
    for (int i = 0; i < LoopSteps; ++i) {
        ShowDebugText("SaveReadLoopTest Loop " + std::to_string(i));
        // From 10 the scores run 20, 41, 84, 171 and end at 11534315, far inside the range of
        // int64_t. Each is larger than the one before, so a read that returns the previous save is
        // noticed.
        int64_t score = previous * 2 + i;
        std::optional<int64_t> read = SaveScore(score) ? ReadScore() : std::nullopt;
        // An empty optional differs from every number, so a timeout or unreadable data fails the
        // step just as a wrong score does.
        if (read != score) {
            ShowDebugText("SaveReadLoopTest result :fail\n Saved : " + std::to_string(score) +
                          "\n Read  : " + (read ? std::to_string(*read) : "none"));
            // Stops at the first failure, so the saved and read values stay on the screen instead
            // of being overwritten by the next step.
            return;
        }
        previous = score;
    }
    ShowDebugText("SaveReadLoopTest result :passed");
}

void SdkTester::CallGetCurrentPlayer() {
    DvLog::Log("calling GetCurrentPlayer");
    // The player is returned directly rather than as a task, so the text can be shown here without
    // ShowWhenDone.
    auto player = DravellPlayerIdentity::GetCurrentPlayer();
    std::string text =
        player ? "Current player: playerId=" + player->playerId + ", handle=" + player->handle.value_or("")
               : "Current player: null";
    DvLog::Log(text);
    ShowDebugText(text);
}

void SdkTester::CallGetPlayerIdentities() {
    DvLog::Log("calling GetPlayerIdentities " + Joined(SamplePlayerIds, ", "));
    ShowWhenDone<GetPlayerIdentitiesResult>(
        DravellPlayerIdentity::GetPlayerIdentities(SamplePlayerIds), [](const GetPlayerIdentitiesResult& r) {
            // A failed request ends here, before identities is looked at. This code runs on the
            // platform's thread and therefore logs and builds text, but touches no widget.
            if (r.status != RequestStatus::Ok) {
                DvLog::Log("Status: " + ToString(r.status));
                return "GetPlayerIdentities() returned status=" + ToString(r.status) +
                       (r.description.empty() ? "" : ", description=" + r.description);
            }
            if (!r.identities) {
                DvLog::Log("Bug! result.identities is null when status is Ok");
                return std::string("Unexpected! result.identities is null when status is Ok");
            }
            DvLog::Log("Got result.identities");
            std::string text = "GetPlayerIdentities() returned [ ";
            // Goes through the ids that were asked for, not through the answer, so the order is
            // fixed and an id the platform left out is still reported. Each id gets one line:
            // missing, an error status, the identity, or a note that an Ok entry had none.
            for (const auto& id : SamplePlayerIds) {
                auto it = r.identities->find(id);
                text += id + ": ";
                if (it == r.identities->end())
                    text += "missing from the answer";
                else if (it->second.status != PlayerIdentityStatus::Ok)
                    text += "error=" + ToString(it->second.status);
                else if (it->second.playerIdentity)
                    text += "playerId=" + it->second.playerIdentity->playerId +
                            ", handle=" + it->second.playerIdentity->handle.value_or("");
                else
                    text += "UNEXPECTED null playerIdentity";
                text += "\n";
            }
            return text + " ]";
        });
}

void SdkTester::CallInGameEventsListener() {
    ShowDebugText("sending mulitple inGameEvents (Start, FirstTimeUserExperienceStart, "
                  "FirstTimeUserExperienceStepComplete, ProgressCheckpointComplete, GameComplete, Custom)");
    // The JSON is logged before the event is sent, so the log names the event even if sending it
    // fails.
    auto send = [](const char* label, const InGameEvent& event) {
        DvLog::Log(std::string(label) + event.ToJson());
        DravellSdk::LogInGameEvent(event);
    };
    // The events follow the course of one play, from start through tutorial and checkpoint to
    // completion, and the custom ones come after. None of these calls is waited for.
    send("Sending game.inGame.NewGameStart - ", NewGameStart());
    send("Sending game.inGame.FTUEStart - ", FirstTimeUserExperienceStart());
    send("Sending game.inGame.FTUEStepComplete - ",
         FirstTimeUserExperienceStepComplete(1, "TestStep", "This is just a Test step."));
    send("Sending game.inGame.FTUEComplete - ", FirstTimeUserExperienceComplete());
    send("Sending game.inGame.ProgressCheckpointComplete - ",
         ProgressCheckpointComplete(1, "TestCheckpoint", "TEST", "A Test checkpoint"));
    send("Sending game.inGame.GameComplete - ", GameComplete());
    send("Sending game.inGame.Action - ",
         Custom("game.inGame.Action", LaidOut({R"("actionName":"dummy")", R"("actionReceiver":"no_one")",
                                               R"("actionOutcome":"success")", R"("count":1)"})));
    send("Sending inGame.Failure - ",
         Custom("inGame.Failure", LaidOut({R"("failureType":"puzzle")", R"("failureName":"puzzle_01")",
                                           R"("failureOutcome":"failed")"})));
    DvLog::Log("Sending badJsonEvent {{}");
    // Two opening braces and one closing one are not valid JSON, so this sends the platform a
    // malformed payload. It bypasses the helper above, and the log line spells the text out
    // instead of calling ToJson.
    DravellSdk::LogInGameEvent(Custom("badJsonEvent", "{{}"));
}

void SdkTester::ShowAchievements() {
    // Only switches the panel on; without a panel in the scene the press does nothing.
    if (GameObject* panel = achievementsPanel.TryGet()) panel->SetActive(true);
}

void SdkTester::ShowLeaderboard() {
    if (GameObject* panel = leaderboardsPanel.TryGet()) panel->SetActive(true);
}

void SdkTester::CheckSupportedFeatures() {
    // The desktop stand-in offers every feature the game asks for, so there is nothing to list.
    ShowDebugText("Every feature is available here.");
}

void SdkTester::raiseException() {
    // Shown before the throw, since nothing after it runs. The exception is not caught here and
    // passes to whatever invoked the handler.
    ShowDebugText("raiseException button clicked");
    throw std::runtime_error("SDK Tester raiseException " + NowText());
}

void SdkTester::SetEditorCurrentProfile() {
    // The button is still connected, so a press gives this answer and changes no profile.
    ShowDebugText("SetEditorCurrentProfile is not supported on this platform");
}

void SdkTester::GetSdkVersion() {
    ShowDebugText("SDK version is " + DravellSdk::GetSdkVersion());
}

} // namespace mb::dravell
