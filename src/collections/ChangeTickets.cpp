/*
 * Changes and reads ticket counts that live in the shared game data, so the class itself holds no
 * state. Normal and special tickets sit in a vector indexed by kind, limited ones in a map keyed
 * by ticket type, and each store has its own save call. Additions pass through CapAndMail before
 * they are written back, and a save follows only when the count really changed. Consuming checks
 * for at least one ticket, takes it and saves.
 */
#include "collections/ChangeTickets.h"

#include "foundation/Constants.h"
#include "foundation/Ids.h"
#include "foundation/defMoneyType.h"
#include "state/DataManager.h"

namespace mb {
namespace {

// Indexed by kind, so the order must follow Normal = 0 and Special = 1.
constexpr int KindTypes[] = {defMoneyType::TICKET_CHANGE_NORMAL, defMoneyType::TICKET_CHANGE_SPECIAL};
constexpr const char* FullStoreContext = "msg_fullTicket";

// The new count of a store, the surplus above the cap sent to the mailbox as one item.
int CapAndMail(int type, int sum) {
    if (sum <= MAX::TICKET) return sum;
    // With a cap of 99, 95 held and 10 added make 105: 6 go to the mail and 99 is returned.
    DataManager::Instance().AddMail(defMailType::OverFlow, type, sum - MAX::TICKET, FullStoreContext, true);
    return MAX::TICKET;
}

std::vector<int>& Counts() {
    return DataManager::Instance().mGameData.ticket_change;
}

int CountOf(int kind) {
    const std::vector<int>& counts = Counts();
    // A kind beyond the vector's end counts as 0, and so does a negative one, because the cast
    // turns it into a huge index.
    return size_t(kind) < counts.size() ? counts[size_t(kind)] : 0;
}

} // namespace

void ChangeTickets::AddChangeTicket(int kind, int amount) {
    if (kind < Normal || kind > Special) return;
    std::vector<int>& counts = Counts();
    if (counts.size() <= size_t(kind)) counts.resize(size_t(kind) + 1, 0);
    int sum = CapAndMail(KindTypes[kind], counts[size_t(kind)] + amount);
    // A full store sends the whole amount to the mail and keeps its count, so there is nothing to
    // save.
    if (sum == counts[size_t(kind)]) return;
    counts[size_t(kind)] = sum;
    DataManager::Instance().SaveTicketChange();
}

bool ChangeTickets::AddChangeLimitedTicket(int type, int amount) {
    if (!defMoneyType::CheckTicketType_LimitedChange(type)) return false;
    // The lookup creates a zero entry for a type not held yet; GetLimitedChangeTicketCount relies
    // on this.
    int& count = DataManager::Instance().mGameData.ticket_limitedChange[type];
    int sum = CapAndMail(type, count + amount);
    if (sum != count) {
        count = sum;
        DataManager::Instance().SaveLimitedTicketChange();
    }
    return true;
}

int ChangeTickets::GetChangeTicketNormalCount() const {
    return CountOf(Normal);
}

int ChangeTickets::GetChangeTicketSpecialCount() const {
    return CountOf(Special);
}

int ChangeTickets::GetLimitedChangeTicketCount(int type) {
    auto& tickets = DataManager::Instance().mGameData.ticket_limitedChange;
    if (auto it = tickets.find(type); it != tickets.end()) return it->second;
    if (!AddChangeLimitedTicket(type, 0)) return -1;
    return 0;
}

bool ChangeTickets::ConsumeChangeTicket(int kind) {
    if (CountOf(kind) < 1) return false;
    // The count test above also proves that the index lies inside the vector.
    --Counts()[size_t(kind)];
    DataManager::Instance().SaveTicketChange();
    return true;
}

bool ChangeTickets::ConsumeChangeTicketLimited(int type) {
    auto& tickets = DataManager::Instance().mGameData.ticket_limitedChange;
    auto it = tickets.find(type);
    if (it == tickets.end() || it->second < 1) return false;
    // The last ticket takes its map entry with it, so the iterator must not be used after this
    // line.
    if (--it->second < 1) tickets.erase(it);
    DataManager::Instance().SaveLimitedTicketChange();
    return true;
}

} // namespace mb
