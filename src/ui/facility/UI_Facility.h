#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "foundation/sheets/Entity_EventWork.h"
#include "foundation/sheets/Entity_SignSkin.h"
#include "foundation/sheets/Entity_TimerSkin.h"
#include "foundation/sheets/Entity_WorkSkin.h"

#include <memory>
#include <string>
#include <vector>

namespace mb {

class Label;
class Sprite;
class TextureWidget;
class UI_Tabs;
class UIWrapContent;
class Unit;
class Work;

// The facility screen: one placed work place with its name and line, its picture, the cat that
// works there with its skills, and the menus of its tab bar: the level view with the upgrade
// button (one press buys 1, 10 or 100 levels), the decorations and the sound switch. The arrows
// step to the previous or next work place of the same family.
class UI_Facility : public Component {
public:
    enum class MenuType { None = -1, Level = 0, Deco = 1, Sound = 2 };
    enum class DecoType { None = -1, Skin = 0, Lamp = 1, Flag = 2, Timer = 3 };
    // The width of one tab when none to four tabs of a bar are shown.
    static constexpr int TabSize[] = {0, 736, 368, 245, 184};
    static constexpr int MaxLevel = 22000;

    Ref<Label> _workNameText, _workInfoText;
    Ref<GameObject> _set_catInfo, _set_Skill;
    Ref<Sprite> _workCatIcon, _placeTex;
    Ref<UI_Tabs> _mainTabs;
    Ref<GameObject> _levelPanel, _decoPanel, _soundPanel;
    Ref<Label> _workEffectText, _currentLevel, _currentValue, _nextLevel, _nextValue;
    Ref<GameObject> _nextLevelTrans, _nextArrow, _upgradeButton, _maxLevelTrans;
    Ref<Label> _upgradePriceText, _upgradeCountText;
    Ref<Sprite> _upgradeBtnBg;
    Ref<GameObject> icon_skill_og;
    Ref<UI_Tabs> _subTabs;
    Ref<UIWrapContent> _wrapContent_deco;
    Ref<GameObject> item_deco_og;
    Ref<GameObject> _pictureView;
    Ref<TextureWidget> _workCatPortrait;
    Ref<Label> _workCatName;
    Ref<GameObject> _workCatHearts;
    Ref<Sprite> _soundButtonBg, _soundButtonIcon;
    MB_FIELDS(UI_Facility, MB_FIELD(_workNameText), MB_FIELD(_workInfoText), MB_FIELD(_set_catInfo),
              MB_FIELD(_set_Skill), MB_FIELD(_workCatIcon), MB_FIELD(_placeTex), MB_FIELD(_mainTabs),
              MB_FIELD(_levelPanel), MB_FIELD(_decoPanel), MB_FIELD(_soundPanel), MB_FIELD(_workEffectText),
              MB_FIELD(_currentLevel), MB_FIELD(_currentValue), MB_FIELD(_nextLevel), MB_FIELD(_nextValue),
              MB_FIELD(_nextLevelTrans), MB_FIELD(_nextArrow), MB_FIELD(_upgradeButton),
              MB_FIELD(_maxLevelTrans), MB_FIELD(_upgradePriceText), MB_FIELD(_upgradeCountText),
              MB_FIELD(_upgradeBtnBg), MB_FIELD(icon_skill_og), MB_FIELD(_subTabs),
              MB_FIELD(_wrapContent_deco), MB_FIELD(item_deco_og), MB_FIELD(_pictureView),
              MB_FIELD(_workCatPortrait), MB_FIELD(_workCatName), MB_FIELD(_workCatHearts),
              MB_FIELD(_soundButtonBg), MB_FIELD(_soundButtonIcon))

    std::shared_ptr<Work> _targetWork;
    MenuType _menuType = MenuType::None;
    DecoType _decoType = DecoType::None;
    bool _changeInfo = false;
    bool _menuChanged = false;
    bool _refreshImage = false;
    bool levelChange = false;
    int _skinGuideId = -1;
    int _subViewCount = -1;
    bool _skinGuideView = false;
    int _workSkinGuideIndex = -1;
    static constexpr int Scroll_DecoItem_Count = 6;

    // The decoration lists of the shown work, rebuilt whenever it changes.
    std::vector<const Entity_WorkSkin::Param*> _workSkinDatas;
    std::vector<const Entity_SignSkin::Param*> _signSkinDatas;
    std::vector<const Entity_TimerSkin::Param*> _timerSkinDatas;
    std::vector<const Entity_EventWork::Param*> _eventWorkDatas;
    bool _isEventWork_Season = false;
    std::vector<int> _lamp;

    void SetWork(std::shared_ptr<Work> targetWork, int skinGuidId);
    void SetWorkData(std::shared_ptr<Work> targetWork);
    void RefreshData();
    void OnStartUI();
    void OnCloseUI();
    void ShowUI(bool _isContinue);
    void SetMenuType(MenuType type, bool isNoExcute);
    void OnTab();
    void MovePrevWork() { ChangeWork(false); }
    void MoveNextWork() { ChangeWork(true); }
    void UpgradeWork();
    void OnCloseButton();
    std::shared_ptr<Unit> FindWorkUnit() const;
    void ShowSkill();
    void UIOn_SkillInfo();
    void UIOn_Units();
    void SetMainTabs();
    static void SetSizeTabs(GameObject& tabs, int viewCount);

    // --- Decorations: the work, lamp, sign and timer looks the shown work may wear.
    void SetDecoType(DecoType type, bool isNoExcute);
    void OnTabSub();
    void CheckSkinData();
    void Sort_EventWorkData();
    void SetSubTabs();
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);
    // A row's button: equips an owned look, or leads to what unlocks a locked one.
    void SelectDeco();
    // The row the list starts at, with or without a push, for the equipped item at `selected`.
    struct ScrollStart {
        int row = 0;
        bool momentum = false;
    };
    static ScrollStart DecoScrollStart(int selected, int count);

    // --- The place's own sound, switched on or off.
    void SetSoundButton();
    void ChangeSound();

protected:
    void Awake() override;

private:
    void ChangeWork(bool dirRight);
    void ShowHeader();
    void ShowCatPanel();
    void ShowPanels();
    void ShowLevel();
    bool IsTabShown(int tab) const;
    void ShowPicture();
    // The decoration list: its length, and the row of the equipped item (-1 when none).
    void ShowDeco(bool _isContinue);
    int DecoCount() const;
    int EquippedDecoRow();
    // A look was put on: the picture and the list show it.
    void Equipped();
    void SelectSkin(int id);
    void SelectEventStage(int level);
    template <class SkinRow>
    void SelectSkinFamily(const std::vector<const SkinRow*>& rows, int id, int equipped,
                          const std::vector<int>& owned);
    // What a locked look leads to: a purchase, the season's screen, the shop, the pass or the invite.
    void DecoAction(int kind, int limit, int moneyType, const std::string& name, int id);
    void BuyDeco(int id, int moneyType, int price);
};

} // namespace mb
