/*
 * Keeps the lists of owned skins and the balloon skin in use, all held in the game data. The four
 * kinds share the same Add, Remove and Owns code, and a SkinKind tells that code which list to
 * touch, how to save it and which picture book to check. The public methods for adding and
 * removing only choose the kind. A list is saved only when it has changed.
 */
#include "collections/Skins.h"

#include "foundation/AssetManager.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

DataManager& Whole() {
    return DataManager::Instance();
}

// Compared with a sheet row's howAquire: rows with this value are given to every player.
constexpr int AlwaysOwned = 0;
constexpr int DefaultBalloon = 0;

// One kind of skin: its owned list, the writer of that list and the picture book it shows in.
struct SkinKind {
    // Pointers to members, applied to the DataManager's game data and to the DataManager itself at
    // each use, so these constants hold no reference to live data.
    std::vector<int> GameData::* owned;
    void (KeyWriters::*save)();
    PictureBookType book;
};
const SkinKind WorkSkins{&GameData::ownWorkSkins, &KeyWriters::SaveOwnWorkSkinsData,
                         PictureBookType::WorkSkin};
const SkinKind SignSkins{&GameData::ownSignSkins, &KeyWriters::SaveOwnSignSkinsData, PictureBookType::None};
const SkinKind TimerSkins{&GameData::ownTimerSkins, &KeyWriters::SaveOwnTimerSkinsData,
                          PictureBookType::TimerSkin};
const SkinKind BalloonSkins{&GameData::ownBalloonSkins, &KeyWriters::SaveOwnBalloonSkinsData,
                            PictureBookType::None};

bool Owns(const SkinKind& kind, int id) {
    const std::vector<int>& list = Whole().mGameData.*kind.owned;
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A skin already owned is neither added twice nor saved again, so repeating the call is harmless.
void Add(const SkinKind& kind, int id) {
    DataManager& dm = Whole();
    if (Owns(kind, id)) return;
    (dm.mGameData.*kind.owned).push_back(id);
    (dm.*kind.save)();
    // This comes after the skin is in the list; kinds marked None have no picture book to check.
    if (kind.book != PictureBookType::None) dm.CheckPictureBook(kind.book, true);
}

// The skin in use is not touched here. When a balloon skin in use is removed, GetEquipBalloonSkin
// notices at its next call.
void Remove(const SkinKind& kind, int id) {
    DataManager& dm = Whole();
    if (!Owns(kind, id)) return;
    std::erase(dm.mGameData.*kind.owned, id);
    (dm.*kind.save)();
}

// Missing skins are gathered first and the list is saved once at the end, if it grew. Running it
// again adds nothing, and skins newly given to everyone in the sheet reach existing players this
// way. The picture book is not checked here.
template <class Sheet>
void OwnAlwaysSkins(const SkinKind& kind, const Sheet& sheet) {
    DataManager& dm = Whole();
    std::vector<int>& list = dm.mGameData.*kind.owned;
    size_t before = list.size();
    for (const auto* row : sheet.list)
        if (row->howAquire == AlwaysOwned && !Owns(kind, row->index)) list.push_back(row->index);
    if (list.size() != before) (dm.*kind.save)();
}

} // namespace

void Skins::ValidOwnSkin() {
    AssetManager& assets = AssetManager::Instance();
    OwnAlwaysSkins(WorkSkins, assets.asset_WorkSkin);
    OwnAlwaysSkins(SignSkins, assets.asset_SignSkin);
    OwnAlwaysSkins(TimerSkins, assets.asset_TimerSkin);
    OwnAlwaysSkins(BalloonSkins, assets.asset_BalloonSkin);
}

void Skins::AddWorkSkinsData(int id) {
    Add(WorkSkins, id);
}
void Skins::AddSignSkinsData(int id) {
    Add(SignSkins, id);
}
void Skins::AddTimerSkinsData(int id) {
    Add(TimerSkins, id);
}
void Skins::AddBalloonSkinsData(int id) {
    Add(BalloonSkins, id);
}
void Skins::RemoveWorkSkinsData(int id) {
    Remove(WorkSkins, id);
}
void Skins::RemoveSignSkinsData(int id) {
    Remove(SignSkins, id);
}
void Skins::RemoveTimerSkinsData(int id) {
    Remove(TimerSkins, id);
}
void Skins::RemoveBalloonSkinsData(int id) {
    Remove(BalloonSkins, id);
}

int Skins::GetEquipBalloonSkin() {
    DataManager& dm = Whole();
    // A reference into the game data, so the assignment below changes the stored choice and not a
    // copy.
    int& skin = dm.mGameData.equipBalloonSkin;
    // The default is accepted without looking in the owned list, so it works even for a player who
    // owns no balloon skin.
    if (skin == DefaultBalloon || Owns(BalloonSkins, skin)) return skin;
    skin = DefaultBalloon;
    dm.SaveEquipBalloonSkin();
    return skin;
}

// The id is stored without an ownership test; GetEquipBalloonSkin makes that test when the skin is
// read.
void Skins::SetEquipBalloonSkin(int id) {
    Whole().mGameData.equipBalloonSkin = id;
    Whole().SaveEquipBalloonSkin();
}

bool Skins::GetAutoBalloon() const {
    return Whole().mGameData.autoBalloon;
}

} // namespace mb
