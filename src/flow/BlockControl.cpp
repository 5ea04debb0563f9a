#include "flow/BlockControl.h"

#include "engine/core/ComponentType.h"
#include "engine/widgets/Label.h"
#include "flow/GameManager.h"
#include "foundation/Localization.h"

namespace mb {
namespace {

const RegisterComponent<BlockControl> registration("BlockControl",
                                                   {{"SendSupportMail", &BlockControl::SendSupportMail},
                                                    {"Quit", &BlockControl::Quit}});

// Shown when the account itself is not blocked: play is not offered in this region.
constexpr const char* RegionNoticeKey = "msg_blockIPChina";

} // namespace

void BlockControl::Start() {
    // PENDING(Player state and saving): userID shows DataManager::GetUserID(), and a blocked account
    // (DataManager::IsBlock) shows "block1" in place of the region notice.
    if (Label* text = message.TryGet()) text->SetText(Localization::Get(RegionNoticeKey));
}

void BlockControl::SendSupportMail() {
    // PENDING(Support mail): GameManager::SendSupportMail() composes the mail to the support desk.
}

void BlockControl::Quit() {
    GameManager::JustQuit();
}

} // namespace mb
