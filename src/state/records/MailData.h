#pragma once
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "state/BigNumberSlotCodec.h"

#include <string>

namespace mb {

// Saved: one letter in the mailbox. Field names are stored (hashed) in the slot; never rename them.
struct MailData {
    int _mailType = 0;
    DateTime _time = Clock::Current().UtcNow();
    int _rewardType = 0;
    int _rewardValue = 0;
    std::string _context;
    BigNumber _bigNumber{};

    MB_FIELDS(MailData, MB_FIELD(_mailType), MB_FIELD(_time), MB_FIELD(_rewardType), MB_FIELD(_rewardValue),
              MB_FIELD(_context), MB_FIELD(_bigNumber))
};

} // namespace mb
