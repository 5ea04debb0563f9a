#pragma once
#include "engine/core/Port.h"

namespace mb {

// The screen of the scene "delete", told how the deletion of the player's cloud data ended. Both
// texts carry the button that quits the game.
class AccountDeletionPort : public Port<AccountDeletionPort> {
public:
    virtual void ShowMsg() {}
    virtual void ShowFailure() {}
};

} // namespace mb
