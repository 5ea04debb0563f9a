#pragma once
#include "engine/core/DateTime.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mb {

// When the things a player waits for first happened, counted from the first start, and the table
// that sets them beside their targets.
class PaceLog {
public:
    explicit PaceLog(DateTime start) : start_(start) {}

    void PlaceBuilt(int placeCount, int workIndex, bool regular, DateTime at, double playSeconds);
    void Extended(DateTime at, double playSeconds);
    // Every regular row has been built once.
    void AllRegularBuilt(DateTime at);
    void NoteRegularRows(int count) { regularRows_ = count; }

    // The milestone table in Markdown, and whether every target held.
    std::string Table(int days, double wallSeconds) const;
    bool AllTargetsHeld() const;

private:
    struct Moment {
        DateTime at;
        double playSeconds = 0;
    };
    struct Row {
        std::string what, target;
        std::optional<Moment> moment;
        bool held = false;
        std::string note;
    };
    std::vector<Row> Rows() const;
    double Days(DateTime at) const;
    std::string When(const Moment& moment) const;
    // The longest wait between two regular rows built for the first time, and the day it began.
    std::pair<double, double> LongestDryDays() const;

    DateTime start_;
    std::optional<Moment> second_, fifth_, firstExpansion_, juice_, fry_, lastRegular_;
    std::vector<DateTime> newRows_;
    std::map<int, bool> seenRows_;
    int regularRows_ = 0;
};

} // namespace mb
