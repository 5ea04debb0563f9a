/*
 * Forwards leaderboard, stats, achievement and messaging calls to the Java SDK object. A request
 * with a result logs its arguments, then hands CallWithProxy the Java method name, the arguments
 * in Java's order and the callback interface that will carry the answer. ConvertingCallback ties
 * that interface to one DravellJavaConverter function, which runs when Java calls onResult. Calls
 * without a result go straight to the SDK object and report nothing back.
 */
#include "platform/android/DravellAndroidServices.h"

#include "platform/StatusName.h"
#include "platform/android/CallbackProxy.h"
#include "platform/android/DravellJavaConverter.h"

namespace mb::dravell {
namespace {

// These names go to java::Proxy as the interface to implement, so they have to match the Java side
// exactly. The three calls that fetch a page of entries share this one.
constexpr const char* EntriesInterface = "com.dravell.kesto.api.leaderboards.LeaderboardEntriesCallback";
constexpr const char* EntryInterface = "com.dravell.kesto.api.leaderboards.LeaderboardEntryCallback";
constexpr const char* InfoInterface = "com.dravell.kesto.api.leaderboards.LeaderboardInfoCallback";
// Both stats requests answer through this interface, so the callback type, not the interface,
// decides which result is built.
constexpr const char* StatsInterface = "com.dravell.kesto.api.stats.StatsCallback";
constexpr const char* AchievementsInterface = "com.dravell.kesto.api.achievements.GetAchievementsCallback";
constexpr const char* UnlockInterface = "com.dravell.kesto.api.achievements.UnlockAchievementCallback";

// A proxy whose one onResult answer goes through one conversion; no answer is ErrorUnknown.
template <class Result, Result (*Convert)(const java::Ref&)>
class ConvertingCallback : public CallbackProxy<Result> {
public:
    // Convert runs once here with null to build the failure record, before Java is called. A
    // conversion used with this template therefore has to test for null before it reads the
    // answer.
    explicit ConvertingCallback(const char* interfaceName)
        : CallbackProxy<Result>(
              interfaceName, "onResult",
              [](const std::vector<java::Value>& args) {
                  // A null answer takes the same path as the failure record, so a null answer and
                  // a conversion that throws give the caller equal results.
                  return Convert(java::AsObject(FirstArgument(args)));
              },
              Convert(nullptr)) {}
};

using DravellAndroidLeaderboardEntriesCallback =
    ConvertingCallback<LeaderboardEntriesResult, &DravellJavaConverter::ToLeaderboardEntriesResult>;
using DravellAndroidLeaderboardEntryCallback =
    ConvertingCallback<LeaderboardEntryResult, &DravellJavaConverter::ToLeaderboardEntryResult>;
using DravellAndroidLeaderboardInfoCallback =
    ConvertingCallback<LeaderboardInfoResult, &DravellJavaConverter::ToLeaderboardInfoResult>;
using DravellAndroidSubmitStatCallback =
    ConvertingCallback<SubmitStatResult, &DravellJavaConverter::ToSubmitStatResult>;
using DravellAndroidGetAggregatedStatCallback =
    ConvertingCallback<AggregatedStatResult, &DravellJavaConverter::ToAggregatedStatResult>;
using DravellAndroidGetAchievementsCallback =
    ConvertingCallback<AchievementsResult, &DravellJavaConverter::ToAchievementsResult>;
using DravellAndroidUnlockAchievementCallback =
    ConvertingCallback<UnlockAchievementResult, &DravellJavaConverter::ToUnlockAchievementResult>;

// For board "daily" and 10 entries the text after the signature is " leaderboardName daily
// maxEntries 10".
std::string EntriesLine(const char* signature, const std::string& name, int32_t count) {
    return std::string(signature) + " leaderboardName " + name + " maxEntries " + std::to_string(count);
}

} // namespace

Task<LeaderboardEntriesResult>
DravellAndroidLeaderboardsApi::GetTopEntries(const std::string& leaderboardName, int32_t count) {
    DvLog::Log(
        EntriesLine("Task<LeaderboardEntriesResult> GetTopEntries(string, int)", leaderboardName, count));
    // The braces are the Java arguments; what follows them goes to the callback's constructor.
    // Mixing the two up would send the interface name to Java as a value.
    return CallWithProxy<DravellAndroidLeaderboardEntriesCallback>(
        *dvgSdk, "getTopEntries", {leaderboardName, count}, EntriesInterface);
}

// Continues from a cursor, in the given direction. For board "daily", cursor "c" and 10 entries,
// Java receives "daily", "c", 10 and the direction's number. The C++ parameters stand in another
// order, so check both lists when changing either.
Task<LeaderboardEntriesResult>
DravellAndroidLeaderboardsApi::GetMoreEntries(const std::string& leaderboardName, int32_t maxEntries,
                                              const std::string& cursor, FetchDirection direction) {
    DvLog::Log(
        EntriesLine("Task<LeaderboardEntriesResult> GetMoreEntries(string, int, string, FetchDirection)",
                    leaderboardName, maxEntries) +
        " cursor " + cursor);
    // Java takes the cursor before the page size.
    return CallWithProxy<DravellAndroidLeaderboardEntriesCallback>(
        *dvgSdk, "getMoreEntries", {leaderboardName, cursor, maxEntries, int32_t(direction)},
        EntriesInterface);
}

// Takes no player id, since the SDK object decides who the current player is. The answer is a page
// of the same shape as the one from GetTopEntries and uses the same conversion.
Task<LeaderboardEntriesResult>
DravellAndroidLeaderboardsApi::GetEntriesAroundCurrentPlayer(const std::string& leaderboardName,
                                                             int32_t maxEntries) {
    DvLog::Log(EntriesLine("Task<LeaderboardEntriesResult> GetEntriesAroundCurrentPlayer(string, int)",
                           leaderboardName, maxEntries));
    return CallWithProxy<DravellAndroidLeaderboardEntriesCallback>(
        *dvgSdk, "getEntriesAroundCurrentPlayer", {leaderboardName, maxEntries}, EntriesInterface);
}

// Answers with a single entry instead of a page, hence its own interface and conversion.
Task<LeaderboardEntryResult>
DravellAndroidLeaderboardsApi::GetCurrentPlayerEntry(const std::string& leaderboardName) {
    DvLog::Log("Task<LeaderboardEntryResult> GetCurrentPlayerEntry(string) leaderboardName " +
               leaderboardName);
    return CallWithProxy<DravellAndroidLeaderboardEntryCallback>(*dvgSdk, "getCurrentPlayerEntry",
                                                                 {leaderboardName}, EntryInterface);
}

// The result carries the board's entry count and name, not its entries.
Task<LeaderboardInfoResult>
DravellAndroidLeaderboardsApi::GetLeaderboardInfo(const std::string& leaderboardName) {
    DvLog::Log("Task<LeaderboardInfoResult> GetLeaderboardInfo(string) leaderboardName " + leaderboardName);
    return CallWithProxy<DravellAndroidLeaderboardInfoCallback>(*dvgSdk, "getLeaderboardInfo",
                                                                {leaderboardName}, InfoInterface);
}

// Gives a task with the submitted value and, when the status is Ok, the new aggregate. Use it when
// the caller has to know the outcome.
Task<SubmitStatResult> DravellAndroidStatsApi::SubmitStatNow(const StatItem& statItem) {
    DvLog::Log("DravellAndroidStats SubmitStatNow: " + statItem.name() +
               ", value: " + std::to_string(statItem.value()));
    return CallWithProxy<DravellAndroidSubmitStatCallback>(
        *dvgSdk, "submitStatNow", {statItem.name(), statItem.value()}, StatsInterface);
}

// Passes the same name and value as SubmitStatNow but without a proxy, so the caller gets no
// status and no aggregate.
void DravellAndroidStatsApi::SubmitStat(const StatItem& statItem) {
    DvLog::Log("DravellAndroidStats SubmitStat: ");
    dvgSdk->Call("submitStat", {statItem.name(), statItem.value()});
}

// Reads the aggregate without submitting anything. The name is the only argument Java gets before
// the proxy.
Task<AggregatedStatResult> DravellAndroidStatsApi::GetAggregatedStat(const std::string& statName) {
    DvLog::Log("DravellAndroidStats GetAggregatedStat  statName: " + statName);
    return CallWithProxy<DravellAndroidGetAggregatedStatCallback>(*dvgSdk, "getAggregatedStat", {statName},
                                                                  StatsInterface);
}

// The task completes with a status and, if Java sends one, the achievement itself.
Task<UnlockAchievementResult>
DravellAndroidAchievementsApi::UnlockAchievement(const std::string& achievementName) {
    DvLog::Log(" DravellAndroidAchievements UnlockAchievement: " + achievementName);
    return CallWithProxy<DravellAndroidUnlockAchievementCallback>(*dvgSdk, "unlockAchievement",
                                                                  {achievementName}, UnlockInterface);
}

// Sends no arguments of its own, so the proxy is the first and only one Java sees.
Task<AchievementsResult> DravellAndroidAchievementsApi::GetAchievements() {
    DvLog::Log(" DravellAndroidAchievements GetAchievements ");
    return CallWithProxy<DravellAndroidGetAchievementsCallback>(*dvgSdk, "getAchievements", {},
                                                                AchievementsInterface);
}

// Returns nothing about whether the panel opened or when the player closes it.
void DravellAndroidAchievementsApi::ShowAchievementsPanel() {
    DvLog::Log(" DravellAndroidAchievements ShowAchievementsPanel: ");
    dvgSdk->Call("showAchievementsPanel", {});
}

// The log line records only that a token arrived; the token itself goes to Java alone.
void DravellAndroidMessagingApi::OnPushToken(const std::string& pushDeviceToken) {
    DvLog::Log("Android OnPushToken");
    dvgSdk->Call("onPushToken", {pushDeviceToken});
}

// Java gets the event type as a number, so the enumerator values are part of the contract with it.
// The log shows both name and number, but not the JSON, which is passed on as it came.
void DravellAndroidMessagingApi::OnMessagingEvent(MessagingEventType eventType,
                                                  const std::string& jsonString) {
    DvLog::Log("Android OnMessagingEvent: " + ToString(eventType) +
               " intVal=" + std::to_string(int32_t(eventType)));
    dvgSdk->Call("onMessagingEvent", {int32_t(eventType), jsonString});
}

// The flag tells Java whether the game has already handled the link; it is forwarded and changes
// nothing here.
void DravellAndroidMessagingApi::OnDeeplinkReceived(const std::string& deepLinkURL, bool processedByGame) {
    DvLog::Log("Android OnDeeplinkReceived:" + deepLinkURL +
               " processedByGame:" + TrueFalse(processedByGame));
    dvgSdk->Call("onDeeplinkReceived", {deepLinkURL, processedByGame});
}

} // namespace mb::dravell
