#pragma once
#include "engine/core/MethodGroup.h"
#include "state/records/TravelPhotoData.h"
#include "state/records/UnitData.h"

#include <memory>

namespace mb {

// The album of trip photos: one stored photo per kitten and destination, each keeping what the
// kitten wore and where its pet stood when it was taken.
class TravelPhotos : public MethodGroup<TravelPhotos> {
public:
    std::shared_ptr<TravelPhotoData> GetTravelPhotoData(int kittyIndex, int destination) const;
    // A new photo, stored only when the pair has none yet; the kitten home offers to replace an
    // older one when the stored photo's index differs.
    std::shared_ptr<TravelPhotoData> AddTravelPhotoData(const UnitData* kitten, int destination, int pet);
    // Stores the photo over the pair's stored one, which keeps its own index.
    void AddTravelPhotoData_Force(const std::shared_ptr<TravelPhotoData>& photo);
};

} // namespace mb
