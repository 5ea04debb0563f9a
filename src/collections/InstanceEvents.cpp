/*
 * Works out today's running events from the event sheet and keeps the finished ones in the save.
 * The two lists are separate: completing an event does not take it off today's list, and a check
 * does not look at completions.
 */
#include "collections/InstanceEvents.h"

#include "collections/EventHudPort.h"
#include "collections/InstanceEventSwitchPort.h"
#include "economy/FlowPort.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/ListContains.h"
#include "foundation/UnbiasedTime.h"
#include "state/DataManager.h"

namespace mb {

void InstanceEvents::CheckInstanceEvent() {
    // Cleared before the gates below, so a check that stops early leaves no event running.
    ltInstanceEvent.clear();
    DataManager& dm = DataManager::Instance();
    if (int(dm.mGameData.ltUnitData.size()) < MinimumCats || !UnbiasedTime::Instance().IsServerTime() ||
        !InstanceEventSwitchPort::Current().IsInstanceEventOn())
        return;
    DateTime today = UnbiasedTime::Instance().Now().Date();
    for (const Entity_InstantEvent::Param* row : AssetManager::Instance().asset_instantEvent.list) {
        // Rows may share an index: the first one active today lists it and later ones are passed
        // over.
        if (row->isActive <= 0 || ListContains(ltInstanceEvent, row->index)) continue;
        if (GameExtensions::IsActiveDate(row->StartDay().Date(), row->EndDay().Date(), today))
            ltInstanceEvent.push_back(row->index);
    }
    if (!ltInstanceEvent.empty() && FlowPort::Current().IsStageScene())
        EventHudPort::Current().SetInstanceEventIcon();
}

void InstanceEvents::CompleteInstanceEvent(int index) {
    DataManager& dm = DataManager::Instance();
    // Leaving here keeps a repeated completion from adding a duplicate or saving again.
    if (IsCompleteInstanceEvent(index)) return;
    dm.mGameData.instanceEventComplete.push_back(index);
    dm.SaveInstanceEvent();
}

bool InstanceEvents::IsCompleteInstanceEvent(int index) const {
    return ListContains(DataManager::Instance().mGameData.instanceEventComplete, index);
}

} // namespace mb
