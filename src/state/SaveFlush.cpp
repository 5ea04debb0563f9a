#include "state/SaveFlush.h"

#include "state/ports/GameFlowPort.h"

namespace mb {

void SaveFlush::SaveActionFrame(bool isStageScene) {
    const GameFlowPort& flow = GameFlowPort::Current();
    if (flow.IsPressOn() || flow.IsSleepMode(isStageScene)) return;
    SaveActionInvoke();
}

void SaveFlush::SaveActionInvoke() {
    if (existSave && esFile.Sync() != CloudData::SaveMode::Fail) existSave = false;
}

void SaveFlush::SaveBeforeLeaving() {
    if (existSave && CloudData::WriteBackupNow()) existSave = false;
}

} // namespace mb
