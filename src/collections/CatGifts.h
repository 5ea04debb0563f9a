#pragma once
#include <optional>
#include <vector>

namespace mb {

// What a cat's gift holds, and giving it. While a season event with cat gifts runs, a gift may be
// one of the event's rewards (the first gift of the event always is): each reward once, in the
// event's order for the first and at random after; in the catch-the-item event (6) it is the
// event's item instead. Otherwise, or when the event has nothing left, it is drawn from the gift
// table: a row takes part when a draw of 0..999 reaches its share, and one of those is picked; a
// limited row already owned never comes again. Every gift counts for the photo missions.
class CatGifts {
public:
    static constexpr int TableDraw = 1000;
    static constexpr int EventItemEvent = 6, GetRowEvent = 7;
    static constexpr const char* CatGiftAction = "catGift";
    static constexpr const char* GetAction = "get";

    struct Gift {
        int rewardType = 0;
        int rewardValue = 0;
        // Money shows a smaller icon; its amount is always written for table gifts.
        bool money = false;
        bool forceAmount = false;
    };

    // Decides the gift, gives it and counts it; none when nothing could be drawn.
    static std::optional<Gift> Open();

    // The table rows that take part for a draw d (0..999), in sheet order.
    static std::vector<int> TableCandidates(int d);
    // The limited gifts, of any season, that the player does not own yet.
    static int RemainLimitedCatGiftItemCount();

private:
    static std::optional<Gift> FromEvent();
    static std::optional<Gift> FromTable();
    static void CountMissions();
};

} // namespace mb
