/*
 * Keeps the register of loaded screens and decides which are open. Open reads a catalogue row for
 * UIOn_ByID, which reuses a live screen or loads one; StartUI then closes open screens on the same
 * or higher layers and shows it. CloseUI hides a screen and, unless another is taking its place,
 * can bring back the one it replaced. ltRegistUI holds the records, ltOpenUI the open ids in order
 * of opening, and lastUIStack the screens displaced on their own layer. Screen messages may change
 * these lists midway, so records are held by shared pointer while they run.
 */
#include "ui/framework/UI_Control.h"

#include "engine/widgets/Canvas.h"

#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/widgets/Panel.h"
#include "flow/SoundManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Singleton.h"
#include "state/CloudData.h"
#include "state/LocalSave.h"
#include "state/SaveKey.h"
#include "ui/cats/UI_Observatory.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ScreenCatalogue.h"

#include <algorithm>

namespace mb {
namespace {
constexpr const char* UIRootName = "UI Root";
constexpr const char* StageScene = "main";
constexpr const char* TowerScene = "cattower";

bool IsMissing(const Ref<GameObject>& ref) {
    return !ref;
}
} // namespace

UI_Control& UI_Control::Instance() {
    return Singleton<UI_Control>::Instance();
}
void UI_Control::Delete() {
    Singleton<UI_Control>::Delete();
}

GameObject& UI_Control::UIRoot() {
    if (GameObject* root = GameObject::FindInScenes(UIRootName)) return *root;
    // Screens take their parent's layer when loaded; on the interface's layer the models and
    // particles of their templates are drawn among the widgets.
    GameObject* root = GameObject::Create(UIRootName);
    root->SetLayer(Canvas::UiLayer);
    return *root;
}

void UI_Control::UIOn_ByID(eGUISetID guid, eTwinUI_Type twin, eGUILayer layer, const std::string& path,
                           bool useBlur, const SetUp& action, bool frontAction) {
    BaseTwinUIData* entry = Find(guid);
    GameObject* screen = entry ? entry->transUI.TryGet() : nullptr;
    if (!screen) {
        screen = GuiHelpers::Instance().ResourcesLoadGUI(UIRoot(), path);
        if (!screen) {
            // Nothing loaded: the stale entry is gone and nothing opens.
            RemoveUI(guid);
            return;
        }
        RegistUI(guid, twin, layer, screen, screen, OnStartName, OnCloseName, useBlur);
    }
    // Handlers run by StartUI may destroy the screen, so the later action goes through a Ref and
    // is skipped if the object has gone.
    Ref<GameObject> target = screen;
    // A front action prepares the screen before its start message is sent; otherwise the action
    // runs on the screen already started.
    if (action && frontAction) action(*screen);
    StartUI(guid);
    if (action && !frontAction && target) action(*target);
}

void UI_Control::Open(eGUISetID id, const SetUp& action, bool frontAction, const char* path) {
    const ScreenRow* row = ScreenCatalogue::Find(id);
    // A path given by the caller replaces the row's own, as screens without a fixed template need.
    // The row is still required, for its layer, kind and blur.
    const char* from = path ? path : row ? row->path : nullptr;
    if (!row || !from) return;
    UIOn_ByID(id, row->kind, row->layer, from, row->blur, action, frontAction);
}

void UI_Control::UIOn_Build_Event(const Entity_Work::Param* asset) {
    constexpr int BeginnerEventWork = 8;
    constexpr int BeginnerEvents[] = {1000, 1001};
    if (!asset) return;
    if (asset->type == BeginnerEventWork && std::find(std::begin(BeginnerEvents), std::end(BeginnerEvents),
                                                      asset->eventType) != std::end(BeginnerEvents))
        UIOn_EventBeginner();
    if (GameExtensions::IsEventWork(*asset)) {
        UIOn_SeasonEvent_EventWork(-1);
        // The flag is read before it is set below, so the guide opens with the event screen the
        // first time and not again while the flag stays set.
        if (!GameExtensions::GetSeasonEventGuideView()) UIOn_SeasonEventGuide_EventWork(-1);
        GameExtensions::SetSeasonEventGuideView(true);
    }
}

bool UI_Control::RegistUI(eGUISetID id, eTwinUI_Type uiType, eGUILayer layer, GameObject* transUI,
                          GameObject* transScript, std::string onFuncName, std::string offFuncName,
                          bool enableBlur) {
    // An older record of this id is dropped first, because the overload called at the end refuses
    // an id that is already registered.
    std::erase_if(ltRegistUI, [id](const auto& e) { return e->Id == id; });
    auto entry = std::make_shared<BaseTwinUIData>(id);
    entry->uiType = uiType;
    entry->layer = layer;
    entry->transUI = transUI;
    entry->transScript = transScript;
    entry->onFuncName = std::move(onFuncName);
    entry->offFuncName = std::move(offFuncName);
    entry->bEnableBlur = enableBlur;
    // A registered screen waits hidden until StartUI activates it.
    if (transUI) transUI->SetActive(false);
    return RegistUI(std::move(entry));
}

bool UI_Control::RegistUI(std::shared_ptr<BaseTwinUIData> entry) {
    if (!entry || IsExist(entry->Id) || IsMissing(entry->transUI)) return false;
    ltRegistUI.push_back(std::move(entry));
    return true;
}

BaseTwinUIData* UI_Control::Find(eGUISetID id) const {
    // The pointer returned is good only while the record stays in the list; code that sends
    // messages takes a shared pointer to it as well.
    for (const auto& e : ltRegistUI)
        if (e->Id == id) return e.get();
    return nullptr;
}

bool UI_Control::IsOpenUI(eGUISetID id) const {
    BaseTwinUIData* entry = Find(id);
    return entry && entry->bOpenUI;
}

bool UI_Control::SetBlur(eGUISetID id, bool on) {
    BaseTwinUIData* entry = Find(id);
    if (!entry) return false;
    entry->bEnableBlur = on;
    return true;
}

GameObject* UI_Control::StartUI(eGUISetID targetId) {
    BaseTwinUIData* found = Find(targetId);
    if (!found || IsMissing(found->transUI)) return nullptr;
    // Handlers below may change the registry; hold the entry itself.
    std::shared_ptr<BaseTwinUIData> target;
    for (const auto& e : ltRegistUI)
        if (e.get() == found) target = e;
    for (size_t i = 0; i < ltRegistUI.size(); ++i) {
        std::shared_ptr<BaseTwinUIData> other = ltRegistUI[i];
        // Screens on lower layers stay open beneath the new one. Those on the same layer are
        // remembered for reopening, while those on higher layers are just closed.
        if (other->Id == targetId || !other->bOpenUI || int(other->layer) < int(target->layer)) continue;
        if (other->layer == target->layer) lastUIStack.push_back(other);
        // Passing true stops CloseUI from taking the screen just stacked and opening it again at
        // once.
        CloseUI(other->Id, true);
    }
    // This has to be asked after the closing loop and before the new id is added. A switch between
    // two screens can empty the list, which turns the blur off and then sets it again from the new
    // screen.
    if (ltOpenUI.empty()) FirstScreenOpens(*target);
    // The overlay is shown only after the loop above, since each completed close in it hides the
    // overlay.
    if (int(target->layer) > PopupLayers) {
        GuiHelpers::Instance().ShowBlackUI(true, true);
    }
    if (!target->bOpenUI) {
        target->bOpenUI = true;
        // The id can still be listed from an earlier record that was replaced while open, so it is
        // not added twice.
        if (std::find(ltOpenUI.begin(), ltOpenUI.end(), targetId) == ltOpenUI.end())
            ltOpenUI.push_back(targetId);
    }
    if (GameObject* ui = target->transUI.TryGet()) ui->SetActive(true);
    if (GameObject* script = target->transScript.TryGet(); script && !target->onFuncName.empty())
        script->SendMessage(target->onFuncName, target->transUI.GetId());
    SoundManager::Instance().OpenUI(0);
    // The reference is resolved again because the start handler may have destroyed the object; the
    // caller then gets null.
    return target->transScript.TryGet();
}

void UI_Control::FirstScreenOpens(const BaseTwinUIData& target) {
    // The blur follows the screen that opens while no other is open; screens opened over it do not
    // change it. One on Fix1 leaves the camera as it is.
    if (target.layer != eGUILayer::Fix1) GuiHelpers::Instance().SetCameraBlur(target.bEnableBlur);
    const std::string& scene = SceneManager::ActiveName();
    if (scene == StageScene || scene == TowerScene) anyOpenChanged_.Invoke(true);
}

void UI_Control::LastScreenClosed() {
    GuiHelpers::Instance().SetCameraBlur(false);
    const std::string& scene = SceneManager::ActiveName();
    if (scene == StageScene || scene == TowerScene) anyOpenChanged_.Invoke(false);
}

bool UI_Control::CloseUI(eGUISetID targetId, bool otherOpenUI) {
    BaseTwinUIData* found = Find(targetId);
    if (!found || !found->bOpenUI) return false;
    std::shared_ptr<BaseTwinUIData> target;
    for (const auto& e : ltRegistUI)
        if (e.get() == found) target = e;
    // Closing the options lets saving go on, which the save-slot choice held back.
    if (targetId == eGUISetID::Option) CloudData::s_IsForceNotSave = false;
    if (targetId == eGUISetID::Observatory)
        if (GameObject* script = target->transScript.TryGet())
            if (auto* observatory = script->GetComponent<UI_Observatory>();
                observatory && observatory->CloseAction())
                return false;
    // The record is marked closed before the message goes out, so a handler that asks finds the
    // screen closed, and a nested close of the same id returns at once.
    target->bOpenUI = false;
    std::erase(ltOpenUI, targetId);
    if (GameObject* script = target->transScript.TryGet(); script && !target->offFuncName.empty())
        script->SendMessage(target->offFuncName);
    if (ltOpenUI.empty()) LastScreenClosed();
    // Every close hides the overlay, even with a popup screen still open over another.
    GuiHelpers::Instance().ShowBlackUI(false, true);
    if (GameObject* ui = target->transUI.TryGet()) ui->SetActive(false);
    if (!otherOpenUI) ReopenFromStack(target->layer);
    // Closing a screen above the popup limit makes the open Main1 and Main2 panels fully opaque
    // again, after any reopening has settled which screens those are.
    if (int(target->layer) > PopupLayers) {
        for (eGUILayer layer : {eGUILayer::Main1, eGUILayer::Main2})
            if (GameObject* open = GetOpenUI(layer))
                if (auto* panel = open->GetComponent<Panel>()) panel->alpha = 1;
    }
    return true;
}

void UI_Control::ReopenFromStack(eGUILayer closedLayer) {
    // Only the top of the stack counts, and only on the layer just closed. If B displaced A on
    // Main1, closing B brings A back, but closing a popup over B does not.
    if (lastUIStack.empty() || lastUIStack.back()->layer != closedLayer) return;
    std::shared_ptr<BaseTwinUIData> previous = lastUIStack.back();
    // The entry is popped before StartUI, which may itself push onto this stack. The reopen
    // message follows the normal start message, so the screen gets both.
    lastUIStack.pop_back();
    if (GameObject* script = StartUI(previous->Id)) script->SendMessage(ReOpenName);
}

bool UI_Control::CloseLastUI() {
    if (ltOpenUI.empty()) return false;
    CloseUI(ltOpenUI.back(), false);
    return true;
}

void UI_Control::CloseAllUI() {
    // The stack is emptied first, or each close could bring back a screen that had been displaced.
    lastUIStack.clear();
    for (size_t i = 0; i < ltRegistUI.size(); ++i)
        if (ltRegistUI[i]->bOpenUI) CloseUI(ltRegistUI[i]->Id, false);
}

void UI_Control::CloseLayerUI(eGUILayer layer) {
    for (size_t i = 0; i < ltRegistUI.size(); ++i)
        if (ltRegistUI[i]->bOpenUI && ltRegistUI[i]->layer == layer) CloseUI(ltRegistUI[i]->Id, false);
}

bool UI_Control::IsClosedByOther(eGUISetID id) const {
    // Only the most recently displaced screen counts; one deeper in the stack gives false.
    return !lastUIStack.empty() && lastUIStack.back()->Id == id;
}

GameObject* UI_Control::GetOpenUI(eGUILayer layer) const {
    // Open ids are kept in order of opening, so the screen opened earliest on the layer is the one
    // found.
    for (eGUISetID id : ltOpenUI)
        if (BaseTwinUIData* e = Find(id); e && e->layer == layer) return e->transScript.TryGet();
    return nullptr;
}

eGUISetID UI_Control::GetOpenUIID(eGUILayer layer) const {
    for (eGUISetID id : ltOpenUI)
        if (BaseTwinUIData* e = Find(id); e && e->layer == layer) return id;
    return eGUISetID::None;
}

GameObject* UI_Control::GetAnyOpenUI() const {
    for (eGUISetID id : ltOpenUI)
        if (BaseTwinUIData* e = Find(id)) return e->transScript.TryGet();
    return nullptr;
}

GameObject* UI_Control::GetUIObj(eGUISetID id) const {
    BaseTwinUIData* e = Find(id);
    return e ? e->transUI.TryGet() : nullptr;
}

GameObject* UI_Control::GetScriptObj(eGUISetID id) const {
    BaseTwinUIData* e = Find(id);
    return e ? e->transScript.TryGet() : nullptr;
}

bool UI_Control::RemoveUI(eGUISetID id) {
    if (!IsExist(id)) return false;
    // An open screen is closed while its record still exists, so that its close message is sent
    // and the open list is updated.
    if (IsOpenUI(id)) CloseUI(id, false);
    std::erase_if(ltRegistUI, [id](const auto& e) { return e->Id == id; });
    return true;
}

void UI_Control::RemoveAll() {
    for (size_t i = 0; i < ltRegistUI.size(); ++i)
        if (ltRegistUI[i]->bOpenUI) CloseUI(ltRegistUI[i]->Id, false);
    ClearData();
}

void UI_Control::ClearData() {
    // No close messages are sent from here, which is why RemoveAll closes the open screens before
    // calling it.
    ltRegistUI.clear();
    ltOpenUI.clear();
}

} // namespace mb
