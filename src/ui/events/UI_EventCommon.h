#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/widgets/Sprite.h"
#include "foundation/sheets/Entity_SeasonEvent.h"
#include "foundation/sheets/Entity_SeasonTime.h"
#include "state/records/EventData.h"

#include <vector>

namespace mb {

class Label;

// What every season screen built on it shares: the running season's record, its schedule row and
// its reward rows, loaded afresh at each opening; the countdown to the season's end; and, on
// closing, the countdown stopped and the HUD's season dot put out.
//
// A season screen derives from it, lists the base's fields first (MB_FIELDS_OF) and registers
// with Handlers<T>(), adding its own buttons. Its OnStartUI calls Initialize, then
// StartRemainCountdown, then ShowUI; ShowUI fills the screen from curEventData and
// seasonEventAsset. A screen that locks input or runs routines of its own ends them in its
// OnCloseUI and then calls the base's.
class UI_EventCommon : public Component {
public:
    Ref<GameObject> item;
    Ref<Label> remainTimeLabel;
    // The window's header picture, where one template serves several seasons: each opening shows
    // the running season's own ("header_<resName>") when there is one.
    Ref<Sprite> header;
    MB_FIELDS(UI_EventCommon, MB_FIELD(item), MB_FIELD(remainTimeLabel), MB_FIELD(header))

    // The season's rows in sheet order; a row's position is also its id in the record.
    std::vector<const Entity_SeasonEvent::Param*> seasonEventAsset;
    // None while no season is set up.
    const Entity_SeasonTime::Param* seasonTimeAsset = nullptr;
    // The one record the data manager owns; changed in place, then saved.
    EventData* curEventData = nullptr;
    RoutineHandle timeFlowCoroutine;

    virtual void Initialize();
    virtual void OnStartUI() = 0;
    virtual void ShowUI() = 0;
    virtual void RefreshUI() { ShowUI(); }
    virtual void OnCloseUI();
    // The window's close button.
    void OnCloseButton();

    // The screen's countdown to the season's end, stopping any left from before.
    void StartRemainCountdown();
    Routine TimeFlowEventRemain();
    // To tonight's midnight, for screens whose counters reset daily.
    Routine TimeFlowEventRefresh();

    // The handlers every season screen answers by name, and its own after them.
    template <class T>
    static std::vector<typename RegisterComponent<T>::MethodEntry>
    Handlers(std::vector<typename RegisterComponent<T>::MethodEntry> own = {}) {
        std::vector<typename RegisterComponent<T>::MethodEntry> all{{"OnStartUI", &T::OnStartUI},
                                                                    {"OnCloseUI", &T::OnCloseUI},
                                                                    {"RefreshUI", &T::RefreshUI},
                                                                    {"OnCloseButton", &T::OnCloseButton}};
        all.insert(all.end(), own.begin(), own.end());
        return all;
    }

protected:
    // The running season's record; never null once Initialize has run.
    EventData& Season() const { return *curEventData; }
    bool IsActiveSeason() const;
};

} // namespace mb
