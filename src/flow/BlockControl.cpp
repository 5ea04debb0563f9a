#include "flow/BlockControl.h"

#include "engine/core/ComponentType.h"
#include "engine/widgets/Label.h"
#include "flow/GameManager.h"
#include "foundation/Localization.h"
#include "state/PlayerState.h"

namespace mb {
namespace {

const RegisterComponent<BlockControl> registration("BlockControl",
                                                   {{"SendSupportMail", &BlockControl::SendSupportMail},
                                                    {"Quit", &BlockControl::Quit}});

// Shown when the account itself is not blocked: play is not offered in this region.
constexpr const char* RegionNoticeKey = "msg_blockIPChina";
// Shown to an account the game server marked blocked.
constexpr const char* BlockedAccountKey = "block1";

} // namespace

void BlockControl::Start() {
    const PlayerState& player = PlayerState::Instance();
    // The id is what the support desk asks for.
    if (Label* text = userID.TryGet()) text->SetText(player.GetUserID());
    if (Label* text = message.TryGet())
        text->SetText(Localization::Get(player.IsBlock() ? BlockedAccountKey : RegionNoticeKey));
}

void BlockControl::SendSupportMail() {
    SupportMail::Instance().SendBlockMail();
}

void BlockControl::Quit() {
    GameManager::JustQuit();
}

} // namespace mb
