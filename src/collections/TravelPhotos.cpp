/*
 * Makes the photo of a kitten's trip and puts it in the saved album. AddTravelPhotoData fills in a
 * photo and passes it on to AddTravelPhotoData_Force only while its pair has none. The forced path
 * can also be called later with that same photo to replace the stored one.
 */
#include "collections/TravelPhotos.h"

#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "state/DataManager.h"

namespace mb {

std::shared_ptr<TravelPhotoData> TravelPhotos::GetTravelPhotoData(int kittyIndex, int destination) const {
    for (const auto& photo : DataManager::Instance().mGameData.ltPhotoData)
        if (photo && photo->_kittyId == kittyIndex && photo->_travelDestination == destination) return photo;
    return nullptr;
}

std::shared_ptr<TravelPhotoData> TravelPhotos::AddTravelPhotoData(const UnitData* kitten, int destination,
                                                                  int pet) {
    AssetManager& assets = AssetManager::Instance();
    const Entity_TravelDestination::Param* place = assets.asset_TravelDestination.list.Find(destination);
    if (!kitten || !place) return nullptr;
    auto photo = std::make_shared<TravelPhotoData>();
    // With four photos stored the new one gets index 4. If it isn't stored, that index is what
    // tells it apart from the pair's stored photo.
    photo->_index = int(DataManager::Instance().mGameData.ltPhotoData.size());
    photo->_travelDestination = destination;
    photo->_kittyId = kitten->_index;
    photo->_equipSlot = kitten->_equipSlot;
    if (!place->pictureInfos.empty())
        photo->_posIndex = place->pictureInfos[size_t(place->GetRandomInfoIndex())];
    // _posIndex must be settled by now, since the pet's position is drawn from the picture row it
    // names.
    photo->_petIndex = pet;
    photo->_petPos = GameExtensions::RandomPetPos(assets.asset_TravelPictureInfo.list.Find(photo->_posIndex));
    if (!GetTravelPhotoData(photo->_kittyId, photo->_travelDestination)) AddTravelPhotoData_Force(photo);
    return photo;
}

void TravelPhotos::AddTravelPhotoData_Force(const std::shared_ptr<TravelPhotoData>& photo) {
    if (!photo) return;
    DataManager& dm = DataManager::Instance();
    if (auto stored = GetTravelPhotoData(photo->_kittyId, photo->_travelDestination)) {
        // An equal index means this photo is already the stored one, so there is nothing to
        // overwrite or save.
        if (stored->_index == photo->_index) return;
        stored->OverWrite(*photo);
    } else {
        dm.mGameData.ltPhotoData.push_back(photo);
    }
    dm.SaveTravelPhotoData();
    dm.SetAchieveValue(defAchieveIndex::Travel_DestCount);
}

} // namespace mb
