/*
 * Names the stats statuses and builds the game's stats results from the serialized models, keeping
 * a part only when it is present and has a name that is not empty.
 */
#include "platform/StatsTypes.h"

#include "platform/StatusName.h"

namespace mb::dravell {

namespace models = SerializableStatModels;

// The table repeats the enum by hand, so a new member needs a line here or it shows as a bare
// number: 1003 gives "ErrorNetwork", while 1002, which stats do not use, gives "1002".
std::string ToString(StatsStatus status) {
    return StatusName(int32_t(status), {{0, "Ok"},
                                        {1000, "ErrorUnknown"},
                                        {1001, "ErrorStatValueNotFound"},
                                        {1003, "ErrorNetwork"},
                                        {1004, "ErrorPlatformNotInitialized"},
                                        {1005, "ErrorUserProfileNotSelected"},
                                        {1006, "ErrorInterruptedByProfileSwitch"},
                                        {1009, "ErrorInternal"},
                                        {1011, "ErrorTimedOut"},
                                        {1012, "ErrorUnavailable"},
                                        {2000, "ErrorUnknownStat"},
                                        {2001, "ErrorArchivedStat"}});
}

namespace {
// Checks in order that the part, its name and some text are there; callers dereference the name
// only after this returns true.
template <class Model>
bool Named(const std::optional<Model>& model) {
    return model && model->name && !model->name->empty();
}
} // namespace

// The status number is cast unchecked, so one without a member is kept and still shows as its
// number. The parts do not depend on it.
SubmitStatResult::SubmitStatResult(const models::SerializedSubmitStatResponse& model)
    : status(StatsStatus(model.status)) {
    if (Named(model.submittedStat))
        submittedStat.emplace(*model.submittedStat->name, model.submittedStat->value);
    if (Named(model.aggregatedStat))
        aggregatedStat.emplace(*model.aggregatedStat->name, model.aggregatedStat->value);
}

AggregatedStatResult::AggregatedStatResult(const models::SerializedAggregatedStatResult& model)
    : status(StatsStatus(model.status)) {
    if (Named(model.aggregatedStat))
        aggregatedStat.emplace(*model.aggregatedStat->name, model.aggregatedStat->value);
}

} // namespace mb::dravell
