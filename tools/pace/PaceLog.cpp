/*
 * Notes when each milestone was first reached and judges it against its target. The calls that
 * report builds and expansions keep the first moment and ignore later ones, so the caller may
 * repeat them freely. Rows turns those moments into judged lines, and both Table and
 * AllTargetsHeld are built on it, so the printed verdicts and the overall result agree.
 */
#include "PaceLog.h"

#include "economy/WorkTypes.h"
#include "engine/core/Format.h"

#include <algorithm>
#include <cstdio>

namespace mb {
namespace {

constexpr double SecondsPerDay = 86400;
// These limits are in seconds of play, while those below are in days since the start, which also
// run while the game is closed.
constexpr double SecondPlaceSeconds = 60, FifthPlaceSeconds = 600, ExpansionSeconds = 1800;
constexpr double JuiceDays = 2, FryDays = 7, MostDryDays = 3, LastRegularEarliest = 45,
                 LastRegularLatest = 120;

std::string Fixed(double value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

} // namespace

// The count must include the new place and be reported at each build, as only exactly 2 and 5 are
// matched. Calls must come in time order, because LongestDryDays compares neighbours in newRows_.
void PaceLog::PlaceBuilt(int placeCount, int workIndex, bool regular, DateTime at, double playSeconds) {
    Moment moment{at, playSeconds};
    if (placeCount == 2 && !second_) second_ = moment;
    if (placeCount == 5 && !fifth_) fifth_ = moment;
    if (workIndex == WorkIndex::Juice && !juice_) juice_ = moment;
    if (workIndex == WorkIndex::Fry && !fry_) fry_ = moment;
    if (regular && !seenRows_[workIndex]) {
        seenRows_[workIndex] = true;
        newRows_.push_back(at);
    }
}

void PaceLog::Extended(DateTime at, double playSeconds) {
    if (!firstExpansion_) firstExpansion_ = Moment{at, playSeconds};
}

void PaceLog::AllRegularBuilt(DateTime at) {
    // No play time is kept, since this milestone is judged and shown by its day alone.
    if (!lastRegular_) lastRegular_ = Moment{at, 0};
}

double PaceLog::Days(DateTime at) const {
    // A fraction counted from zero: 36 hours after the start is 1.5.
    return (at - start_).TotalSeconds() / SecondsPerDay;
}

std::string PaceLog::When(const Moment& moment) const {
    double minutes = moment.playSeconds / 60;
    return Format("day {0}, after {1} min of play", Fixed(Days(moment.at), 2), Fixed(minutes, 1));
}

std::pair<double, double> PaceLog::LongestDryDays() const {
    std::pair<double, double> longest{0, 0};
    // Only gaps between two new rows count. Rows first built on days 1, 2, 5 and 6 give a wait of
    // 3 from day 2, and fewer than two rows give zeros. On a tie the earlier gap stays.
    for (size_t i = 1; i < newRows_.size(); ++i) {
        double wait = Days(newRows_[i]) - Days(newRows_[i - 1]);
        if (wait > longest.first) longest = {wait, Days(newRows_[i - 1])};
    }
    return longest;
}

std::vector<PaceLog::Row> PaceLog::Rows() const {
    // A milestone not reached yet fails its target, and one reached exactly on the limit holds.
    auto within = [](const std::optional<Moment>& m, double seconds) {
        return m && m->playSeconds <= seconds;
    };
    auto byDay = [&](const std::optional<Moment>& m, double days) { return m && Days(m->at) <= days; };
    std::vector<Row> rows;
    rows.push_back({"second place", "within 1 minute", second_, within(second_, SecondPlaceSeconds), ""});
    rows.push_back({"fifth place", "within 10 minutes", fifth_, within(fifth_, FifthPlaceSeconds), ""});
    rows.push_back({"first expansion", "within 30 minutes", firstExpansion_,
                    within(firstExpansion_, ExpansionSeconds), ""});
    rows.push_back({"juice", "by day 2", juice_, byDay(juice_, JuiceDays), ""});
    rows.push_back({"frying", "by day 7", fry_, byDay(fry_, FryDays), ""});
    auto [dry, from] = LongestDryDays();
    Row gap{"longest wait for a new place", "at most 3 days", std::nullopt, dry <= MostDryDays, ""};
    gap.note = Fixed(dry, 2) + " days, from day " + Fixed(from, 2);
    rows.push_back(gap);
    Row last{"last regular place", "between days 45 and 120", lastRegular_, false, ""};
    if (lastRegular_) {
        double day = Days(lastRegular_->at);
        // Both ends matter: finishing on day 30 misses the target just as day 130 does.
        last.held = day >= LastRegularEarliest && day <= LastRegularLatest;
        last.note = "day " + Fixed(day, 2);
    } else {
        // A key enters seenRows_ only when a regular row is built, so its size is the number of
        // different rows built.
        last.note = Format("{0} of {1} rows built", int(seenRows_.size()), regularRows_);
    }
    rows.push_back(last);
    return rows;
}

std::string PaceLog::Table(int days, double wallSeconds) const {
    std::string text = Format("Played {0} days in {1} s.\n\n", days, Fixed(wallSeconds, 1));
    text += "| Milestone | Target | Reached | Held |\n|---|---|---|---|\n";
    for (const Row& row : Rows()) {
        // A note takes the place of the moment, which is how the last two rows show their own
        // wording.
        std::string reached = !row.note.empty() ? row.note : row.moment ? When(*row.moment) : "not reached";
        text += Format("| {0} | {1} | {2} | {3} |\n", row.what, row.target, reached, row.held ? "yes" : "no");
    }
    return text;
}

bool PaceLog::AllTargetsHeld() const {
    std::vector<Row> rows = Rows();
    return std::all_of(rows.begin(), rows.end(), [](const Row& row) { return row.held; });
}

} // namespace mb
