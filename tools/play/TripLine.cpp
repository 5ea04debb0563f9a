// The driver's lines about a kitten's trips:
//   trip send        packs the first travel item and sends the kitten of the first kitten house;
//                    fails when the rules refuse, or the kitten or its friend still shows;
//   trip collect F [ROW]  runs until that trip is back (30 s), collects its photo, brings the kitten
//                    home and composes the photo; fails when the kitten (or the friend it wears) is
//                    not back at its house or the photo is missing, shows its key colour anywhere or
//                    no backdrop; saves the photo to F. ROW names the photo's row of
//                    TravelPictureInfo (its pose, zoom and place) instead of the one drawn at random;
//   trip at D F [ROW] a photo of that kitten at destination D (kept in the album when it has none
//                    there), composed as the album shows it and saved to F, failing as collect does.
#include "PlayDriver.h"
#include "collections/KittenTrips.h"
#include "economy/StagePort.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "foundation/AssetManager.h"
#include "foundation/OrvetCoroutine.h"
#include "stage/living/KittyTravel.h"
#include "state/DataManager.h"

#include <algorithm>
#include <map>
#include <optional>

namespace mb {
namespace {

constexpr double BackWithin = 30, PhotoWithin = 5;
constexpr int FirstTravelItem = 3002;
// A kitten away waits far below its house.
constexpr float AwayBelow = -500;
// The photo's key colour in bytes.
constexpr uint8_t KeyRed = 0, KeyGreen = 255, KeyBlue = 255;
constexpr size_t MostShareTenths = 7;
constexpr size_t FriendSlot = 3;

std::shared_ptr<Work> KittyHouse() {
    for (const std::shared_ptr<Work>& work : StagePort::Current().Works())
        if (work->Type() == WorkType::KittyHouse && work->_place) return work;
    return nullptr;
}

bool Away(const Work& house) {
    return house._unit && house._unit->_body && house._unit->_body->position().y < AwayBelow;
}

// The friend the kitten wears, while it is out on the stage.
bool FriendShows(const Work& house) {
    GameObject* friendObject = house._unit ? house._unit->_petTrans.TryGet() : nullptr;
    return friendObject && friendObject->activeInHierarchy();
}

bool WearsFriend(const Work& house) {
    return house._unit && house._unit->_data && house._unit->_data->_equipSlot.size() > FriendSlot &&
           house._unit->_data->_equipSlot[FriendSlot] > 0;
}

// A photo whose backdrop never came in is mostly one colour.
bool MostlyOneColour(const Texture& photo) {
    std::map<uint32_t, size_t> counts;
    const std::vector<uint8_t>& pixels = photo.Pixels();
    for (size_t at = 0; at + 3 < pixels.size(); at += 4)
        ++counts[uint32_t(pixels[at]) << 16 | uint32_t(pixels[at + 1]) << 8 | pixels[at + 2]];
    size_t most = 0;
    for (const auto& [colour, count] : counts)
        most = std::max(most, count);
    return most * 10 > pixels.size() / 4 * MostShareTenths;
}

bool ShowsKey(const Texture& photo) {
    const std::vector<uint8_t>& pixels = photo.Pixels();
    for (size_t at = 0; at + 3 < pixels.size(); at += 4)
        if (pixels[at] == KeyRed && pixels[at + 1] == KeyGreen && pixels[at + 2] == KeyBlue) return true;
    return false;
}

bool Send(std::string& error) {
    std::shared_ptr<Work> house = KittyHouse();
    if (!house) {
        error = "no kitten house stands on the stage";
        return false;
    }
    KittenTrips::Instance().AddTravelItem(FirstTravelItem, 1);
    if (!KittyTravel::Instance().GotoKittyTravel(house, {FirstTravelItem})) {
        error = "the trip rules refused the trip";
        return false;
    }
    if (!Away(*house)) error = "the kitten still stands at its house";
    if (FriendShows(*house)) error = "the kitten's friend stays behind on the stage";
    return error.empty();
}

// Renders the photo as the album shows it, the kitten over its destination's backdrop, and saves it.
bool ComposeAndSave(PlayDriver& driver, const std::shared_ptr<TravelPhotoData>& photo,
                    const std::string& file, std::string& error) {
    RoutineHandle composing =
        OrvetCoroutine::Start(KittyTravel::Set_SrcDest_Texture(photo, false, 0), "photo");
    driver.RunUntil([&] { return !Routines::IsRunning(composing); }, PhotoWithin);
    std::shared_ptr<Texture> kitten = KittyTravel::Instance().Get_SrcDest_Texture();
    std::shared_ptr<Texture> picture =
        kitten ? KittyTravel::Compose(*kitten, photo->_travelDestination) : nullptr;
    if (!picture) {
        error = "the photo was not composed";
        return false;
    }
    if (!Png::Write(driver.OutputPath(file), picture->width(), picture->height(), picture->Pixels(), error))
        return false;
    if (ShowsKey(*picture)) error = "the photo shows its key colour";
    if (MostlyOneColour(*picture)) error = "the photo shows no backdrop behind the kitten";
    return error.empty();
}

bool Collect(PlayDriver& driver, const std::string& file, std::optional<int> row, std::string& error) {
    std::shared_ptr<Work> house = KittyHouse();
    if (!house || !driver.RunUntil([&] { return KittyTravel::MatchCompleteWork(*house); }, BackWithin)) {
        error = "no trip came back";
        return false;
    }
    std::shared_ptr<TravelPhotoData> photo = KittenTrips::Instance().ReturnKittyFromTravel(*house->_data);
    if (!photo) {
        error = "the trip brought no photo";
        return false;
    }
    if (row) {
        if (!AssetManager::Instance().asset_TravelPictureInfo.list.Find(*row)) {
            error = "no photo row " + std::to_string(*row);
            return false;
        }
        photo->_posIndex = *row;
    }
    KittyTravel& travel = KittyTravel::Instance();
    travel.ReturnKittyFromTravel(house);
    if (Away(*house)) {
        error = "the kitten did not come home";
        return false;
    }
    if (WearsFriend(*house) && !FriendShows(*house)) {
        error = "the kitten's friend did not come home with it";
        return false;
    }
    return ComposeAndSave(driver, photo, file, error);
}

// A photo of the first house's kitten at a destination, kept in the album when the kitten has none
// there yet; ROW picks its pose instead of one of the destination's own.
bool PhotoAt(PlayDriver& driver, int destination, const std::string& file, std::optional<int> row,
             std::string& error) {
    std::shared_ptr<Work> house = KittyHouse();
    const UnitData* kitten = house && house->_unit ? house->_unit->_data.get() : nullptr;
    std::shared_ptr<TravelPhotoData> photo =
        kitten ? DataManager::Instance().AddTravelPhotoData(kitten, destination, 0) : nullptr;
    if (!photo) {
        error = "no kitten at a house, or no destination " + std::to_string(destination);
        return false;
    }
    if (row) {
        if (!AssetManager::Instance().asset_TravelPictureInfo.list.Find(*row)) {
            error = "no photo row " + std::to_string(*row);
            return false;
        }
        photo->_posIndex = *row;
    }
    return ComposeAndSave(driver, photo, file, error);
}

std::optional<int> Number(const std::string& word) {
    int value = 0;
    if (!PlayDriver::ReadNumber(word, value)) return std::nullopt;
    return value;
}

bool TripLine(PlayDriver& driver, const PlayLine& line, std::string& error) {
    const std::vector<std::string>& a = line.args;
    if (a.size() == 1 && a[0] == "send") return Send(error);
    if (a.size() == 2 && a[0] == "collect") return Collect(driver, a[1], std::nullopt, error);
    if (a.size() == 3 && a[0] == "collect")
        if (std::optional<int> row = Number(a[2])) return Collect(driver, a[1], row, error);
    if ((a.size() == 3 || a.size() == 4) && a[0] == "at")
        if (std::optional<int> destination = Number(a[1])) {
            std::optional<int> row = a.size() == 4 ? Number(a[3]) : std::nullopt;
            if (a.size() == 3 || row) return PhotoAt(driver, *destination, a[2], row, error);
        }
    error = "trip takes send, collect FILE [ROW], or at DESTINATION FILE [ROW]";
    return false;
}

struct Registration {
    Registration() { PlayDriver::Register("trip", TripLine); }
} registration;

} // namespace
} // namespace mb
