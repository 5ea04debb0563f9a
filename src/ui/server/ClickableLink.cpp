/*
 * Turns a tap on a label into an opened link and, where the link names an event, a gift by mail.
 * OnClick finds the address under the tapped point, ParseLink splits the event number from it, and
 * GameManager opens the rest. RewardVisit runs from the callback given to OpenLinkURL, not at the
 * tap itself.
 */
#include "ui/server/ClickableLink.h"

#include "collections/DailyCounters.h"
#include "economy/Mailbox.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "flow/GameManager.h"
#include "foundation/Localization.h"
#include "net/ServerManager.h"

#include <charconv>

namespace mb {
namespace {

const RegisterComponent<ClickableLink> registration("ClickableLink");

constexpr std::string_view Open = "(:", Close = ":)";
constexpr int LinkMailType = 1;
constexpr int GemReward = 3;
constexpr const char* ThanksKey = "thanksforvisit";

void EraseAll(std::string& text, std::string_view part) {
    // An empty part is found at every position and erases nothing, so the loop would never end.
    if (part.empty()) return;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

} // namespace

ClickableLink::Parsed ClickableLink::ParseLink(std::string url) {
    Parsed parsed;
    size_t close = url.find(Close);
    // Without a closing mark, or with one at the very start, there is no prefix to cut and the
    // address is kept whole.
    if (close == std::string::npos || close == 0) {
        parsed.url = std::move(url);
        return parsed;
    }
    // For "(:7:)page" the closing mark is found at 3, so the prefix is the first 5 characters,
    // "(:7:)". Erasing it leaves "page", and erasing the marks from the prefix leaves "7".
    std::string prefix = url.substr(0, close + Close.size());
    EraseAll(url, prefix);
    EraseAll(prefix, Open);
    EraseAll(prefix, Close);
    int number = 0;
    auto [end, error] = std::from_chars(prefix.data(), prefix.data() + prefix.size(), number);
    // The whole prefix must be a number: "7a" stops at the letter and leaves the event at 0,
    // though the prefix is still gone from the address.
    if (!prefix.empty() && error == std::errc{} && end == prefix.data() + prefix.size())
        parsed.eventNum = number;
    parsed.url = std::move(url);
    return parsed;
}

void ClickableLink::OnClick(Vec2 point) {
    point_ = point;
    OnClick();
}

void ClickableLink::OnClick() {
    Label* label = gameObject().GetComponent<Label>();
    if (!label) return;
    std::string url = label->GetUrlAtPosition(point_);
    if (url.empty()) return;
    Parsed link = ParseLink(std::move(url));
    eventNum = link.eventNum;
    Ref<ClickableLink> self = this;
    // The number is captured by value, so the gift does not depend on this component still being
    // there; only the reset of eventNum does.
    const bool opened = GameManager::Instance().OpenLinkURL(link.url, [self, number = link.eventNum] {
        RewardVisit(number);
        if (ClickableLink* alive = self.TryGet()) alive->eventNum = 0;
    });
    // A refused link is no visit: its event waits for a link that opens.
    if (!opened) eventNum = 0;
}

void ClickableLink::RewardVisit(int number) {
    if (number < 1) return;
    const EventInfo* event = ServerManager::Instance().GetLinkEvent(number);
    if (!event || DailyCounters::Instance().IsAlreadyLinkOn(event->event_index)) return;
    // The visit is recorded under the event's index before the mail is added, so a later call for
    // the same event stops at the check above.
    DailyCounters::Instance().AddLinkOn(event->event_index);
    const std::string& name = event->name;
    // The event's name serves as the mail's text key only if the localization knows it; otherwise
    // the general thanks are used.
    std::string text = !name.empty() && Localization::Exists(name) ? name : ThanksKey;
    Mailbox::Instance().AddMail(LinkMailType, GemReward, event->event_value, text, true);
}

} // namespace mb
