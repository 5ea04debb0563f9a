#include "state/records/TravelPhotoData.h"

namespace mb {

void TravelPhotoData::OverWrite(const TravelPhotoData& data) {
    if (_kittyId != data._kittyId || _travelDestination != data._travelDestination) return;
    _equipSlot = data._equipSlot;
    _posIndex = data._posIndex;
    _petIndex = data._petIndex;
    _petPos = data._petPos;
}

} // namespace mb
