#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/BigNumber.h"

namespace mb {

// Every currency the player holds: gold and energy without bound, the capped gem, coin, play and
// travel points, and the time and treasure tickets in their slots. An add with add false only
// answers whether the change is possible; with add true it applies it, stores the value under its
// key and tells the HUD, and a shortfall shows the shortage toast.
class Currencies : public MethodGroup<Currencies> {
public:
    bool AddGold(BigNumber amount, bool add);
    bool AddGold(int amount, bool add);
    bool AddEnergy(BigNumber amount, bool add);
    bool AddEnergy(int amount, bool add);
    bool AddGem(int amount, bool add);
    bool AddCoin(int amount, bool add);
    bool AddPlayPoint(int amount, bool add);
    bool AddTravelPoint(int amount, bool add);
    // A slot above 99 keeps 99 and pays the surplus at once as hours of average income.
    bool AddTicketGold(int slot, int amount, bool useMail, bool add);
    bool AddTicketEnergy(int slot, int amount, bool useMail, bool add);
    bool AddTicketTreasure(int slot, int amount, bool useMail, bool add);
    // Pays a price (0 or negative) in any currency a price can be given in.
    bool ConsumeMoney(int moneyType, int amount, bool add);

    BigNumber GetGold() const;
    BigNumber GetEnergy() const;
    int GetGem() const;
    int GetCoin() const;
    int GetPlayPoint() const;
    int GetTravelPoint() const;

    void AddVipPoint(int amount, bool save);
    void AddSpecialItem(int type, int change);
    int GetSpecialItem(int type) const;
    void ResetFakeAdsCount();

    // Seconds of average income that one ticket of each slot is worth.
    static constexpr int TicketSeconds[3] = {3600, 10800, 21600};

private:
    bool AddCapped(int& held, int amount, bool add, int moneyType, int cap);
    bool AddTimeTicket(int slot, int amount, bool add, bool gold);
};

} // namespace mb
