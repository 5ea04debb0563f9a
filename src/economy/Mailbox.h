#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/BigNumber.h"
#include "state/records/MailData.h"

#include <memory>
#include <string>

namespace mb {

// Rewards the player collects later: package contents, purchased goods, daily goods of timed
// packages, server grants, overflow of a full store, catalog deliveries. Oldest first.
class Mailbox : public MethodGroup<Mailbox> {
public:
    // The line of the sloth's mail: its daily gift, and the extra of a level bought during the day.
    static constexpr const char* SlothContext = "mailType_build107_sub";

    void AddMail(int mailType, int rewardType, int rewardValue, const std::string& context, bool save);
    void AddMail(int mailType, int rewardType, BigNumber bigNumber, const std::string& context);
    // Claims an item; a grant refused for lack of room keeps it and says why.
    void ReadMail(const std::shared_ptr<MailData>& mail);
    void RemoveMail(const std::shared_ptr<MailData>& mail);
    void CheckMailPeriod();
    // Days an item of that type is kept; 0 keeps it until claimed.
    static int GetRemainMailDay(int mailType);

private:
    // True when the grant was made (or there was nothing to grant); false leaves the mail waiting.
    bool Grant(int rewardType, int value);
};

} // namespace mb
