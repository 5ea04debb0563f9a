#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>

namespace mb {

class Label;
class Sprite;

// One helper running on the stage: the night, the umbrella or the swan.
class UI_BuffInfo : public Component {
public:
    Ref<Sprite> spr_icon;
    Ref<Label> lb_text;
    MB_FIELDS(UI_BuffInfo, MB_FIELD(spr_icon), MB_FIELD(lb_text))

    void SetBuff(int buffIndex, const std::string& sprName);
    static std::string GetInfoTxt(int buffIndex);
    void OnCloseButton();
};

} // namespace mb
