/*
 * Holds the stats values in two forms: models whose parts and names may be missing, as they arrive
 * from the platform, and the results the game sees. The results' explicit constructors lead from
 * the first form to the second and leave out parts without a name. A StatItem or AggregatedStat
 * cannot be changed by a setter once made.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace mb::dravell {

// Where a number is shared with StatusCode, the meaning is the same or narrower: 1001 is
// ErrorNotFound there and a missing stat value here. Unused numbers, such as 1002 for slots, are
// left as gaps. ToString has its own table to keep in step.
enum class StatsStatus : int32_t {
    Ok = 0,
    ErrorUnknown = 1000,
    ErrorStatValueNotFound = 1001,
    ErrorNetwork = 1003,
    ErrorPlatformNotInitialized = 1004,
    ErrorUserProfileNotSelected = 1005,
    ErrorInterruptedByProfileSwitch = 1006,
    ErrorInternal = 1009,
    ErrorTimedOut = 1011,
    ErrorUnavailable = 1012,
    ErrorUnknownStat = 2000,
    ErrorArchivedStat = 2001,
};
std::string ToString(StatsStatus status);

// A named value the game submits.
class StatItem {
public:
    // There is no default constructor, so an item always gets a name and a value, and the results
    // need an optional to express that there is none. An empty name is not refused here.
    StatItem(std::string name, int64_t value) : name_(std::move(name)), value_(value) {}
    const std::string& name() const { return name_; }
    int64_t value() const { return value_; }

private:
    std::string name_;
    int64_t value_;
};

// The platform's aggregate of the values submitted under a name.
class AggregatedStat {
public:
    AggregatedStat(std::string name, int64_t value) : name_(std::move(name)), value_(value) {}
    const std::string& name() const { return name_; }
    int64_t value() const { return value_; }

private:
    std::string name_;
    int64_t value_;
};

namespace SerializableStatModels {
struct SerializedStatItem {
    // Optional so that a missing name can be told from an empty one, although the conversion drops
    // the part in both cases.
    std::optional<std::string> name;
    int64_t value = 0;
};
struct SerializedAggregatedStat {
    std::optional<std::string> name;
    int64_t value = 0;
};
struct SerializedSubmitStatResponse {
    // Zero is Ok, so a model whose status was never filled in converts to a successful result.
    int32_t status = 0;
    std::optional<SerializedStatItem> submittedStat;
    std::optional<SerializedAggregatedStat> aggregatedStat;
};
struct SerializedAggregatedStatResult {
    int32_t status = 0;
    std::optional<SerializedAggregatedStat> aggregatedStat;
};
} // namespace SerializableStatModels

struct SubmitStatResult {
    StatsStatus status = StatsStatus::Ok;
    // Check this before use, whatever the status says: an Ok answer whose part came without a name
    // leaves it empty.
    std::optional<StatItem> submittedStat;
    std::optional<AggregatedStat> aggregatedStat;

    SubmitStatResult() = default;
    SubmitStatResult(StatsStatus s, std::optional<StatItem> submitted,
                     std::optional<AggregatedStat> aggregated)
        : status(s), submittedStat(std::move(submitted)), aggregatedStat(std::move(aggregated)) {}
    // A part is taken from the model only when it is there with a name.
    explicit SubmitStatResult(const SerializableStatModels::SerializedSubmitStatResponse& model);
};

struct AggregatedStatResult {
    StatsStatus status = StatsStatus::Ok;
    std::optional<AggregatedStat> aggregatedStat;

    AggregatedStatResult() = default;
    AggregatedStatResult(StatsStatus s, std::optional<AggregatedStat> aggregated)
        : status(s), aggregatedStat(std::move(aggregated)) {}
    // Follows the same rule as SubmitStatResult: the status is taken over as it is, the aggregate
    // only with a name.
    explicit AggregatedStatResult(const SerializableStatModels::SerializedAggregatedStatResult& model);
};

} // namespace mb::dravell
