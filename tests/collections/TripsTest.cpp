// A kitten's trips: items packed into the trip's code, the return time shortened by the ticket, a
// trip back with its photo, a cancelled trip refunding its items, and the album's one photo per
// kitten and place.
#include "EventsFixture.h"
#include "economy/WorkTypes.h"

#include <map>

using namespace mb;
using namespace mb::test;

namespace {

// The number in each name is the item's number inside a trip's code; the id is that number plus
// 3001.
constexpr int Ticket3 = 3004, Essential5 = 3006, Snack7 = 3008, Snack8 = 3009, Essential12 = 3013;
constexpr int KittenHouse = 402;

class TripsTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        const Entity_Work::Param* row = AssetManager::Instance().asset_work.list.Find(KittenHouse);
        house = dm().AddWorkData(*row, 1, 0, 0);
        // The house's state lies in two fields. A _currentValue of 0 means the kitten is at home;
        // otherwise a set _lastTargetTime means it is travelling, and an empty one that it can be
        // brought back.
        house->_lastTargetTime = DateTime{};
        dm().SaveWorkData();
        kitten = dm().AddKittyData(0, house->_id);
        dm().SaveKittyData();
        // Two of each, so that one packed item shows as 1 and a refund as 2 again.
        for (int item : {Ticket3, Essential5, Snack7, Snack8, Essential12})
            dm().AddTravelItem(item, 2);
    }
    // The house's cycle once the return time has passed.
    void ComeBack() {
        // Makes sure a trip is really under way, or emptying the time would prove nothing. A
        // failure leaves this helper only, not the test that called it.
        ASSERT_NE(house->_lastTargetTime, DateTime{});
        house->_lastTargetTime = DateTime{};
        dm().SaveWorkData();
    }
    // A pet counts as owned once its equipment record has a level, so setting it to 1 is enough.
    void OwnPets(std::initializer_list<int> pets) {
        for (int pet : pets)
            dm().GetEquipData(pet)->_level = 1;
        dm().SaveEquipData();
    }
    std::shared_ptr<WorkData> house;
    std::shared_ptr<UnitData> kitten;
};

TEST_F(TripsTest, ATripPacksItsItemsIntoItsCodeAndIsShortenedByTheTicket) {
    // Taken before the trip and compared for equality afterwards, which needs a clock that stands
    // still in between.
    DateTime now = UnbiasedTime::Instance().Now();
    EXPECT_TRUE(dm().GotoKittyTravel(*house, {Snack7, Essential12, Ticket3}));
    // The code is ticket * 1,000,000 + essential * 1,000 + snack: 3, 12 and 7 make 3,012,007. The
    // items are packed in another order, which makes no difference.
    EXPECT_EQ(house->_currentValue, 3'012'007) << "ticket, essential and snack digits";
    // A trip of 3600 seconds, cut by 600 for the ticket.
    EXPECT_EQ(house->_lastTargetTime, now.AddSeconds(3600 - 600));
    for (int item : {Snack7, Essential12, Ticket3})
        EXPECT_EQ(dm().GetTravelItem(item), 1) << item;
    EXPECT_EQ(dm().GetTravelItem(Snack8), 2);
    ExpectSlotMatchesMemory();

    // With true the call only answers whether the trip can be cancelled; with false it cancels,
    // and reads the items to give back from the code.
    EXPECT_TRUE(dm().CancelTravel(*house, true)) << "a running trip can be cancelled";
    EXPECT_EQ(house->_currentValue, 3'012'007) << "the question changes nothing";
    record.lines.clear();
    EXPECT_TRUE(dm().CancelTravel(*house, false));
    EXPECT_EQ(house->_currentValue, 0);
    for (int item : {Snack7, Essential12, Ticket3})
        EXPECT_EQ(dm().GetTravelItem(item), 2) << "refunded: " << item;
    EXPECT_TRUE(record.Has("trip button"));
    EXPECT_FALSE(dm().CancelTravel(*house, false)) << "nothing to cancel";
    ExpectSlotMatchesMemory();

    EXPECT_TRUE(dm().GotoKittyTravel(*house, {Essential5}));
    // Essential 5 alone gives 5 * 1,000, with 0 for the absent ticket and snack. One item of any
    // kind is enough for a trip.
    EXPECT_EQ(house->_currentValue, 5000);
}

TEST_F(TripsTest, TheButterflyGardenBringsTheThirdTicket) {
    const Entity_Work::Param* garden = AssetManager::Instance().asset_work.list.Find(WorkIndex::Butterfly);
    dm().AddWorkData(*garden, 1, 1, 0);
    // Tickets in sheet order: 3, 4 and 6; the third is the garden's.
    EXPECT_EQ(dm().GetTravelItem(3007), 1);
    EXPECT_EQ(dm().GetTravelItem(3005), 0);
    EXPECT_EQ(dm().GetTravelItem(Ticket3), 2);
    ExpectSlotMatchesMemory();
}

TEST_F(TripsTest, ARefusedTripUsesNothing) {
    // A trip needs at least one item, at most one of each kind, and a sheet row for every item.
    const struct {
        std::vector<int> items;
        const char* why;
    } refused[] = {
        {{}, "nothing packed"},
        {{Snack7, Snack8}, "two snacks"},
        {{Snack7, 3050}, "an item without a row"},
        {{Essential5, Essential12}, "two essentials"},
    };
    for (const auto& trip : refused) {
        // A refusal has to come before anything is used: in the bad pairs one item would be fine
        // alone, yet the bag still holds two of it.
        EXPECT_FALSE(dm().GotoKittyTravel(*house, trip.items)) << trip.why;
        EXPECT_EQ(house->_currentValue, 0) << trip.why;
        for (int item : {Essential5, Snack7, Snack8, Essential12})
            EXPECT_EQ(dm().GetTravelItem(item), 2) << trip.why;
    }
    EXPECT_EQ(dm().GetTravelItem(3050), 0);
    dm().AddTravelItem(3050, 4);
    EXPECT_EQ(game().specialItem.count(3050), 0u) << "no row, nothing stored";
}

TEST_F(TripsTest, ATripBackBringsAPhotoOfWhatTheKittenWore) {
    kitten->_equipSlot = {101, 201, 0, 0};
    dm().SaveKittyData();
    ASSERT_TRUE(dm().GotoKittyTravel(*house, {Snack7, Essential5}));
    EXPECT_EQ(dm().ReturnKittyFromTravel(*house), nullptr) << "still travelling";
    // Asking is allowed while the trip runs and leaves it running, so the return below still has a
    // trip to end.
    EXPECT_FALSE(dm().CancelTravel(*house, true) == false);
    ComeBack();
    EXPECT_FALSE(dm().CancelTravel(*house, true)) << "a trip that is over comes back instead";
    record.lines.clear();
    auto photo = dm().ReturnKittyFromTravel(*house);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(house->_currentValue, 0);
    EXPECT_EQ(house->_lastTargetTime, DateTime{});
    EXPECT_TRUE(record.Has("trip button"));
    EXPECT_EQ(photo->_kittyId, kitten->_index);
    EXPECT_EQ(photo->_equipSlot, (std::vector<int>{101, 201, 0, 0}));
    EXPECT_EQ(photo->_petIndex, 0) << "no pet owned";
    // The same object as the returned photo, so the return itself has put it into the album.
    EXPECT_EQ(dm().GetTravelPhotoData(kitten->_index, photo->_travelDestination), photo);
    EXPECT_EQ(dm().ReturnKittyFromTravel(*house), nullptr) << "at home";
    ExpectSlotMatchesMemory();

    // The kitten changes clothes after the trip. Had the photo shared the kitten's slots, it would
    // now read 102.
    kitten->_equipSlot = {102, 0, 0, 0};
    EXPECT_EQ(dm().GetTravelPhotoData(kitten->_index, photo->_travelDestination)->_equipSlot[0], 101)
        << "the photo keeps what was worn then";
}

TEST_F(TripsTest, PetsAndPlacesFollowTheSnackAndTheEssential) {
    // Two pets: 402 matches the type of Snack7 and 403 does not.
    OwnPets({402, 403});
    constexpr int Trips = 2000;
    int pets = 0, sameSnack = 0, ownPlace = 0;
    // A type never visited reads as 0 here, which falls outside the range checked below, so a
    // place that no trip reaches fails the test.
    std::map<int, int> otherPlaces;
    for (int i = 0; i < Trips; ++i) {
        ASSERT_TRUE(dm().GotoKittyTravel(*house, {Snack7, Essential5}));
        // Puts back what the trip used, or the bag would be empty after two rounds.
        dm().AddTravelItem(Snack7, 1);
        dm().AddTravelItem(Essential5, 1);
        ComeBack();
        auto photo = dm().ReturnKittyFromTravel(*house);
        ASSERT_NE(photo, nullptr);
        pets += photo->_petIndex != 0;
        sameSnack += photo->_petIndex == 402;
        int type =
            AssetManager::Instance().asset_TravelDestination.list.Find(photo->_travelDestination)->type;
        if (type == 2)
            ++ownPlace;
        else
            ++otherPlaces[type];
    }
    // A snack brings a pet 8 times in 10, one of its own snack type 6 times in 10.
    EXPECT_NEAR(pets / double(Trips), 0.8, 0.04);
    // Measured over all trips, not over those with a pet. With 0.8 bringing some pet and 0.6
    // bringing 402, the other 0.2 bring 403. The tolerances leave room for the chance spread of
    // 2000 trips, about 0.01.
    EXPECT_NEAR(sameSnack / double(Trips), 0.6, 0.04);
    // An essential of type 2 leads there 8 times in 10, elsewhere 1 in 20 each.
    EXPECT_NEAR(ownPlace / double(Trips), 0.8, 0.04);
    // Four other types at 0.05 each make up the 0.2 that the essential's own type leaves.
    for (int type : {0, 1, 3, 4})
        EXPECT_NEAR(otherPlaces[type] / double(Trips), 0.05, 0.025) << type;

    int plainPets = 0;
    for (int i = 0; i < Trips; ++i) {
        // The ticket alone: neither a snack to draw a pet nor an essential to choose the place,
        // while both pets are still owned.
        ASSERT_TRUE(dm().GotoKittyTravel(*house, {Ticket3}));
        dm().AddTravelItem(Ticket3, 1);
        ComeBack();
        auto photo = dm().ReturnKittyFromTravel(*house);
        ASSERT_NE(photo, nullptr);
        plainPets += photo->_petIndex != 0;
    }
    EXPECT_NEAR(plainPets / double(Trips), 0.1, 0.03) << "without a snack a pet comes 1 time in 10";
}

TEST_F(TripsTest, TheAlbumKeepsOnePhotoPerKittenAndPlace) {
    auto first = dm().AddTravelPhotoData(kitten.get(), 30, 402);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->_posIndex, 3) << "the place's only picture";
    // The pet stands 5 to 7 steps to either side of the middle, so the size is checked without the
    // sign.
    EXPECT_GE(std::abs(first->_petPos), 5);
    EXPECT_LT(std::abs(first->_petPos), 8);
    EXPECT_EQ(game().achieveData[defAchieveIndex::Travel_DestCount][1], 1);
    ExpectSlotMatchesMemory();

    kitten->_equipSlot = {102, 0, 0, 0};
    dm().SaveKittyData();
    // The kitten already has a photo from place 30. The new one is returned with a number of its
    // own, but the album keeps the old one until the forced call replaces it.
    auto second = dm().AddTravelPhotoData(kitten.get(), 30, 403);
    EXPECT_NE(second->_index, first->_index) << "an older photo of the pair: the screen asks";
    EXPECT_EQ(game().ltPhotoData.size(), 1u) << "not stored by itself";
    dm().AddTravelPhotoData_Force(second);
    ASSERT_EQ(game().ltPhotoData.size(), 1u);
    const TravelPhotoData& stored = *game().ltPhotoData[0];
    // Replacing changes the picture and not the entry: pet 403 and clothes 102 stand under the
    // first photo's number.
    EXPECT_EQ(stored._index, first->_index) << "the old photo's number stays";
    EXPECT_EQ(stored._petIndex, 403);
    EXPECT_EQ(stored._equipSlot[0], 102);
    ExpectSlotMatchesMemory();

    auto left = dm().AddTravelPhotoData(kitten.get(), 20, 0);
    EXPECT_LE(left->_petPos, -30) << "picture 1 puts the pet on the left";
    EXPECT_GT(left->_petPos, -40);
    EXPECT_EQ(dm().AddTravelPhotoData(kitten.get(), 99, 0), nullptr) << "no such place";
    EXPECT_EQ(dm().AddTravelPhotoData(nullptr, 30, 0), nullptr);
    // Counts places, not photos: 30 and 20 make 2. The second photo of place 30 and the two
    // refused calls add nothing.
    EXPECT_EQ(game().achieveData[defAchieveIndex::Travel_DestCount][1], 2);
}

} // namespace
