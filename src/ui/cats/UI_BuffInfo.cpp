/*
 * Fills a small popup about one running helper with its icon and a line of text. UIOn_BuffInfo
 * opens the screen and, in the callback that receives it, hands the index and sprite name to
 * SetBuff, which writes both parts. The text comes from GetInfoTxt, a static lookup that needs no
 * open screen, so the wording for an index is decided in one place.
 */
#include "ui/cats/UI_BuffInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/BALANCE.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"
#include "foundation/Singleton.h"
#include "ui/cats/ScreenBits.h"
#include "ui/framework/UI_Control.h"

#include <cmath>

namespace mb {
namespace {

const RegisterComponent<UI_BuffInfo> registration("UI_BuffInfo",
                                                  {{"OnCloseButton", &UI_BuffInfo::OnCloseButton}});

} // namespace

void UI_Control::UIOn_BuffInfo(int _buffIndex, std::string _sprName) {
    Open(eGUISetID::BuffInfo, [_buffIndex, _sprName](GameObject& screen) {
        if (auto* popup = screen.GetComponent<UI_BuffInfo>()) popup->SetBuff(_buffIndex, _sprName);
    });
}

std::string UI_BuffInfo::GetInfoTxt(int buffIndex) {
    switch (buffIndex) {
    // Rounding comes before the conversion because the float result can fall just short: 1.15
    // gives about 14.999998, which should read 15. A factor of 1.5 reads 50 in the "more" text,
    // 0.8 reads 20 in the other, and exactly 1 takes the second path with 0.
    case defBuffIndex::nightBuff: {
        // The factor multiplies what rest places bring back at night: above one it is a gain, and
        // telling it as a saving would read "-50% less".
        const float factor = Singleton<BALANCE>::Instance().NightEnergyFactor;
        if (factor > 1)
            return Localization::Format("buff_nightEnergyMore", math::ToInt(std::round((factor - 1) * 100)));
        return Localization::Format("buff_nightEnergy", math::ToInt(std::round((1 - factor) * 100)));
    }
    case defBuffIndex::umbrella:
        return Localization::Get("goods3_info0");
    case defBuffIndex::swan:
        return Localization::Get("goods4_info0");
    default:
        return "";
    }
}

void UI_BuffInfo::SetBuff(int buffIndex, const std::string& sprName) {
    if (Sprite* icon = spr_icon.TryGet()) icon->SetSprite(sprName);
    SetText(lb_text, GetInfoTxt(buffIndex));
}

void UI_BuffInfo::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::BuffInfo);
}

} // namespace mb
