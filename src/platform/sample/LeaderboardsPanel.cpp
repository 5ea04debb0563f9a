/*
 * Drives the sample's stat and leaderboard controls. Input callbacks copy text into plain members,
 * and the buttons build their requests from those members, not from the widgets. Each request
 * starts at once and a coroutine waits for its task, then writes the outcome to the one shared
 * table. Requests in flight are neither cancelled nor ordered, so the one that finishes last is
 * what the table shows. Pages and the single player entry are both drawn by DrawEntries, whose
 * cursor buttons feed the next paging request.
 */
#include "platform/sample/LeaderboardsPanel.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "platform/DvLog.h"
#include "platform/ServiceFacades.h"

#include <charconv>

namespace mb::dravell {
namespace {

const RegisterComponent<LeaderboardsPanel>
    registration("LeaderboardsPanel",
                 {{"onSubmitStatNameChanged", &LeaderboardsPanel::onSubmitStatNameChanged},
                  {"onSubmitStatValueChanged", &LeaderboardsPanel::onSubmitStatValueChanged},
                  {"onLeaderboardNameChanged", &LeaderboardsPanel::onLeaderboardNameChanged},
                  {"onLeaderboardValueChanged", &LeaderboardsPanel::onLeaderboardValueChanged},
                  {"onCursorChanged", &LeaderboardsPanel::onCursorChanged},
                  {"onSubmitStat", &LeaderboardsPanel::onSubmitStat},
                  {"onSubmitStatNow", &LeaderboardsPanel::onSubmitStatNow},
                  {"onGetAggregatedStat", &LeaderboardsPanel::onGetAggregatedStat},
                  {"getTopEntries", &LeaderboardsPanel::getTopEntries},
                  {"getMoreEntriesBeforeSubmit", &LeaderboardsPanel::getMoreEntriesBeforeSubmit},
                  {"getMoreEntriesAfterSubmit", &LeaderboardsPanel::getMoreEntriesAfterSubmit},
                  {"getPlayerSurroundingEntries", &LeaderboardsPanel::getPlayerSurroundingEntries},
                  {"getCurrentPlayerEntry", &LeaderboardsPanel::getCurrentPlayerEntry},
                  {"getInfo", &LeaderboardsPanel::getInfo},
                  {"exit", &LeaderboardsPanel::exit}});

// Accepts text only if the whole of it is a number in T's range. "12" gives 12; "12a" stops early
// and is refused, and so are empty text, a leading space or plus sign, and 3000000000 for a 32-bit
// T.
template <class T>
std::optional<T> WholeNumber(const std::string& text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

StatItem StatFrom(const std::string& name, const std::string& value) {
    auto number = WholeNumber<int64_t>(value);
    // Bad text throws here, while the argument is being built, so no stat is sent and no message
    // is shown.
    if (!number) throw std::invalid_argument("a stat value is a whole number: " + value);
    return StatItem(name, *number);
}

// Null both when no object has the name and when the object has no input field; callers skip the
// field in either case.
InputField* FieldNamed(const GameObject& panel, const char* name) {
    GameObject* object = panel.FindDeep(name);
    return object ? object->GetComponent<InputField>() : nullptr;
}

std::string PlayerName(const LeaderboardEntry& entry) {
    // The handle is optional; the player id stands in for a missing one.
    return entry.playerIdentity.handle.value_or(entry.playerIdentity.playerId);
}

} // namespace

void LeaderboardsPanel::Awake() {
    table_.Bind(gameObject(), "LeaderboardsPanelContent");
    using Handler = void (LeaderboardsPanel::*)(std::string);
    // Pairs each input object with the member function that stores its text. A field missing from
    // the scene is skipped and the others still work.
    const std::pair<const char*, Handler> fields[] = {
        {"submitStatNameInputField", &LeaderboardsPanel::onSubmitStatNameChanged},
        {"submitStatValueInputField", &LeaderboardsPanel::onSubmitStatValueChanged},
        {"GetEntriesName", &LeaderboardsPanel::onLeaderboardNameChanged},
        {"GetEntriesCount", &LeaderboardsPanel::onLeaderboardValueChanged},
        {"GetEntriesCursor", &LeaderboardsPanel::onCursorChanged}};
    // The callbacks hold a Ref, so text that changes after the panel is gone is ignored.
    Ref<LeaderboardsPanel> self = this;
    for (const auto& [name, handler] : fields)
        if (InputField* field = FieldNamed(gameObject(), name))
            field->onChange.Add([self, handler](const std::string& text) {
                if (LeaderboardsPanel* panel = self.TryGet()) (panel->*handler)(text);
            });
}

void LeaderboardsPanel::OnEnable() {
    // The defaults go in only the first time the panel is shown; after that, hiding and showing it
    // keeps what the user typed.
    if (filled_) return;
    filled_ = true;
    SetField("submitStatNameInputField", "SAMPLE_STAT");
    SetField("submitStatValueInputField", "10");
    SetField("GetEntriesName", "SAMPLE_LEADERBOARD");
    SetField("GetEntriesCount", "10");
    // The members are set directly as well, so the defaults are in place even where an input field
    // is missing and SetField does nothing.
    onSubmitStatNameChanged("SAMPLE_STAT");
    onSubmitStatValueChanged("10");
    onLeaderboardNameChanged("SAMPLE_LEADERBOARD");
    onLeaderboardValueChanged("10");
}

void LeaderboardsPanel::SetField(const char* field, const std::string& text) {
    if (InputField* input = FieldNamed(gameObject(), field)) input->SetValue(text);
}

// Returns -1 for text that is not a 32-bit whole number. Callers test for count >= 0, so a typed
// "-5", which does parse, is turned away too, while 0 goes through to the request.
int32_t LeaderboardsPanel::convertValue() const {
    if (auto count = WholeNumber<int32_t>(leaderboardValue)) return *count;
    DvLog::Log("Invalid leaderboard count value " + leaderboardValue);
    return -1;
}

void LeaderboardsPanel::onSubmitStat() {
    Stats::SubmitStat(StatFrom(submitStatName, submitStatValue));
    table_.ShowMessage("Stat fired and forgotten!");
}

void LeaderboardsPanel::onSubmitStatNow() {
    // The stat is read from the members and sent before the coroutine starts, so later edits to
    // the fields do not affect it.
    StartCoroutine(ShowSubmitted(Stats::SubmitStatNow(StatFrom(submitStatName, submitStatValue))));
}

void LeaderboardsPanel::onGetAggregatedStat() {
    // Uses the stat name from the submit fields; the value beside it plays no part.
    StartCoroutine(ShowAggregated(Stats::GetAggregatedStat(submitStatName)));
}

void LeaderboardsPanel::getTopEntries() {
    int32_t count = convertValue();
    if (count >= 0) StartCoroutine(ShowEntries(Leaderboards::GetTopEntries(leaderboardName, count)));
}

void LeaderboardsPanel::getPlayerSurroundingEntries() {
    int32_t count = convertValue();
    if (count >= 0)
        StartCoroutine(ShowEntries(Leaderboards::GetEntriesAroundCurrentPlayer(leaderboardName, count)));
}

// Shared by both paging directions. It pages from the stored cursor, which is either typed in or
// put there by a row's cursor button.
void LeaderboardsPanel::MoreEntries(FetchDirection direction) {
    int32_t count = convertValue();
    if (count >= 0)
        StartCoroutine(
            ShowEntries(Leaderboards::GetMoreEntries(leaderboardName, count, cursorValue, direction)));
}

void LeaderboardsPanel::getMoreEntriesBeforeSubmit() {
    MoreEntries(FetchDirection::Before);
}

void LeaderboardsPanel::getMoreEntriesAfterSubmit() {
    MoreEntries(FetchDirection::After);
}

void LeaderboardsPanel::getCurrentPlayerEntry() {
    StartCoroutine(ShowPlayerEntry(Leaderboards::GetCurrentPlayerEntry(leaderboardName)));
}

void LeaderboardsPanel::getInfo() {
    StartCoroutine(ShowInfo(Leaderboards::GetLeaderboardInfo(leaderboardName)));
}

void LeaderboardsPanel::exit() {
    gameObject().SetActive(false);
}

// Shows the status by name and number whatever it is, then adds each stat that came back. Both are
// optional, and a result without them leaves just the status line.
Routine LeaderboardsPanel::ShowSubmitted(Task<SubmitStatResult> task) {
    co_await WaitUntil{[task] { return task.IsCompleted(); }};
    const SubmitStatResult& result = task.Result();
    std::string text = "SubmitStatNow status: " + ToString(result.status) + "(" +
                       std::to_string(int32_t(result.status)) + ")";
    if (result.submittedStat)
        text += "\nsubmittedStat = (" + result.submittedStat->name() + ", " +
                std::to_string(result.submittedStat->value()) + ")";
    if (result.aggregatedStat)
        text += "\naggregatedStat = (" + result.aggregatedStat->name() + ", " +
                std::to_string(result.aggregatedStat->value()) + ")";
    table_.ShowMessage(text);
}

Routine LeaderboardsPanel::ShowAggregated(Task<AggregatedStatResult> task) {
    co_await WaitUntil{[task] { return task.IsCompleted(); }};
    const AggregatedStatResult& result = task.Result();
    std::string text = "GetAggregatedStat status: " + ToString(result.status);
    // The stat can be absent whatever the status, so its presence is tested rather than inferred.
    if (result.aggregatedStat)
        text += "\n(" + result.aggregatedStat->name() + ", " +
                std::to_string(result.aggregatedStat->value()) + ")";
    table_.ShowMessage(text);
}

// Shared by the top, surrounding and paging requests, which differ only in the call that made the
// task.
Routine LeaderboardsPanel::ShowEntries(Task<LeaderboardEntriesResult> task) {
    co_await WaitUntil{[task] { return task.IsCompleted(); }};
    DrawEntries(task.Result());
}

Routine LeaderboardsPanel::ShowPlayerEntry(Task<LeaderboardEntryResult> task) {
    co_await WaitUntil{[task] { return task.IsCompleted(); }};
    const LeaderboardEntryResult& result = task.Result();
    // An Ok status alone is not enough, because the entry is dereferenced below and may be absent.
    if (result.status != LeaderboardStatus::Ok || !result.entry) {
        table_.ShowMessage("Error result, status: " + ToString(result.status));
        co_return;
    }
    table_.Clear();
    // Wraps the entry in a page of one, so that DrawEntries lays it out like any other row.
    LeaderboardEntriesResult one{result.status, LeaderboardEntryPage{"", "", false, false, {*result.entry}}};
    DrawEntries(one);
}

Routine LeaderboardsPanel::ShowInfo(Task<LeaderboardInfoResult> task) {
    co_await WaitUntil{[task] { return task.IsCompleted(); }};
    const LeaderboardInfoResult& result = task.Result();
    // The info is optional like the entry above, so it is tested along with the status before its
    // count and name are read.
    if (result.status != LeaderboardStatus::Ok || !result.leaderboardInfo) {
        table_.ShowMessage("Error result, status: " + ToString(result.status));
        co_return;
    }
    table_.ShowMessage("Status: " + ToString(result.status) +
                       ", Count: " + std::to_string(result.leaderboardInfo->count) +
                       ", Name: " + result.leaderboardInfo->name);
}

void LeaderboardsPanel::DrawEntries(const LeaderboardEntriesResult& result) {
    // Cleared first, so rows from an earlier answer never remain beside a new page or message.
    table_.Clear();
    if (result.status != LeaderboardStatus::Ok) {
        table_.ShowMessage("Error result, status: " + ToString(result.status));
        return;
    }
    // An Ok answer without a page gets a message; a page with an empty list just leaves the table
    // cleared.
    if (!result.page) {
        table_.ShowMessage("No entries");
        return;
    }
    const auto& entries = result.page->leaderboardEntries;
    for (size_t i = 0; i < entries.size(); ++i) {
        const LeaderboardEntry& entry = entries[i];
        GameObject* row = table_.AddRow(int(i), {{"Name", PlayerName(entry)},
                                                 {"Rank", std::to_string(entry.rank)},
                                                 {"Pos", std::to_string(entry.position)},
                                                 {"Score", std::to_string(entry.score)}});
        // AddRow may give no row, and a row may have no cursor button; the loop then goes on with
        // the next entry.
        if (!row) continue;
        // Only the ends of a page offer a cursor to page on from; a single row offers its start.
        bool first = i == 0, last = i + 1 == entries.size();
        GameObject* cursorButton = row->FindDeep("CursorButton");
        if (!cursorButton) continue;
        // Of ten rows, row 0 offers the start cursor and row 9 the end cursor, while the buttons
        // of rows 1 to 8 are hidden.
        cursorButton->SetActive(first || last);
        std::string cursor = first ? result.page->startCursor : result.page->endCursor;
        ResultTable::SetText(*cursorButton, "Label", cursor);
        if (auto* button = cursorButton->GetComponent<Button>()) {
            Ref<LeaderboardsPanel> self = this;
            // The cursor is captured by value, because the click can come long after this result
            // is gone.
            button->onClick.Add([self, cursor] {
                if (LeaderboardsPanel* panel = self.TryGet()) {
                    // A click fetches nothing. It fills the field and stores the cursor, and the
                    // next paging request picks it up.
                    panel->SetField("GetEntriesCursor", cursor);
                    panel->onCursorChanged(cursor);
                }
            });
        }
    }
}

} // namespace mb::dravell
