#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/widgets/ScratchCard.h"

#include <vector>

namespace mb {

// The magic brush: a first scratch card gives the basic theme; then the themes on offer are paged,
// bought and applied to the whole forest, the owned lamps are paged and put on every place with a
// lamp, and the special guests are switched on or off.
class UI_Theme : public Component {
public:
    static constexpr float RevealShare = 0.6f;

    Ref<GameObject> set_guide;
    Ref<ScratchCard> eraseProgress;
    MB_FIELDS(UI_Theme, MB_FIELD(set_guide), MB_FIELD(eraseProgress))

    Ref<GameObject> set_active, set_ready;
    bool isReady = false;
    int curTheme = 0, selectTheme = 0, curLamp = 0, selectLamp = 0;
    std::vector<int> openThemeList;
    std::vector<int> _lamp;
    int maxLamp = 1;

    void OnStartUI();
    void OnCloseUI();
    void ShowUI();
    void NextTheme() { ChangeTheme(true); }
    void PrevTheme() { ChangeTheme(false); }
    void NextLamp() { ChangeLamp(true); }
    void PrevLamp() { ChangeLamp(false); }
    void ChangeTheme(bool dirRight);
    void ChangeLamp(bool dirRight);
    void SelectTheme();
    void SelectLamp();
    void Buy();
    void GuestOnOff();
    void OnEraseProgress(float progress);
    void OnClose();

    // The next position in a list of size n, paging right or left; -1 (not there) pages from the start.
    static int PageIndex(int at, int size, bool dirRight);

protected:
    void Awake() override;

private:
    void ShowThemePanel();
    void ShowLampPanel();
    void ShowGuestPanel();
    void FinishScratch();
};

} // namespace mb
