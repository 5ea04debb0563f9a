#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Routine.h"

namespace mb {

// The player's account goes for good: the screens close, the game moves to the scene "delete", and
// there the device's preferences and every cloud slot are deleted. That scene tells how it went and
// offers only the way out.
class AccountDeletion : public MethodGroup<AccountDeletion> {
public:
    void DeleteAccount();

private:
    static Routine DeleteAccountCoroutine();
    static void DeleteAllData();
};

} // namespace mb
