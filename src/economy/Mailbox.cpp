/*
 * Keeps the mail list in the shared game data and turns a mail into its reward when it is read.
 * Reading takes one of four paths: no reward, a big amount paid straight to gold or energy, a
 * reward offered at single or double value, or a plain grant that may be refused. The mail leaves
 * the list after the reward is handed over, and each removal saves the list. The period check
 * drops mails whose days have run out without granting them.
 */
#include "economy/Mailbox.h"

#include "economy/ScreenPort.h"
#include "foundation/Constants.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/PopupPort.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defMoneyType.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"

namespace mb {
namespace {

GameData& Game() {
    return DataManager::Instance().mGameData;
}

constexpr int ShoppingMail = 2;
constexpr int DailyGoodsMail = 5;
constexpr int FurnitureShopMail = 7;
constexpr int PushEventMail = 999;
constexpr int KeptUntilClaimed = 0;
constexpr int KeptLong = 7;
constexpr int KeptShort = 3;
constexpr int SmallTimeReward = 3600;
constexpr int SmallEventItems = 10;

// Whether an item is offered doubled for play points instead of granted at once.
bool OffersDouble(const MailData& mail) {
    int v = mail._rewardValue;
    bool daily = mail._mailType == PushEventMail;
    switch (mail._rewardType) {
    case defRewardType::COIN:
        return daily;
    case defRewardType::GOLD_TIME:
    case defRewardType::ENERGY_TIME:
        // A time reward of 1800 is offered doubled from any mail, one of 7200 only from the push
        // event mail.
        return v <= SmallTimeReward || daily;
    case defRewardType::EVENTITEM:
        return v <= SmallEventItems || daily;
    default:
        return false;
    }
}

} // namespace

int Mailbox::GetRemainMailDay(int mailType) {
    if (mailType == ShoppingMail) return KeptUntilClaimed;
    if (mailType == DailyGoodsMail || mailType == FurnitureShopMail) return KeptLong;
    return KeptShort;
}

void Mailbox::AddMail(int mailType, int rewardType, int rewardValue, const std::string& context, bool save) {
    auto mail = std::make_shared<MailData>();
    mail->_mailType = mailType;
    mail->_time = UnbiasedTime::Instance().Now();
    mail->_rewardType = rewardType;
    mail->_rewardValue = rewardValue;
    mail->_context = context;
    Game().ltMailData.push_back(mail);
    // Without the save the mail lives only in memory until the list is next written.
    if (save) DataManager::Instance().SaveMailData();
}

void Mailbox::AddMail(int mailType, int rewardType, BigNumber bigNumber, const std::string& context) {
    AddMail(mailType, rewardType, 0, context, false);
    // back() is the mail just added, since AddMail puts it at the end; the save waits until the
    // big amount is in place.
    Game().ltMailData.back()->_bigNumber = bigNumber;
    DataManager::Instance().SaveMailData();
}

bool Mailbox::Grant(int rewardType, int value) {
    DataManager& dm = DataManager::Instance();
    // A full store would swallow the reward: the mail waits until there is room. The pond's room is
    // counted in fish, as the pond itself counts it: the puddings and jams beside them take none.
    if (rewardType == defRewardType::FISH && dm.FishCount() >= MAX::FISHINVEN) {
        PopupPort::Current().Toast(Localization::Get("msg_fullFish"));
        return false;
    }
    if (rewardType == defRewardType::TICKET_TREASURE_NORMAL ||
        rewardType == defRewardType::TICKET_TREASURE_SPECIAL) {
        if (!dm.AddTicketTreasure(rewardType - defRewardType::TICKET_TREASURE_NORMAL, value, false, false)) {
            PopupPort::Current().Toast(Localization::Get("msg_fullTicket"));
            return false;
        }
    }
    dm.GetReward(rewardType, value, false, "", false, false);
    return true;
}

void Mailbox::ReadMail(const std::shared_ptr<MailData>& mail) {
    if (!mail) return;
    DataManager& dm = DataManager::Instance();
    if (mail->_rewardType == defRewardType::None) {
        RemoveMail(mail);
        return;
    }
    if (!mail->_bigNumber.IsZero()) {
        if (mail->_rewardType == defRewardType::GOLD) dm.AddGold(mail->_bigNumber, true);
        if (mail->_rewardType == defRewardType::ENERGY) dm.AddEnergy(mail->_bigNumber, true);
        RemoveMail(mail);
        return;
    }
    int type = mail->_rewardType, value = mail->_rewardValue;
    if (OffersDouble(*mail)) {
        std::string amount;
        int moneyType = -1;
        NumberTexts& texts = NumberTexts::Instance();
        if (type == defRewardType::GOLD_TIME || type == defRewardType::ENERGY_TIME) {
            bool gold = type == defRewardType::GOLD_TIME;
            moneyType = gold ? defMoneyType::GOLD : defMoneyType::ENERGY;
            // The reward value is seconds of average income, so 3600 shows an hour's worth; the
            // text gives the single amount, not the doubled one.
            BigNumber income = gold ? dm.GetAverageGoldIncome() : dm.GetAverageEnergyIncome();
            amount = texts.GetStringNumber(income * float(value), moneyType);
        } else if (type == defRewardType::COIN) {
            moneyType = defMoneyType::COIN;
            amount = texts.GetMoneyCost(defMoneyType::COIN, value);
        } else {
            amount = texts.GetMoneyCost(defMoneyType::EVENT, value);
        }
        // The screen may answer after the mail has gone, for instance through the period check.
        // Once nobody else holds the mail, the weak pointer finds nothing and the late answer
        // grants nothing.
        std::weak_ptr<MailData> weak = mail;
        auto claim = [weak, type](int granted) {
            auto live = weak.lock();
            if (!live) return;
            DataManager::Instance().GetReward(type, granted, false, "", false, false);
            DataManager::Instance().RemoveMail(live);
        };
        // The first callback grants twice the value, the second the value itself: 10 or 5 for a
        // value of 5.
        ScreenPort::Current().UIOn_MailAds(
            Localization::Get("msg_ads_doubleRewards"), amount, [claim, value] { claim(2 * value); },
            [claim, value] { claim(value); }, moneyType);
        return;
    }
    if (Grant(type, value)) RemoveMail(mail);
}

void Mailbox::RemoveMail(const std::shared_ptr<MailData>& mail) {
    // Matches by pointer, so another mail with equal contents stays.
    std::erase(Game().ltMailData, mail);
    DataManager::Instance().SaveMailData();
}

void Mailbox::CheckMailPeriod() {
    DateTime now = UnbiasedTime::Instance().Now();
    auto& mails = Game().ltMailData;
    // Walks from the back, so a removal shifts only entries already visited.
    for (size_t i = mails.size(); i-- > 0;) {
        int days = GetRemainMailDay(mails[i]->_mailType);
        // A keep of 0 must skip the date test, or the mail would be dropped at once. A furniture
        // mail from noon on the 1st goes at the first check after noon on the 8th.
        if (days > 0 && mails[i]->_time.AddDays(days) < now) RemoveMail(mails[i]);
    }
}

} // namespace mb
