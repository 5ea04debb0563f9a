#pragma once
#include "engine/core/Callbacks.h"
#include "ui/framework/BaseTwinUIData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mb {

// Opens and closes every screen and framed popup. A screen is loaded from its template the first
// time it opens in a scene and registered under its id; opening one closes the open screens of its
// layer and above (those of its own layer go on the back stack and come back when it closes).
// Handlers of screens run inside these operations and may open and close screens themselves.
class UI_Control {
public:
    using SetUp = std::function<void(GameObject&)>;
    static UI_Control& Instance();
    // Forgets every screen: on changing between the stage and the tower, and on a reload.
    static void Delete();

    // --- Opening by id: loads and registers when needed, then starts the screen.
    void UIOn_ByID(eGUISetID guid, eTwinUI_Type twin, eGUILayer layer, const std::string& path, bool useBlur,
                   const SetUp& action = {}, bool frontAction = false);

    // --- Registry
    bool RegistUI(eGUISetID id, eTwinUI_Type uiType, eGUILayer layer, GameObject* transUI,
                  GameObject* transScript, std::string onFuncName, std::string offFuncName, bool enableBlur);
    bool RegistUI(std::shared_ptr<BaseTwinUIData> entry);
    BaseTwinUIData* Find(eGUISetID id) const;
    bool IsExist(eGUISetID id) const { return Find(id) != nullptr; }
    bool IsOpenUI(eGUISetID id) const;
    bool SetBlur(eGUISetID id, bool on);
    bool RemoveUI(eGUISetID id);
    void RemoveAll();
    void ClearData();

    // --- Opening and closing
    GameObject* StartUI(eGUISetID targetId);
    bool CloseUI(eGUISetID targetId, bool otherOpenUI = false);
    bool CloseLastUI();
    void CloseAllUI();
    void CloseLayerUI(eGUILayer layer);

    // --- The back stack
    bool IsClosedByOther(eGUISetID id) const;
    void ResetLastUI() { lastUIStack.clear(); }
    const std::vector<std::shared_ptr<BaseTwinUIData>>& GetLastUIStack() const { return lastUIStack; }
    bool ExistLastUI() const { return !lastUIStack.empty(); }

    // --- What is open
    GameObject* GetOpenUI(eGUILayer layer) const;
    eGUISetID GetOpenUIID(eGUILayer layer) const;
    GameObject* GetAnyOpenUI() const;
    int GetOpenUICount() const { return int(ltOpenUI.size()); }
    const std::vector<eGUISetID>& OpenIds() const { return ltOpenUI; }
    GameObject* GetUIObj(eGUISetID id) const;
    GameObject* GetScriptObj(eGUISetID id) const;

    void SetShowOn(GameObject* trans) { showOnTrans = trans; }
    bool IsShowOhterTrans() const { return bool(showOnTrans); }

    // The object every screen is created under: the scene's "UI Root", made when missing.
    static GameObject& UIRoot();

    // Told whenever the count of open screens goes from none to some (true) or back (false).
    Callbacks<bool>& AnyOpenChanged() { return anyOpenChanged_; }

    static constexpr const char* OnStartName = "OnStartUI";
    static constexpr const char* OnCloseName = "OnCloseUI";
    static constexpr const char* ReOpenName = "ReOpenUI";

private:
    void FirstScreenOpens(const BaseTwinUIData& target);
    void LastScreenClosed();
    void ReopenFromStack(eGUILayer closedLayer);

    std::vector<std::shared_ptr<BaseTwinUIData>> ltRegistUI;
    std::vector<eGUISetID> ltOpenUI;
    std::vector<std::shared_ptr<BaseTwinUIData>> lastUIStack;
    Ref<GameObject> showOnTrans;
    Callbacks<bool> anyOpenChanged_;
};

} // namespace mb
