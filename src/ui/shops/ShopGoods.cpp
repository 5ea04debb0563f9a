/*
 * Answers the questions shop screens ask about one article: how often it was bought, what its
 * price and limit lines say, and when it sells again. Nearly all of it starts from the article's
 * purchase record in Purchases, and having no record means not bought. NextSaleTime gives a
 * moment, SecondsUntil turns it into a wait, and the two Show functions with labels decide from
 * that whether the wait or the price is seen. The remaining helpers read ids from the pressed
 * button and accept null objects.
 */
#include "ui/shops/ShopGoods.h"

#include "collections/MonthlyEvents.h"
#include "economy/Purchases.h"
#include "economy/Rewards.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/TimeTexts.h"
#include "foundation/UnbiasedTime.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ViewColors.h"

#include <algorithm>
#include <climits>

namespace mb::ShopGoods {
namespace {

// The monthly passes stay bought until their month is over.
constexpr int MonthlyPassA = 45, MonthlyPassB = 112;
constexpr int DailyDuration = 1;
constexpr float WaitFontSize = 26;
constexpr const char* LimitFormat = "{0} {1} / {2}";

// December rolls over: month 13 becomes January of the year after, so any day of December 2024
// gives 1 January 2025.
DateTime FirstOfNextMonth(DateTime now) {
    int year = now.Year(), month = now.Month() + 1;
    if (month > 12) {
        month = 1;
        ++year;
    }
    return DateTime::FromParts(year, month, 1);
}

} // namespace

int BoughtCount(const Entity_Shop::Param& row) {
    auto record = Purchases::Instance().IsAlreadyPurchase(row.index);
    return record ? record->_count : 0;
}

bool IsSoldOut(const Entity_Shop::Param& row) {
    auto record = Purchases::Instance().IsAlreadyPurchase(row.index);
    return record && record->_count >= row.limitCount;
}

// Zero is recognised by the finished text "0", so a cost text with anything around the digit is
// not taken as free.
std::string PriceText(int costType, int cost) {
    std::string text = NumberTexts::Instance().GetMoneyCost(costType, cost);
    return text == "0" ? Localization::Get("free") : text;
}

std::string PriceText(const Entity_Shop::Param& row) {
    return PriceText(row.costType, row.cost);
}

// The daily case is tested first, so a daily article shows the daily wording even with a limit of
// 1, and never the count bought.
std::string LimitText(const Entity_Shop::Param& row) {
    if (row.duration == DailyDuration) return Localization::Format("DailyPurchaseLimit", row.limitCount);
    if (row.limitCount <= 1) return {};
    return mb::Format(LimitFormat, Localization::Get("LimitGoods"), BoughtCount(row), row.limitCount);
}

// Without a record the answer is now, which SecondsUntil turns into no wait.
DateTime NextSaleTime(const Entity_Shop::Param& row) {
    DateTime now = UnbiasedTime::Instance().Now();
    auto record = Purchases::Instance().IsAlreadyPurchase(row.index);
    if (!record) return now;
    if (row.index == MonthlyPassA || row.index == MonthlyPassB) {
        const EventData& monthly = MonthlyEvents::Instance().GetMonthlyEvent();
        // While a monthly event runs and its row is found, the pass sells again at the midnight
        // after its last day: an end on 30 June gives 1 July, 0:00. Otherwise the calendar month
        // decides.
        if (monthly._isActive)
            if (const auto* month = AssetManager::Instance().asset_monthlyTime.list.Find(monthly._index))
                return month->EndDay().Date() + TimeSpan::FromDays(1);
        return FirstOfNextMonth(now);
    }
    return GameExtensions::GetNextTime(record->_buyTime, now, row.duration);
}

// Fractions are cut towards zero and a past moment gives a negative number. The clamp comes before
// the cast because an int holds only about 68 years of seconds.
int SecondsUntil(DateTime then) {
    int64_t ticks = then.ticks - UnbiasedTime::Instance().Now().ticks;
    int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    return int(std::clamp<int64_t>(seconds, INT_MIN, INT_MAX));
}

// At most one of the two labels is left showing. If the label that is due is missing, the other
// stays untouched, so a price without a wait label is not hidden. With half a second left the wait
// counts as 0 and the price is back.
void ShowWaitOrPrice(Label* wait, Label* price, const Entity_Shop::Param& row, bool changeColor) {
    bool waiting = Purchases::Instance().IsAlreadyPurchase(row.index) && SecondsUntil(NextSaleTime(row)) > 0;
    if (waiting) {
        if (!wait) return;
        wait->fontSize = WaitFontSize;
        wait->SetText(Localization::Format(
            "after_timePurchase", TimeTexts::Instance().GetTimeString3(SecondsUntil(NextSaleTime(row)))));
        if (changeColor) wait->outlineColor = ViewColors::DisableFontEffect;
    } else {
        if (!price) return;
        price->SetText(PriceText(row));
        if (changeColor) price->outlineColor = ViewColors::ActiveFontEffect;
    }
    if (wait) wait->gameObject().SetActive(waiting);
    if (price) price->gameObject().SetActive(!waiting);
}

// With a limit of 3 and 2 bought the price still shows; the third purchase brings the wait.
void ShowWaitWhenSoldOut(Label* wait, Label* price, const Entity_Shop::Param& row) {
    if (IsSoldOut(row)) {
        ShowWaitOrPrice(wait, price, row, false);
        return;
    }
    if (wait) wait->gameObject().SetActive(false);
    if (!price) return;
    price->SetText(PriceText(row));
    price->gameObject().SetActive(true);
}

// For a set whose subIndex is "12,15,18" this gives the set's item type and 12. Without a comma
// the whole text is read; if it is no number, the entry's own type and value are used.
std::pair<int, int> ShownReward(const Entity_Package::Param& content) {
    int itemType = GameExtensions::GetSubRewardType(content.rewardType);
    if (itemType == -1) return {content.rewardType, content.rewardValue};
    std::string first = content.subIndex.substr(0, content.subIndex.find(','));
    auto value = Rewards::ParseInt(first);
    return value ? std::pair{itemType, *value} : std::pair{content.rewardType, content.rewardValue};
}

int PressedId() {
    Button* pressed = Button::current();
    return pressed ? ButtonHelper::IdOf(&pressed->gameObject()) : -1;
}

// Level 0 is the button itself. Running out of parents and an ancestor without a ButtonHelper both
// give -1.
int PressedAncestorId(int levels) {
    Button* pressed = Button::current();
    GameObject* at = pressed ? &pressed->gameObject() : nullptr;
    for (int i = 0; i < levels && at; ++i)
        at = at->parent();
    const ButtonHelper* id = at ? at->GetComponent<ButtonHelper>() : nullptr;
    return id ? id->id : -1;
}

void Show(GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

void SetText(Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

} // namespace mb::ShopGoods
