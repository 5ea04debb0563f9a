#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_BGM.h"

#include <vector>

namespace mb {

class Label;
class ProgressBar;
class Slider;
class Sprite;
class UIWrapContent;

// The radio's music screen: once the radio is mended, every track on offer, to listen to, buy,
// and switch on or off for the forest's random playlist, with the music's volume.
class UI_Bgm : public Component {
public:
    Ref<GameObject> item;
    Ref<UIWrapContent> wrapContent;
    int slotCount = 8;
    Ref<Slider> slide_bgm;
    Ref<Label> VolText;
    MB_FIELDS(UI_Bgm, MB_FIELD(item), MB_FIELD(wrapContent), MB_FIELD(slotCount), MB_FIELD(slide_bgm),
              MB_FIELD(VolText))

    static constexpr float FixMin = 0.06f, FixMax = 0.1f;

    Ref<GameObject> set_active, set_ready, infoBGMLabel;
    bool isReady = false;
    std::vector<const Entity_BGM::Param*> enableAssetList;
    int bgmCount = 0;
    Ref<ProgressBar> gauge_curPlayTime;
    int curBgmIndex = 0;
    float curPlayMaxTime = 0;
    bool needSave = false;
    float fixFactor = 0;

    void OnStartUI();
    void OnCloseUI();
    void ShowUI();
    void ViewActive_Panels(bool active);
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);
    void PlaySound();
    void CheckBgm();
    void BuyBgm();
    void SetVolume_BGM();
    void FixIt();
    void OnClose();

    struct Row {
        Ref<GameObject> root, onOff, check, buy, priceLabel, freeLabel, eventMark;
        Ref<Label> title, price, free, length;
        Ref<Sprite> playSprite;
        Ref<ProgressBar> gauge;
    };

protected:
    void Awake() override;

private:
    static Routine PlayTime(Ref<UI_Bgm> screen);
    // The track of the row whose button was pressed.
    int PressedTrack() const;
    const Entity_BGM::Param* ListedRow(int track) const;
    void Redraw();
    void AddTrack(int track);
    void FinishRepair();
    bool filling_ = false;
    RoutineHandle playTime_;
    std::vector<Row> rows;
};

} // namespace mb
