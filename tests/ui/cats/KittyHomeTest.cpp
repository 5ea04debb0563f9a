// The kitten home's sums: a trip's packed code read back per kind, the countdown's seconds that hold
// even against the empty date, the album's order of destinations, and the cat lodge's rows.
#include "cats/CatsFixture.h"
#include "foundation/AssetManager.h"
#include "state/DataManager.h"
#include "ui/cats/UI_KittyHome.h"
#include "ui/cats/UI_UnitStorage.h"

#include <limits>

namespace mb {
namespace {

using KittyHomeTest = CatsFixture;

TEST_F(KittyHomeTest, ATripsCodeReadsBackAsItsSnackEssentialAndTicket) {
    using Items = std::array<int, UI_KittyHome::Kinds>;
    EXPECT_EQ(UI_KittyHome::DecodeTrip(7), (Items{7, 0, 0}));
    EXPECT_EQ(UI_KittyHome::DecodeTrip(3012007), (Items{7, 12, 3}));
    EXPECT_EQ(UI_KittyHome::DecodeTrip(12000), (Items{0, 12, 0}));
}

// The empty date lies far in the past: its seconds do not fit an int, and must read as negative,
// never wrap round to a large positive count.
TEST_F(KittyHomeTest, SecondsToTheEmptyDateStayNegative) {
    const DateTime now = DateTime::FromParts(2027, 1, 31, 12);
    EXPECT_EQ(UI_KittyHome::SecondsUntil(now, now.AddSeconds(5400)), 5400);
    EXPECT_EQ(UI_KittyHome::SecondsUntil(now, DateTime{}), std::numeric_limits<int>::min());
    EXPECT_LT(UI_KittyHome::SecondsUntil(now, now.AddSeconds(-1)), 0);
}

TEST_F(KittyHomeTest, DestinationsWithAPhotoComeFirstEachByIndex) {
    constexpr int Kitten = 5000;
    const auto& all = AssetManager::Instance().asset_TravelDestination.list.Rows();
    ASSERT_GE(all.size(), 3u);
    std::vector<const Entity_TravelDestination::Param*> list(all.rbegin(), all.rend());
    auto photo = std::make_shared<TravelPhotoData>();
    photo->_kittyId = Kitten;
    photo->_travelDestination = all[2]->index;
    DataManager::Instance().mGameData.ltPhotoData.push_back(photo);
    UI_KittyHome::SortForKitten(list, Kitten);
    EXPECT_EQ(list.front(), all[2]);
    EXPECT_EQ(list[1], all[0]);
    EXPECT_EQ(list[2], all[1]);
}

TEST_F(KittyHomeTest, TheLodgeListsItsCatsAnAddSlotAndALockedSlotWithinItsRoom) {
    struct Case {
        int stored, capacity, rows;
    };
    const Case cases[] = {{0, 10, 2}, {8, 10, 10}, {9, 10, 10}, {10, 10, 10}, {12, 10, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(UI_UnitStorage::RowCount(c.stored, c.capacity), c.rows) << c.stored << " of " << c.capacity;
}

} // namespace
} // namespace mb
