/*
 * Fills a popup with one fish and lets the player sell it or move it to the aquarium.
 * UIOn_FishPopUP opens the screen and passes the fish to SetFish, which keeps its position for the
 * two buttons. SellFish and ToAqua act only while the aquarium's list is closed, then both go
 * through Close, which also redraws the fish box if that is open.
 */
#include "ui/games/UI_FishPopup.h"

#include "collections/Fish.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "stage/WorkRegistry.h"
#include "state/DataManager.h"
#include "ui/framework/UI_Control.h"
#include "ui/games/FishTexts.h"
#include "ui/games/UI_FishInven.h"

namespace mb {
namespace {

const RegisterComponent<UI_FishPopup> registration("UI_FishPopup",
                                                   {{"OnStartUI", &UI_FishPopup::OnStartUI},
                                                    {"SellFish", &UI_FishPopup::SellFish},
                                                    {"ToAqua", &UI_FishPopup::ToAqua},
                                                    {"OnCloseButton", &UI_FishPopup::OnCloseButton}});

constexpr int AquariumWorkIndex = 33;
constexpr int FishBelow = 100;

// The id of the fish at a position among the box's fish, or -1.
int FishAt(int position) {
    // Ids from FishBelow up are skipped without being counted. With the list 3, 120, 7, position 0
    // gives 3 and position 1 gives 7.
    int seen = 0;
    for (int id : DataManager::Instance().mGameData.ltFish)
        if (id < FishBelow && seen++ == position) return id;
    return -1;
}

UI_FishInven* OpenBox() {
    UI_Control& screens = UI_Control::Instance();
    // The box may be closed while the popup is up, so callers must expect null.
    if (!screens.IsOpenUI(eGUISetID::FishInven)) return nullptr;
    GameObject* script = screens.GetScriptObj(eGUISetID::FishInven);
    return script ? script->GetComponent<UI_FishInven>() : nullptr;
}

} // namespace

void UI_Control::UIOn_FishPopUP(int _index, std::string _sprName, std::string _title, std::string _info) {
    // The lambda holds its own copies of the texts, so it doesn't depend on the caller's strings.
    Open(eGUISetID::FishPopUP, [=](GameObject& screen) {
        if (UI_FishPopup* popup = screen.GetComponent<UI_FishPopup>())
            popup->SetFish(_index, _sprName, _title, _info);
    });
}

void UI_FishPopup::OnStartUI() {
    const bool aquarium = WorkRegistry::Instance().GetWork(AquariumWorkIndex) != nullptr;
    if (GameObject* move = bt_aqua.TryGet()) move->SetActive(aquarium);
    // Without an aquarium the sell button stands alone at x 0; with one it moves to -132 to make
    // room for the second button.
    if (GameObject* sell = bt_sell.TryGet()) sell->SetLocalPosition({aquarium ? SellBesideX : 0, ButtonY, 0});
}

void UI_FishPopup::SetFish(int _fishIndex, std::string _sprName, std::string _title, std::string _infoTxt) {
    fishIndex = _fishIndex;
    if (Sprite* picture = spr_fish.TryGet()) picture->SetSprite(std::move(_sprName));
    if (Label* info = lb_info.TryGet()) info->SetText(std::move(_infoTxt));
    if (Label* title = lb_title.TryGet()) title->SetText(std::move(_title));
}

// The aquarium's list hands over a kind of fish, not a place in the box: from there the popup
// only shows it, and its buttons change nothing.
bool UI_FishPopup::FromBox() const {
    return !UI_Control::Instance().IsOpenUI(eGUISetID::AquaInven);
}

void UI_FishPopup::SellFish() {
    // The fish is named by its position in the box, while its text row is looked up by id, so
    // FishAt translates one into the other.
    if (FromBox()) mb::Fish::Instance().SellFish(fishIndex, FishTexts::Row(FishAt(fishIndex)));
    Close();
}

void UI_FishPopup::ToAqua() {
    if (FromBox()) mb::Fish::Instance().MoveToAqua(fishIndex, FishTexts::Row(FishAt(fishIndex)));
    Close();
}

void UI_FishPopup::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::FishPopUP, false);
}

void UI_FishPopup::Close() {
    UI_Control::Instance().CloseUI(eGUISetID::FishPopUP, false);
    // The list may have changed, so an open box draws itself again; OnCloseButton changes nothing
    // and leaves the box alone.
    if (UI_FishInven* box = OpenBox()) box->ShowUI();
}

} // namespace mb
