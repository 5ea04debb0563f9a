// Skins owned from the start and added once, the furniture stock and its slots, lamps, themes and
// the tracks of the music rotation.
#include "CollectionsFixture.h"

using namespace mb;
using namespace mb::test;

namespace {

class Decor : public CollectionsTest {};

const Entity_Furniture::Param* Piece(int index) {
    return AssetManager::Instance().asset_furniture.list.Find(index);
}

TEST_F(Decor, SkinsOwnedFromTheStartAndAddedOnce) {
    // With nothing added yet, this call puts skin 0 into both owned lists, which is why the later
    // checks start from 0 and not from an empty list.
    dm().ValidOwnSkin();
    EXPECT_EQ(game().ownWorkSkins, (std::vector<int>{0}));
    EXPECT_EQ(game().ownBalloonSkins, (std::vector<int>{0}));
    ExpectSlotMatchesMemory();
    dm().AddWorkSkinsData(1);
    dm().AddWorkSkinsData(1);
    EXPECT_EQ(game().ownWorkSkins, (std::vector<int>{0, 1}));

    dm().AddBalloonSkinsData(1);
    dm().SetEquipBalloonSkin(1);
    EXPECT_EQ(dm().GetEquipBalloonSkin(), 1);
    dm().RemoveBalloonSkinsData(1);
    EXPECT_EQ(dm().GetEquipBalloonSkin(), 0) << "a skin no longer owned falls back to the default";
    ExpectSlotMatchesMemory();
}

TEST_F(Decor, FurnitureKeepsTheStockAndItsSlotsInStep) {
    // The slots are emptied first because the checks below rely on exact sizes and positions,
    // which pieces already placed would shift.
    for (auto& list : dm().ltFurnitureSlotType)
        list.clear();
    EXPECT_TRUE(dm().AddFurniture(Piece(11), true, 1));
    EXPECT_TRUE(dm().AddFurniture(Piece(12), true, 2));
    EXPECT_EQ(dm().GetFurnitureList(2).size(), 2u) << "carpets and furniture share a slot";
    EXPECT_FALSE(dm().AddFurniture(Piece(13), true, 1));
    EXPECT_EQ(Furniture::GetFurnitureSlotType(7), -1);
    // Piece 12 went in with a count of 2, so 3 more make 5 in its one record, at position 1 behind
    // piece 11.
    EXPECT_TRUE(dm().AddFurniture(Piece(12), true, 3));
    EXPECT_EQ(dm().GetFurnitureList(2)[1]->_count, 5) << "an existing piece grows by the count";
    ExpectSlotMatchesMemory();

    // Piece 11 was added first with a count of 1, so taking one away drops its record from the
    // slot and ends its ownership. Returning it later makes a new record at the end of the list,
    // again with a count of 1.
    auto rug = dm().GetFurnitureList(2)[0];
    EXPECT_TRUE(dm().RemoveFurniture(2, rug, true));
    EXPECT_EQ(dm().GetFurnitureList(2).size(), 1u);
    EXPECT_FALSE(dm().IsOwnItem(defRewardType::FURNITURE, 11, -1));
    EXPECT_TRUE(dm().ReturnFurniture(Piece(11)));
    EXPECT_EQ(dm().GetFurnitureList(2).back()->_count, 1);
    ExpectSlotMatchesMemory();

    // Both pieces of the set in stock complete it.
    dm().AddFurniture(Piece(7), true, 1);
    dm().AddFurniture(Piece(8), true, 1);
    EXPECT_EQ(game().collections.at(3), (std::vector<bool>{true, true}));
    EXPECT_EQ(dm().dic_abilitiy[300], 10);
}

TEST_F(Decor, LampsThemesAndTracks) {
    dm().AddLamp(3);
    dm().AddLamp(3);
    EXPECT_EQ(game().ltLampList, (std::vector<int>{3}));
    EXPECT_TRUE(dm().AddTheme(2));
    EXPECT_FALSE(dm().AddTheme(2));
    // A negative entry is a track that is owned but switched off. Track 5 therefore cannot be
    // added again, IsPossessBgm reports it as -5, and CheckPlayBgm turns the entry back to 5.
    // Track 9 has no entry, so the same call answers 0 until it is added.
    game().ltPlayList = {1, -5};
    dm().SaveBgmList();
    EXPECT_FALSE(dm().AddBgm(5));
    EXPECT_EQ(dm().IsPossessBgm(5), -5);
    EXPECT_EQ(dm().CheckPlayBgm(-5), 5);
    EXPECT_EQ(game().ltPlayList, (std::vector<int>{1, 5}));
    EXPECT_EQ(dm().CheckPlayBgm(9), 0);
    EXPECT_TRUE(dm().AddBgm(9));
    ExpectSlotMatchesMemory();
}

} // namespace
