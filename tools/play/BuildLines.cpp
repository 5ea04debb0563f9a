// The driver's lines that stand in for the screens that start building and storing: `build INDEX`
// picks a sheet row as the build screen does (the preview and its menu appear), `keep INDEX` stores
// the first placed work of that row as the move mode's keep button does once the player says yes,
// `rebuild INDEX` picks the stored work of that row as the storage screen does, and `remove INDEX`
// takes the first work of that row away for good, as the function info popup's pull-down does.
#include "PlayDriver.h"
#include "economy/Work.h"
#include "stage/Spawn.h"
#include "state/DataManager.h"

namespace mb {
namespace {

bool RowOf(const PlayLine& line, int& index, std::string& error) {
    if (line.args.size() == 1 && PlayDriver::ReadNumber(line.args[0], index)) return true;
    error = line.verb + " takes the INDEX of a work row";
    return false;
}

Spawn* Stage(std::string& error) {
    Spawn* stage = Spawn::Instance();
    if (!stage) error = "no forest stage is loaded";
    return stage;
}

// The first registered work of a row, stored or placed as asked.
std::shared_ptr<Work> WorkOf(Spawn& stage, int index, bool stored) {
    for (const std::shared_ptr<Work>& work : stage.GetWorkAll())
        if (work->Index() == index && work->_data && work->_data->isStoredAtFacilityStorage() == stored)
            return work;
    return nullptr;
}

bool Build(PlayDriver& driver, const PlayLine& line, std::string& error) {
    int index = 0;
    Spawn* stage = Stage(error);
    if (!stage || !RowOf(line, index, error)) return false;
    const Entity_Work::Param* row = DataManager::Instance().GetWorkAsset(index);
    if (!row) {
        error = "no work row " + line.args[0];
        return false;
    }
    stage->ReadyAddWork(*row);
    if (!stage->HasPreview()) {
        error = "no free cell for work " + line.args[0];
        return false;
    }
    driver.Advance(PlayDriver::Step);
    return true;
}

bool Keep(PlayDriver& driver, const PlayLine& line, std::string& error) {
    int index = 0;
    Spawn* stage = Stage(error);
    if (!stage || !RowOf(line, index, error)) return false;
    std::shared_ptr<Work> work = WorkOf(*stage, index, false);
    if (!work) {
        error = "no placed work " + line.args[0];
        return false;
    }
    stage->KeepBuild(work, true);
    if (!work->_data->isStoredAtFacilityStorage()) {
        error = "work " + line.args[0] + " cannot be stored";
        return false;
    }
    driver.Advance(PlayDriver::Step);
    return true;
}

bool Rebuild(PlayDriver& driver, const PlayLine& line, std::string& error) {
    int index = 0;
    Spawn* stage = Stage(error);
    if (!stage || !RowOf(line, index, error)) return false;
    std::shared_ptr<Work> work = WorkOf(*stage, index, true);
    if (!work) {
        error = "no stored work " + line.args[0];
        return false;
    }
    stage->ReadyRebuildWork(work);
    if (!stage->HasPreview()) {
        error = "no free cell for work " + line.args[0];
        return false;
    }
    driver.Advance(PlayDriver::Step);
    return true;
}

bool Remove(PlayDriver& driver, const PlayLine& line, std::string& error) {
    int index = 0;
    Spawn* stage = Stage(error);
    if (!stage || !RowOf(line, index, error)) return false;
    if (!stage->WorkRegistry::GetWork(index)) {
        error = "no work " + line.args[0];
        return false;
    }
    stage->RemoveWork(index);
    driver.Advance(PlayDriver::Step);
    return true;
}

struct Registration {
    Registration() {
        PlayDriver::Register("build", Build);
        PlayDriver::Register("keep", Keep);
        PlayDriver::Register("rebuild", Rebuild);
        PlayDriver::Register("remove", Remove);
    }
} registration;

} // namespace
} // namespace mb
