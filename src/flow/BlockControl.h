#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace mb {

class Label;

// The scene that tells a blocked player why the game cannot go on, with the player's id for the
// support desk and a button to quit.
class BlockControl : public Component {
public:
    Ref<Label> userID;
    Ref<Label> message;
    MB_FIELDS(BlockControl, MB_FIELD(userID), MB_FIELD(message))

    void SendSupportMail();
    void Quit();

protected:
    void Start() override;
};

} // namespace mb
