#pragma once
#include "engine/core/Fields.h"

#include <vector>

namespace mb {

// Saved: one photo a kitten brought back from a trip. Field names are stored (hashed) in the slot; never
// rename them.
struct TravelPhotoData {
    int _index = 0;
    int _kittyId = 0;
    int _travelDestination = 0;
    std::vector<int> _equipSlot = std::vector<int>(4, 0);
    int _posIndex = 0;
    int _petIndex = 0;
    int _petPos = 0;
    // A second photo of the same kitten at the same place takes the new look; the id stays.
    void OverWrite(const TravelPhotoData& data);

    MB_FIELDS(TravelPhotoData, MB_FIELD(_index), MB_FIELD(_kittyId), MB_FIELD(_travelDestination),
              MB_FIELD(_equipSlot), MB_FIELD(_posIndex), MB_FIELD(_petIndex), MB_FIELD(_petPos))
};

} // namespace mb
