#pragma once
#include "engine/core/MethodGroup.h"

namespace mb {

// The tickets that pay for the observatory's re-rolls of a cat: normal and special ones, and the
// seven limited ones that each turn a cat into one fixed body type. A store holds at most 99 of
// each; the surplus goes to the mailbox.
class ChangeTickets : public MethodGroup<ChangeTickets> {
public:
    static constexpr int Normal = 0;
    static constexpr int Special = 1;

    void AddChangeTicket(int kind, int amount);
    // False for a type that is no limited ticket.
    bool AddChangeLimitedTicket(int type, int amount);
    int GetChangeTicketNormalCount() const;
    int GetChangeTicketSpecialCount() const;
    // -1 for a type that is no limited ticket; an unknown one gets an empty entry.
    int GetLimitedChangeTicketCount(int type);
    bool ConsumeChangeTicketNormal() { return ConsumeChangeTicket(Normal); }
    bool ConsumeChangeTicketSpecial() { return ConsumeChangeTicket(Special); }
    bool ConsumeChangeTicketLimited(int type);

private:
    bool ConsumeChangeTicket(int kind);
};

} // namespace mb
