/*
 * Turns a season's schedule row into a fixed target time and keeps a label showing the time left.
 * ToSeasonEnd and ToMidnight show the label, work out the target once and then wait on Run, which
 * rewrites the text each second through MinutesLeft until the label is gone.
 */
#include "ui/events/SeasonCountdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/widgets/Label.h"
#include "foundation/GameExtensions.h"
#include "foundation/TimeTexts.h"
#include "foundation/UnbiasedTime.h"

#include <algorithm>

namespace mb::SeasonCountdown {
namespace {

Routine Run(Ref<Label> label, DateTime target) {
    while (Label* shown = label.TryGet()) {
        shown->SetText(MinutesLeft(target));
        co_await WaitSeconds{1};
    }
}

void ShowLabel(const Ref<Label>& label) {
    if (Label* shown = label.TryGet()) shown->gameObject().SetActive(true);
}

} // namespace

// Example: on a Monday with the last day on Wednesday, two days are added to Tuesday's midnight,
// giving the midnight that begins Thursday.
DateTime SeasonEnd(const Entity_SeasonTime::Param& row) {
    const DateTime tomorrow = GameExtensions::GetTomorrowTime();
    const TimeSpan toLastDay = row.EndDay() - UnbiasedTime::Instance().Now().Date();
    // Whole days, cut toward zero; a last day already gone counts as today.
    const int days = std::max(0, math::ToInt(toLastDay.TotalDays()));
    return tomorrow.AddDays(days);
}

std::string MinutesLeft(DateTime target) {
    // The fraction is dropped: 90 seconds left gives 1, and less than a minute on either side of
    // the target gives 0.
    const double minutes = (target - UnbiasedTime::Instance().Now()).TotalMinutes();
    return TimeTexts::Instance().GetTimeStringMinute2(math::ToInt(minutes));
}

Routine ToSeasonEnd(Ref<Label> label, const Entity_SeasonTime::Param* row) {
    if (!row) co_return;
    ShowLabel(label);
    co_await Run(label, SeasonEnd(*row));
}

Routine ToMidnight(Ref<Label> label) {
    ShowLabel(label);
    co_await Run(label, GameExtensions::GetTomorrowTime());
}

} // namespace mb::SeasonCountdown
