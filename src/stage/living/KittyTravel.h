#pragma once
#include "engine/core/Color.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace mb {

class Texture;
class Work;
struct TravelPhotoData;

// The stage's half of a kitten's trip, a group of the stage's world owner: the kitten is hidden
// while away and rebuilt at its house when the trip is collected; finished trips are found for the
// HUD. Each trip's photo is the kitten's portrait body, dressed like the kitten and posed as the
// photo says, rendered on a key colour under the destination's light; the album lays it over the
// destination's backdrop wherever the key colour shows.
class KittyTravel : public MethodGroup<KittyTravel> {
public:
    static inline const Color RenderTextureBgColor_Picture = Color::FromBytes(0, 255, 255);
    static constexpr int PictureWidth = 512, PictureHeight = 358;
    static constexpr float Travel_orthographicSize = 0.5f;

    // Sends the kitten with the packed items; false when the trip rules refuse them.
    bool GotoKittyTravel(const std::shared_ptr<Work>& work, const std::vector<int>& itemList);
    void PushTravelInfo(const Work& work);
    // The kitten is back at its house, after the rules closed or cancelled its trip.
    void ReturnKittyFromTravel(const std::shared_ptr<Work>& work);
    static bool MatchCompleteWork(const Work& work);
    std::shared_ptr<Work> GetCompleteTripWork() const;
    std::vector<std::shared_ptr<Work>> GetCompleteTripWorks() const;

    // Composes the photo into `sample`; none when its kitten is gone.
    static Routine Set_SrcDest_Texture(std::shared_ptr<TravelPhotoData> data, bool usePopup, int mode);
    void Set_TravelPictureSetting(const TravelPhotoData& data);
    void Set_TravelPictureRender(const TravelPhotoData& data);
    std::shared_ptr<Texture> Get_SrcDest_Texture() const { return sample; }
    // a where it is not the key colour, else b at the same pixel: the size of a. Where b is missing
    // or does not reach, a keeps its own pixel.
    static std::shared_ptr<Texture> MergeTexture(const Texture& a, const Texture* b);
    // A destination's backdrop ("TravelTex/" + its resName): its model drawn at the photo's size,
    // readable; none when there is no such model.
    static std::shared_ptr<Texture> LoadBackdrop(const std::string& resName);
    // The photo as the album shows it: the kitten over its destination's backdrop.
    static std::shared_ptr<Texture> Compose(const Texture& kitten, int destination);

    std::shared_ptr<Texture> sample;
};

} // namespace mb
