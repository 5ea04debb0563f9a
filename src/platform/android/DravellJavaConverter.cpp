/*
 * Converts the SDK's Java answer objects into the C++ result records. Each converter first handles
 * a null answer, which the callback proxies also rely on to build their failure records, then
 * reads the status and the remaining fields by name. Leaderboard answers first fill a plain model
 * that LeaderboardRecords::From turns into the result; the others build the result directly.
 * Payload that belongs to success is mostly left out for other statuses, so callers have to test
 * the optionals.
 */
#include "platform/android/DravellJavaConverter.h"

#include "platform/DvLog.h"
#include "platform/StatusName.h"

#include <stdexcept>

namespace mb::dravell {
namespace {

namespace models = SerializableLeaderboardsModels;
using java::AsBool;
using java::AsInt;
using java::AsLong;
using java::AsObject;
using java::AsString;

// Used for record values as well as log text, so after it an absent string and an empty one can't
// be told apart.
std::string Shown(const std::optional<std::string>& text) {
    return text.value_or("");
}

} // namespace

SdkApi::CrashReporterConfig DravellJavaConverter::ToCrashReporterConfig(const java::Ref& answer) {
    // Without settings from the platform there is no project to report to.
    if (!answer) return {};
    // Unlike the other answers here, this object is read through getter methods, not fields.
    return {Shown(AsString(answer->Call("getProjectId", {}))), Shown(AsString(answer->Call("getGuid", {})))};
}

// Three outcomes differ: a null answer is ErrorUnknown, an answer without a list keeps its own
// status with identities absent, and an empty list gives an empty map.
GetPlayerIdentitiesResult DravellJavaConverter::ToGetPlayerIdentitiesResult(const java::Ref& answer) {
    if (!answer) return {RequestStatus::ErrorUnknown, "", std::nullopt};
    auto status = RequestStatus(AsInt(answer->Get("status")));
    std::string description = Shown(AsString(answer->Get("description")));
    DvLog::Log("status=" + ToString(status) + ", description=" + description);
    GetPlayerIdentitiesResult result(status, description, std::nullopt);
    java::Value list = answer->Get("playerIdentities");
    if (!AsObject(list)) return result;
    std::map<std::string, PlayerIdentityResult> identities;
    std::vector<java::Value> items = java::ListItems(list);
    for (size_t i = 0; i < items.size(); ++i) {
        java::Ref item = AsObject(items[i]);
        // One null item fails the whole request: the exception reaches the proxy, which answers
        // with its failure record instead of a partial map.
        if (!item) throw std::invalid_argument("an identity item is null");
        auto itemStatus = PlayerIdentityStatus(AsInt(item->Get("status")));
        std::string playerId = Shown(AsString(item->Get("playerId")));
        std::optional<std::string> handle = AsString(item->Get("handle"));
        DvLog::Log("[" + std::to_string(i) + "] status=" + ToString(itemStatus) + " ,playerId=" + playerId +
                   ", handle=" + Shown(handle));
        // Has to run before the assignment below, which would silently replace the first entry for
        // that player. Two items without an id also collide here, since both become an empty
        // string.
        if (identities.contains(playerId))
            throw std::invalid_argument("player " + playerId + " is named twice");
        // The player stays in the map even when the lookup failed, with the item's status and no
        // identity, so callers can see which id went wrong.
        identities[playerId] = itemStatus == PlayerIdentityStatus::Ok
                                   ? PlayerIdentityResult(itemStatus, PlayerIdentity(playerId, handle))
                                   : PlayerIdentityResult(itemStatus, std::nullopt);
    }
    result.identities = std::move(identities);
    return result;
}

// A null answer gives a default entry. The two callers in this file pass an object they have
// already checked.
models::LeaderboardEntry DravellJavaConverter::ToLeaderboardEntry(const java::Ref& answer) {
    models::LeaderboardEntry entry;
    if (!answer) return entry;
    entry.position = AsInt(answer->Get("position"));
    entry.rank = AsInt(answer->Get("rank"));
    entry.score = AsLong(answer->Get("score"));
    entry.playerIdentity =
        models::LeaderboardPlayerIdentity{AsString(answer->Get("playerId")), AsString(answer->Get("handle"))};
    DvLog::Log("rank= " + std::to_string(entry.rank) + ",(" + std::to_string(entry.position) + "), score:" +
               std::to_string(entry.score) + ", playerId=" + Shown(entry.playerIdentity->playerId) +
               ", handle=" + Shown(entry.playerIdentity->handle));
    return entry;
}

// The page is read only for status 0; for another status the model goes on without one.
LeaderboardEntriesResult DravellJavaConverter::ToLeaderboardEntriesResult(const java::Ref& answer) {
    if (!answer) return {LeaderboardStatus::ErrorUnknown, std::nullopt};
    models::LeaderboardEntriesResult model;
    model.status = AsInt(answer->Get("status"));
    DvLog::Log("ToLeaderboardEntriesResult status: " + ToString(LeaderboardStatus(model.status)));
    if (model.status != 0) return LeaderboardRecords::From(model);
    models::LeaderboardEntryPage page;
    page.startCursor = AsString(answer->Get("startCursor"));
    page.endCursor = AsString(answer->Get("endCursor"));
    page.hasMoreAfterEnd = AsBool(answer->Get("hasMoreAfterEnd"));
    page.hasMoreBeforeStart = AsBool(answer->Get("hasMoreBeforeStart"));
    // Creates the list up front, so a successful answer without entries carries an empty list and
    // not an absent one.
    page.leaderboardEntries.emplace();
    java::Ref list = AsObject(answer->Get("entries"));
    int32_t size = list ? AsInt(list->Call("size", {})) : 0;
    for (int32_t i = 0; i < size; ++i) {
        DvLog::Log("[" + std::to_string(i) + "]");
        // Null items are skipped, so the result can be shorter than Java's list: of three items
        // with the second null, two entries remain, logged under [0] and [2].
        if (java::Ref item = AsObject(list->Call("get", {i})))
            page.leaderboardEntries->push_back(ToLeaderboardEntry(item));
    }
    model.page = std::move(page);
    return LeaderboardRecords::From(model);
}

LeaderboardEntryResult DravellJavaConverter::ToLeaderboardEntryResult(const java::Ref& answer) {
    if (!answer) return {LeaderboardStatus::ErrorUnknown, std::nullopt};
    models::LeaderboardEntryResult model;
    model.status = AsInt(answer->Get("status"));
    // The entry's fields sit on the answer itself.
    if (model.status == 0) model.entry = ToLeaderboardEntry(answer);
    return LeaderboardRecords::From(model);
}

// Count and name are read only on status 0; otherwise the record carries the status alone.
LeaderboardInfoResult DravellJavaConverter::ToLeaderboardInfoResult(const java::Ref& answer) {
    if (!answer) return {LeaderboardStatus::ErrorUnknown, std::nullopt};
    models::LeaderboardInfoResult model;
    model.status = AsInt(answer->Get("status"));
    if (model.status == 0) {
        model.leaderboardInfo =
            models::LeaderboardInfo{AsInt(answer->Get("count")), AsString(answer->Get("name"))};
        DvLog::Log("count= " + std::to_string(model.leaderboardInfo->count) +
                   ", name:" + Shown(model.leaderboardInfo->name));
    }
    return LeaderboardRecords::From(model);
}

// The submitted stat is returned for any status, so a caller can tell which submission failed. The
// aggregate is set only for Ok: with 5 submitted onto an aggregate of 20 the result might hold 5
// and 25, but after an error just the 5.
SubmitStatResult DravellJavaConverter::ToSubmitStatResult(const java::Ref& answer) {
    if (!answer) return {StatsStatus::ErrorUnknown, std::nullopt, std::nullopt};
    auto status = StatsStatus(AsInt(answer->Get("status")));
    std::string name = Shown(AsString(answer->Get("statName")));
    int64_t submitted = AsLong(answer->Get("submittedStatValue"));
    int64_t aggregated = AsLong(answer->Get("aggregatedStatValue"));
    DvLog::Log(" ToSubmitStatResult:  name:" + name + ", submittedValue:" + std::to_string(submitted) +
               ", aggregatedValue:" + std::to_string(aggregated));
    SubmitStatResult result(status, StatItem(name, submitted), std::nullopt);
    if (status == StatsStatus::Ok) result.aggregatedStat.emplace(name, aggregated);
    return result;
}

// The value is read and logged whatever the status, but reaches the result only for Ok; a logged
// number is no proof that the caller got one.
AggregatedStatResult DravellJavaConverter::ToAggregatedStatResult(const java::Ref& answer) {
    if (!answer) return {StatsStatus::ErrorUnknown, std::nullopt};
    auto status = StatsStatus(AsInt(answer->Get("status")));
    std::string name = Shown(AsString(answer->Get("statName")));
    int64_t value = AsLong(answer->Get("aggregatedStatValue"));
    DvLog::Log(" ToAggregatedStatResult: status:" + ToString(status) + "name:" + name +
               ", aggregatedValue:" + std::to_string(value));
    AggregatedStatResult result(status, std::nullopt);
    if (status == StatsStatus::Ok) result.aggregatedStat.emplace(name, value);
    return result;
}

std::optional<Achievement> DravellJavaConverter::ToAchievementEntry(const java::Ref& answer) {
    if (!answer) return std::nullopt;
    Achievement achievement{Shown(AsString(answer->Get("name"))), AsBool(answer->Get("isLocked"))};
    DvLog::Log("ToAchievementEntry name: " + achievement.name +
               ", isLocked: " + TrueFalse(achievement.isLocked));
    return achievement;
}

// A status other than Ok returns with no list at all, while Ok without a Java list gives an empty
// one. Callers can thus tell a failed request from a player with no achievements.
AchievementsResult DravellJavaConverter::ToAchievementsResult(const java::Ref& answer) {
    if (!answer) return {AchievementStatus::ErrorUnknown, std::nullopt};
    auto status = AchievementStatus(AsInt(answer->Get("status")));
    DvLog::Log("ToAchievementsResult status: " + ToString(status));
    if (status != AchievementStatus::Ok) return {status, std::nullopt};
    std::vector<Achievement> achievements;
    java::Ref list = AsObject(answer->Get("achievements"));
    int32_t size = list ? AsInt(list->Call("size", {})) : 0;
    std::string names;
    for (int32_t i = 0; i < size; ++i) {
        DvLog::Log("[" + std::to_string(i) + "]");
        // A null item comes back as nullopt and is left out of both the result and the logged
        // names.
        if (auto achievement = ToAchievementEntry(AsObject(list->Call("get", {i})))) {
            names += (names.empty() ? "" : ", ") + achievement->name;
            achievements.push_back(*achievement);
        }
    }
    DvLog::Log("ToAchievementsResult achievements: [" + names + "]");
    return {status, std::move(achievements)};
}

// The achievement is passed on whatever the status is, and stays absent only when Java sends null
// for it.
UnlockAchievementResult DravellJavaConverter::ToUnlockAchievementResult(const java::Ref& answer) {
    if (!answer) return {AchievementStatus::ErrorUnknown, std::nullopt};
    auto status = AchievementStatus(AsInt(answer->Get("status")));
    return {status, ToAchievementEntry(AsObject(answer->Get("achievement")))};
}

} // namespace mb::dravell
