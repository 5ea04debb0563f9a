#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace mb {

class GameObject;
class Label;

// What the HUDs of both play scenes share: the main group with its top bar, hiding it while
// screens cover the scene, and the gem counter.
class UI_MainRoot : public Component {
public:
    static UI_MainRoot* Instance();

    bool IsMainUIOff() const { return mainUIOff; }
    // Hides (off) or restores the menu groups; the top bar goes too only with topBarOff.
    virtual void MainUIOff(bool off, bool topBarOff);
    void RefreshGemUI();

    // Child 0 is the top bar, children 1 and up are the menu groups.
    Ref<GameObject> set_mainUI;
    Ref<Label> num_gem;
    MB_FIELDS(UI_MainRoot, MB_FIELD(set_mainUI), MB_FIELD(num_gem))

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool mainUIOff = false;
};

} // namespace mb
