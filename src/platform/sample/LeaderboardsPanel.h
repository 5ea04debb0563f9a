/*
 * Holds what was typed into a leaderboard panel as five plain strings, and declares the handlers
 * that act on them. The handlers take no arguments, so typed input reaches them through those
 * fields rather than through the call. Each Show routine takes the task of one kind of answer, and
 * table_ holds the rows or message on display.
 */
#pragma once
#include "engine/core/Component.h"
#include "platform/SdkApi.h"
#include "platform/sample/ResultTable.h"

namespace mb::dravell {

// The sample scene's boards and stats: submit a stat, read its aggregate, and page through a board.
class LeaderboardsPanel : public Component {
public:
    std::string submitStatName;
    std::string submitStatValue;
    std::string leaderboardName;
    std::string leaderboardValue;
    std::string cursorValue;

    // The text comes by value and is moved into its field just as typed. Nothing is parsed at this
    // point; turning text into a number is left to convertValue.
    void onSubmitStatNameChanged(std::string text) { submitStatName = std::move(text); }
    void onSubmitStatValueChanged(std::string text) { submitStatValue = std::move(text); }
    void onLeaderboardNameChanged(std::string text) { leaderboardName = std::move(text); }
    void onLeaderboardValueChanged(std::string text) { leaderboardValue = std::move(text); }
    void onCursorChanged(std::string text) { cursorValue = std::move(text); }

    void onSubmitStat();
    void onSubmitStatNow();
    void onGetAggregatedStat();
    void getTopEntries();
    void getMoreEntriesBeforeSubmit();
    void getMoreEntriesAfterSubmit();
    void getPlayerSurroundingEntries();
    void getCurrentPlayerEntry();
    void getInfo();
    void exit();

    // The page size, or -1 (logged) when the text is no whole number.
    int32_t convertValue() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // These routines take their task by value, so each has its own handle and does not lean on a
    // variable of the caller.
    Routine ShowSubmitted(Task<SubmitStatResult> task);
    Routine ShowAggregated(Task<AggregatedStatResult> task);
    Routine ShowEntries(Task<LeaderboardEntriesResult> task);
    Routine ShowPlayerEntry(Task<LeaderboardEntryResult> task);
    Routine ShowInfo(Task<LeaderboardInfoResult> task);
    void DrawEntries(const LeaderboardEntriesResult& result);
    void MoreEntries(FetchDirection direction);
    void SetField(const char* field, const std::string& text);

    ResultTable table_;
    bool filled_ = false;
};

} // namespace mb::dravell
