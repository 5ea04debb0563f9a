// The driver's lines that dress the town: `wear ROW KIND` puts work skin KIND on the first placed
// work of that row, bought first when the player does not own it, as the facility's decoration menu
// does (fails when the work refuses it); `theme N` applies forest theme N as the theme screen does.
#include "PlayDriver.h"
#include "collections/Skins.h"
#include "economy/Work.h"
#include "foundation/AssetManager.h"
#include "stage/Spawn.h"
#include "stage/StageField.h"
#include "stage/WorkWorker.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

bool Wear(PlayDriver& driver, const PlayLine& line, std::string& error) {
    int row = 0, kind = 0;
    if (line.args.size() != 2 || !PlayDriver::ReadNumber(line.args[0], row) ||
        !PlayDriver::ReadNumber(line.args[1], kind)) {
        error = "wear takes a work ROW and a skin KIND";
        return false;
    }
    Spawn* stage = Spawn::Instance();
    if (!stage) {
        error = "no forest stage is loaded";
        return false;
    }
    std::shared_ptr<Work> work;
    for (const std::shared_ptr<Work>& each : stage->GetWorkAll())
        if (each->Index() == row && each->_place && each->Worker) {
            work = each;
            break;
        }
    if (!work) {
        error = "no placed work " + line.args[0];
        return false;
    }
    const std::vector<int>& owned = DataManager::Instance().mGameData.ownWorkSkins;
    if (std::find(owned.begin(), owned.end(), kind) == owned.end()) Skins::Instance().AddWorkSkinsData(kind);
    if (!work->Worker->EquipWorkSkin(kind)) {
        error = "work " + line.args[0] + " refuses skin " + line.args[1];
        return false;
    }
    driver.Advance(PlayDriver::Step);
    return true;
}

bool Theme(PlayDriver& driver, const PlayLine& line, std::string& error) {
    int theme = 0;
    if (line.args.size() != 1 || !PlayDriver::ReadNumber(line.args[0], theme) ||
        !AssetManager::Instance().asset_theme.list.Find(theme)) {
        error = "theme takes the number of a theme row";
        return false;
    }
    if (!Spawn::Instance()) {
        error = "no forest stage is loaded";
        return false;
    }
    StageField::Instance().ChangeThemeType(theme);
    driver.Advance(PlayDriver::Step);
    return true;
}

struct Registration {
    Registration() {
        PlayDriver::Register("wear", Wear);
        PlayDriver::Register("theme", Theme);
    }
} registration;

} // namespace
} // namespace mb
