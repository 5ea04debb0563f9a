/*
 * Turns a bought shop row into mails or buildings and follows timed purchases until they end.
 * UnpackPackage reads the row's index text into package rows, and the hand-out methods mail the
 * first day of the timed ones at purchase. CheckDurationPurchase goes over the saved purchases,
 * drops those that ended and, when asked, mails the day's share of monthly goods. It keeps no note
 * of days already mailed, so each call with pushMail adds mails again.
 */
#include "economy/Packages.h"

#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/PopupPort.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defRewardType.h"
#include "foundation/defShopIndex.h"
#include "state/DataManager.h"

namespace mb {
namespace {

constexpr int ShoppingMail = 2;
constexpr int DailyGoodsMail = 5;
constexpr int VietnameseIndex = 13;

std::string DayContext(const std::string& name, int day) {
    return name + " (" + Localization::Format("daysCount", day) + ")";
}

} // namespace

std::vector<const Entity_Package::Param*> Packages::UnpackPackage(const std::string& subIndex) const {
    std::vector<const Entity_Package::Param*> rows;
    size_t start = 0;
    while (start <= subIndex.size() && !subIndex.empty()) {
        size_t comma = subIndex.find(',', start);
        std::string part =
            subIndex.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Empty parts, parts with a backtick and numbers without a row are skipped, so "3,,5"
        // gives at most rows 3 and 5.
        if (!part.empty() && part.find('`') == std::string::npos)
            if (auto index = Rewards::ParseInt(part))
                if (const auto* row = AssetManager::Instance().asset_package.list.Find(*index))
                    rows.push_back(row);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return rows;
}

std::string Packages::SetPackageNameOnMail(const std::string& packageName) const {
    std::string word = Localization::Get("package");
    if (Localization::LanguageIndex() == VietnameseIndex) return word + " <" + packageName + ">";
    return "<" + packageName + "> " + word;
}

void Packages::HandOutMonthly(const Entity_Shop::Param& row) {
    DataManager& dm = DataManager::Instance();
    PopupPort::Current().Confirm(Localization::Get("msg_purchase_cash"), "okay");
    std::string name = Localization::Get(row.resName);
    for (const Entity_Package::Param* package : UnpackPackage(row)) {
        if (package->period != 0)
            dm.AddMail(DailyGoodsMail, package->rewardType, package->rewardValue, DayContext(name, 1), false);
        else
            dm.AddMail(ShoppingMail, package->rewardType, package->rewardValue, row.resName, false);
    }
    dm.SaveMailData();
}

void Packages::HandOutPackage(const Entity_Shop::Param& row) {
    DataManager& dm = DataManager::Instance();
    int banner = row.index == defShopIndex::MonthlyPass2 ? defShopIndex::MonthlyPass : row.BannerIndex();
    std::string name = SetPackageNameOnMail(Localization::Get("goods" + std::to_string(banner) + "_title"));
    bool mailed = false;
    for (const Entity_Package::Param* package : UnpackPackage(row)) {
        int subType = GameExtensions::GetSubRewardType(package->rewardType);
        // Tested before the building case, so a building row with a period is mailed and not
        // granted at once.
        if (subType == -1 && package->period != 0) {
            dm.AddMail(DailyGoodsMail, package->rewardType, package->rewardValue, DayContext(name, 1), false);
            mailed = true;
        } else if (subType == -1 && package->rewardType == defRewardType::BUILD) {
            // A building is granted at once and sends no mail; a package of buildings alone
            // therefore shows the other message and skips the mail save.
            dm.AddPremiumBuild(package->rewardValue, true);
        } else if (subType == -1) {
            dm.AddMail(ShoppingMail, package->rewardType, package->rewardValue, name, false);
            mailed = true;
        } else {
            // Here the goods are the numbers in the row's subIndex, one mail each, and the row's
            // own reward value is not used.
            for (int value : Rewards::SplitInts(package->subIndex)) {
                dm.AddMail(ShoppingMail, subType, value, name, false);
                mailed = true;
            }
        }
    }
    PopupPort::Current().Confirm(Localization::Get(mailed ? "msg_purchase_cash" : "msg_purchase"), "okay");
    if (mailed) dm.SaveMailData();
}

void Packages::CheckDurationPurchase(bool pushMail) {
    DataManager& dm = DataManager::Instance();
    DateTime now = UnbiasedTime::Instance().Now();
    auto& records = dm.mGameData.ltPurchase;
    bool corrected = false;
    // Walks from the back because RemovePurchase can shorten the list; the copied pointer keeps
    // the record alive after its removal.
    for (size_t i = records.size(); i-- > 0;) {
        std::shared_ptr<PurchaseData> record = records[i];
        const Entity_Shop::Param* row = AssetManager::Instance().asset_shop.list.Find(record->_assetIndex);
        if (!row || row->duration < 1 || row->IsLTVItem()) continue;
        // A clock put back: the purchase counts from now.
        if (record->_buyTime > now) {
            record->_buyTime = now;
            corrected = true;
        }
        // From 100 up the duration is a mark, not a number of days: bought on 30 June, the
        // purchase goes on 1 July. The continue also keeps such rows from the daily mail.
        if (row->duration >= MonthBound) {
            if (now.Month() != record->_buyTime.Month() || now.Year() != record->_buyTime.Year())
                dm.RemovePurchase(record);
            continue;
        }
        DateTime end = record->_buyTime.AddDays(row->duration);
        // The end date counts from its first hour: 30 days bought on 1 June at 18:00 are dropped
        // by a check on the morning of 1 July.
        if (now > end || (now.Month() == end.Month() && now.Day() == end.Day())) {
            dm.RemovePurchase(record);
            continue;
        }
        if (!pushMail || row->rewardType != defRewardType::MONTHLY) continue;
        // Counts full days since the purchase, so 50 hours give 2 and the mail says day 3; day 1
        // was mailed at purchase.
        int days = (now - record->_buyTime).Days();
        std::string name = Localization::Get(row->resName);
        for (const Entity_Package::Param* package : UnpackPackage(*row))
            if (package->period != 0)
                dm.AddMail(DailyGoodsMail, package->rewardType, package->rewardValue,
                           DayContext(name, days + 1), true);
    }
    if (corrected) dm.SavePurchase();
}

} // namespace mb
