#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <map>
#include <vector>

namespace mb {

class ProgressBar;

// The town's own promotion: for ten seconds it shows the banner of one of the shop's special goods
// over everything, with a gauge filling, while no tap gets through. Then it runs the action it was
// given and, when nothing else is open, opens the shop. A button that starts it gives no action,
// so it pays nothing.
class UI_fakeAds : public Component {
public:
    static constexpr int LAYER = 11;
    static constexpr float Duration = 10;

    Ref<ProgressBar> gauge;
    Ref<GameObject> set_banners;
    Ref<GameObject> set_info;
    // The object that shows while it plays, hidden again at the end.
    Ref<GameObject> set_show;
    MB_FIELDS(UI_fakeAds, MB_FIELD(gauge), MB_FIELD(set_banners), MB_FIELD(set_info), MB_FIELD(set_show))

    std::map<int, Ref<GameObject>> dic_item;

    void FakeAdsStart(std::function<void()> action);
    // A control's press: the promotion with nothing to pay.
    void StartFromControl() { FakeAdsStart({}); }
    bool IsPlaying() const { return playing; }
    // The special goods that may be shown: those whose place, when they need one, stands in town.
    static std::vector<int> Candidates();

protected:
    void Start() override;
    // A promotion cut short (its screen closed) gives the taps back.
    void OnDisable() override;

private:
    static Routine Play(Ref<UI_fakeAds> self, std::function<void()> action);
    void ShowBanner(int key);
    RoutineHandle coPlay;
    bool playing = false;
};

} // namespace mb
