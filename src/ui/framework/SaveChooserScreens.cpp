// What saving asks of the screens: the save chooser over the stage, closing every screen, a fresh
// screen manager for the next scene, and the notice that neither copy of a town could be read.
#include "engine/core/GameObject.h"
#include "flow/SceneFlow.h"
#include "foundation/Localization.h"
#include "state/ports/SaveChooserPort.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_SelectSave.h"

namespace mb {
namespace {

constexpr const char* ChooserPath = "UI/set_selectSave";

class SaveChooserScreens final : public SaveChooserPort {
public:
    SaveChooserScreens() { SaveChooserPort::Attach(this); }

    void OpenSaveChooser(const SaveChoice& choice, std::function<void()> cloudAction,
                         std::function<void()> deviceAction) override {
        CloseSaveChooser();
        GameObject* panel = GuiHelpers::Instance().ResourcesLoadGUI(ChooserPath);
        UI_SelectSave* chooser = panel ? panel->GetComponent<UI_SelectSave>() : nullptr;
        if (!chooser) return;
        chooser->Fill(choice);
        chooser->SetAction(std::move(cloudAction), std::move(deviceAction));
        chooser_ = panel;
        SceneFlow::Instance().SetSelectSave(panel);
    }

    void CloseSaveChooser() override {
        if (GameObject* panel = chooser_.TryGet()) GameObject::Destroy(panel);
        chooser_ = {};
    }

    void CloseAllUI() override { UI_Control::Instance().CloseAllUI(); }
    void DeleteScreenManager() override { UI_Control::Delete(); }

    void ShowSavesSetAside() override {
        CommonPopupManager::Instance().StartPopup(ePopupType::CONFIRM,
                                                  Localization::Get("msg_savesSetAside"));
    }

private:
    Ref<GameObject> chooser_;
};

SaveChooserScreens screens;

} // namespace
} // namespace mb
