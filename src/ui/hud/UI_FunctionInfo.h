#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/sheets/Entity_BalloonSkin.h"

#include <memory>
#include <vector>

namespace mb {

class Button;
class GameObject;
class Label;
class Sprite;
class Work;

// The popup of a function work or a place with no screen of its own: its title, picture, what it
// is for and, for some, what it pays; a place owned more than once offers to pull this copy down;
// the hot-air balloon adds a chooser of its skins, to browse, wear an owned one, buy one with gems
// or go where one is sold or won.
class UI_FunctionInfo : public Component {
public:
    static constexpr Vec3 DefaultPos{0, 0, 0};
    static constexpr Vec3 MainPanelPos{0, 200, 0};
    static constexpr Vec3 BalloonPanelPos{0, -244, 0};

    // Set up before the screen starts; guideId is the balloon lesson leading the chooser, or -1.
    void SetWork(std::shared_ptr<Work> work, int guideId);
    void OnStartUI();
    void OnCloseUI() {}
    void ShowUI();
    void SetBalloonSkinDatas();
    void SetBalloonUI();

    void DeleteBuild();
    void NextBalloon() { ChangeBalloon(true); }
    void PrevBalloon() { ChangeBalloon(false); }
    void SelectBalloon();
    void Buy();
    // The automatic balloon has no switch in this game.
    void SetAutoBalloon() {}
    void CloseUI();

    const std::vector<const Entity_BalloonSkin::Param*>& BalloonSkins() const { return _balloonSkinDatas; }
    int ShownBalloon() const { return _curBalloon; }
    int SelectedBalloon() const { return _selectBalloon; }
    std::shared_ptr<Work> targetWork;

protected:
    void Awake() override;

private:
    void ChangeBalloon(bool dirRight);
    const Entity_BalloonSkin::Param* CurrentRow() const;
    bool Offered(const Entity_BalloonSkin::Param& row) const;
    void GuideOnSelect(bool& arrowGuide);

    Ref<GameObject> mainPanel, set_delete, balloonPanel, balloon_subPanel, balloon_SelectBtn, balloon_sideBtn,
        balloon_setBuy, balloon_BuyBtn, balloon_check;
    Ref<Label> lb_tltle, lb_info, lb_numValue, balloon_SelectText, balloon_BuyPrice;
    Ref<Sprite> spr_icon, balloon_icon, auto_balloon_bg;
    Ref<Button> auto_balloon_btn;
    std::vector<const Entity_BalloonSkin::Param*> _balloonSkinDatas;
    int _curBalloon = 0, _selectBalloon = 0;
    int _guideId = -1;
};

} // namespace mb
