#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/framework/eGUILayer.h"
#include "ui/framework/eGUISetID.h"

#include <string>
#include <vector>

namespace mb {

// One registered screen: its root object, the object that carries its handlers, its layer and
// whether it is open.
struct BaseTwinUIData {
    explicit BaseTwinUIData(eGUISetID id) : Id(id) {}

    eGUISetID Id;
    eTwinUI_Type uiType = eTwinUI_Type::Scale;
    Ref<GameObject> transUI;
    Ref<GameObject> transScript;
    eGUILayer layer = eGUILayer::None;
    std::string onFuncName;
    std::string offFuncName;
    bool bOpenUI = false;
    bool bEnableBlur = true;
    std::vector<bool> bGuideOn;

    bool IsOpen() const { return bOpenUI; }
};

} // namespace mb
