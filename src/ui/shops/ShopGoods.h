#pragma once
#include "engine/core/DateTime.h"
#include "foundation/sheets/Entity_Package.h"
#include "foundation/sheets/Entity_Shop.h"

#include <string>
#include <utility>

namespace mb {

class GameObject;
class Label;

// What the shop screens share about one article: whether it is bought up, its price text, its
// purchase-limit line, the wait before a timed article sells again, and which button was pressed.
namespace ShopGoods {

// Bought as often as its limit allows, while its purchase record lasts.
bool IsSoldOut(const Entity_Shop::Param& row);
// The times it was bought while its record lasts; 0 without one.
int BoughtCount(const Entity_Shop::Param& row);
// The price as a cost label ("gem_n 300"); a free article reads "free".
std::string PriceText(int costType, int cost);
std::string PriceText(const Entity_Shop::Param& row);
// "Once a day" for daily articles, "Limit 1 / 3" for others that may be bought more than once;
// empty when the article shows no limit.
std::string LimitText(const Entity_Shop::Param& row);
// When a bought article with a period sells again: the first day of next month for the monthly
// passes, else midnight `duration` days after the purchase.
DateTime NextSaleTime(const Entity_Shop::Param& row);
// Whole seconds from now to then, held within an int however far apart the two are.
int SecondsUntil(DateTime then);
// A timed article's wait in the first label while it runs, its price in the second otherwise.
// With changeColor the labels take the active and disabled rims.
void ShowWaitOrPrice(Label* wait, Label* price, const Entity_Shop::Param& row, bool changeColor);
// As above for goods whose limit is more than one: the price stays until the limit is reached.
void ShowWaitWhenSoldOut(Label* wait, Label* price, const Entity_Shop::Param& row);
// The reward a package's picture shows: a set of items shows its first item.
std::pair<int, int> ShownReward(const Entity_Package::Param& content);
// The id of the button whose handlers run now, -1 outside a press.
int PressedId();
// The id of the pressed button's ancestor that many levels up, -1 when there is none.
int PressedAncestorId(int levels);
// Shows or hides an object when it is there.
void Show(GameObject* object, bool on);
void SetText(Label* label, const std::string& text);

} // namespace ShopGoods
} // namespace mb
