#pragma once
#include "engine/core/Port.h"
#include "state/SaveChoice.h"

#include <functional>

namespace mb {

// What saving asks of the screens: the chooser between the cloud's copy and this device's, and
// the notice that a town could not be read. The screen manager attaches itself while it lives.
class SaveChooserPort : public Port<SaveChooserPort> {
public:
    // Shows both copies; the player's pick runs one of the two actions, each of which closes the
    // chooser itself when it is done with it.
    virtual void OpenSaveChooser(const SaveChoice& choice, std::function<void()> cloudAction,
                                 std::function<void()> deviceAction) {}
    virtual void CloseSaveChooser() {}
    virtual void CloseAllUI() {}
    // Forgets the screen manager's single instance, so the next scene makes a fresh one.
    virtual void DeleteScreenManager() {}
    // Neither copy of the town could be read: both are kept aside and a new town begins.
    virtual void ShowSavesSetAside() {}
};

} // namespace mb
