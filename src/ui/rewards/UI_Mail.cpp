/*
 * Shows the player's mails in a scrolling list whose few row objects are reused. Awake copies the
 * rows and looks up their parts once; SetItemData then fills a row for whichever mail scrolls into
 * it and stores that mail's index on the row's button. GetMail reads the index back, claims the
 * mail through Mailbox and redraws the list. The getMailOn flag carries the fact of a claim from
 * GetMail to OnCloseUI, which saves.
 */
#include "ui/rewards/UI_Mail.h"

#include "collections/DailyCounters.h"
#include "economy/FlowPort.h"
#include "economy/Mailbox.h"
#include "economy/RewardTitles.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "state/PlayerState.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>
#include <cmath>

namespace mb {
namespace {

const RegisterComponent<UI_Mail> registration("UI_Mail", {{"OnStartUI", &UI_Mail::OnStartUI},
                                                          {"OnCloseUI", &UI_Mail::OnCloseUI},
                                                          {"GetMail", &UI_Mail::GetMail},
                                                          {"OnCloseButton", &UI_Mail::OnCloseButton}});
const RegisterComponent<MailBadge> badge("MailBadge", {{"Open", &MailBadge::Open}});

constexpr int TitleY = 560;
// Rewards titled by what they are: event place, theme, the skins and a tower prop.
constexpr int TitledRewards[] = {15, 22, 26, 27, 28, 32, 201};
constexpr int MonthlyMail = 9, SlothMail = 10, FishingMail = 11, OfferWallMail = 100, BonusMail = 999;
constexpr const char* DailyPushKey = "gift_dailyPush";
constexpr int CountedIconRewards[] = {4000, 23};
constexpr float IconAlone = 90, IconCounted = 84, IconSmall = 64, IconRaised = 12;

// The reward decides first: a listed reward type gives its own title whatever the mail type.
// Otherwise the mail type does, and one without a case builds its key, so type 4 asks for
// "mailType4".
std::string TitleOf(const MailData& mail) {
    if (std::find(std::begin(TitledRewards), std::end(TitledRewards), mail._rewardType) !=
        std::end(TitledRewards))
        return RewardTitles::Instance().GetRewardTitle(mail._rewardType, mail._rewardValue, false).first;
    switch (mail._mailType) {
    case MonthlyMail:
        return Localization::Get("mailType_montlyRewards");
    case SlothMail:
        return Localization::Get("mailType_build107");
    case FishingMail:
        return Localization::Get("fishingReward");
    case OfferWallMail:
    case BonusMail:
        return Localization::Get("mailType3");
    default:
        return Localization::Get("mailType" + std::to_string(mail._mailType));
    }
}

std::string LineOf(const MailData& mail) {
    // The context is either a text key or the finished text itself; one that is no known key is
    // shown as it stands. This comes first, so offer wall mail gets its own title only when its
    // context is a key.
    if (!Localization::Exists(mail._context)) return mail._context;
    std::string key = mail._mailType == OfferWallMail ? "title_offerWall" : mail._context;
    // The daily gift's line is the festive one while its season runs.
    if (key == DailyPushKey) key = DailyCounters::Instance().GetDailyPushMsgKey();
    return Localization::Get(key);
}

std::string ExpiryOf(const MailData& mail) {
    int days = Mailbox::GetRemainMailDay(mail._mailType);
    // A mail type with no day limit gets an empty line.
    if (days < 1) return {};
    DateTime until = mail._time + TimeSpan::FromDays(days);
    // Whole days left, with the fraction dropped: a mail with 7 days that was sent two and a half
    // days ago has 4.5 left and shows 4.
    int left = int(std::trunc((until - Clock::Current().UtcNow()).TotalHours() / 24.0));
    return Localization::Format("expireDate", left);
}

using ScreenParts::PartOf;

} // namespace

void UI_Control::UIOn_Mail() {
    Open(eGUISetID::Mail);
}

void MailBadge::Open() {
    UI_Control::Instance().UIOn_Mail();
}

void UI_Mail::Awake() {
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    for (GameObject* copy : ListRows::CopyModel(*model, *list, slotCount)) {
        Row parts;
        parts.root = copy;
        parts.button = copy->Find("bt_get");
        parts.icon = PartOf<Sprite>(*copy, "reward/icon");
        parts.amount = PartOf<Label>(*copy, "reward/amount");
        parts.title = PartOf<Label>(*copy, "txt_title");
        parts.line = PartOf<Label>(*copy, "txt_line");
        parts.expiry = PartOf<Label>(*copy, "txt_expiry");
        parts.caption = PartOf<Label>(*copy, "bt_get/txt");
        if (Sprite* icon = parts.icon.TryGet()) icon->SetSprite("");
        if (GameObject* button = parts.button.TryGet()) {
            // The helper holds the index of the mail shown in this row, the one link between a
            // press and its mail.
            button->AddComponent<ButtonHelper>();
            ListRows::OnClick(button, *this, &UI_Mail::GetMail);
        }
        rows.push_back(parts);
    }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_Mail::SetItemData);
}

void UI_Mail::OnStartUI() {
    getMailOn = false;
    ShowUI();
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowTitleOn("MAIL BOX", Localization::Get("title_mail"), TitleY, false);
}

void UI_Mail::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowTitleOff();
    // Opening and closing the box without a claim causes no cloud save.
    if (!getMailOn) return;
    getMailOn = false;
    // A claim is saved to the cloud once, as the box closes.
    FlowPort::Current().CloudSaveNextFrame();
}

void UI_Mail::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::Mail);
}

void UI_Mail::ShowUI() {
    const auto& mails = PlayerState::Instance().mGameData.ltMailData;
    if (GameObject* none = msg_noMail.TryGet()) none->SetActive(mails.empty());
    if (UIWrapContent* list = wrapContent.TryGet()) {
        // The list length must follow the mailbox before the scroll restarts, as a claim may have
        // shortened it.
        list->SetMaxIndex(int(mails.size()));
        list->StartScroll(false, 0, false);
    }
}

void UI_Mail::SetItemData(GameObject& row, int, int realIndex) {
    const auto& mails = PlayerState::Instance().mGameData.ltMailData;
    // The row is matched by its object, since the parts were gathered per copy in Awake.
    auto parts =
        std::find_if(rows.begin(), rows.end(), [&row](const Row& r) { return r.root.TryGet() == &row; });
    // A row without known parts, an index outside the mailbox or an empty entry hides the row. It
    // may be reused later, so the normal path switches it on again.
    if (parts == rows.end() || realIndex < 0 || realIndex >= int(mails.size()) || !mails[size_t(realIndex)]) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    const MailData& mail = *mails[size_t(realIndex)];
    if (Label* title = parts->title.TryGet()) title->SetText(TitleOf(mail));
    if (Label* expiry = parts->expiry.TryGet()) expiry->SetText(ExpiryOf(mail));
    if (Label* line = parts->line.TryGet()) line->SetText(LineOf(mail));
    Sprite* icon = parts->icon.TryGet();
    Label* amount = parts->amount.TryGet();
    RewardTitles::Instance().SetRewardIcon(mail._rewardType, mail._rewardValue, icon, amount, "", false);
    // Written after SetRewardIcon, which is given the same label: a big number has to replace the
    // amount set there.
    if (!mail._bigNumber.IsZero() && amount)
        amount->SetText(NumberTexts::Instance().GetStringNumber(mail._bigNumber, 0));
    if (icon) {
        // Depends on the final amount text, so it must follow both writes above. An icon without
        // an amount is 90 wide and centred at height 0; with one it is raised by 12 and measures
        // 84 for reward types 4000 and 23, or 64 for the others.
        bool alone = !amount || amount->text.empty();
        bool counted = std::find(std::begin(CountedIconRewards), std::end(CountedIconRewards),
                                 mail._rewardType) != std::end(CountedIconRewards);
        float size = alone ? IconAlone : counted ? IconCounted : IconSmall;
        Vec3 at = icon->gameObject().localPosition();
        icon->gameObject().SetLocalPosition({at.x, alone ? 0 : IconRaised, at.z});
        icon->SetSize(size, size);
    }
    // Set on every fill, because a reused row would otherwise claim the mail it showed before.
    if (GameObject* button = parts->button.TryGet())
        if (ButtonHelper* id = button->GetComponent<ButtonHelper>()) id->id = realIndex;
    // Reward type 0 marks a mail that carries only a message, so its button offers reading instead
    // of collecting.
    if (Label* caption = parts->caption.TryGet())
        caption->SetText(Localization::Get(mail._rewardType != 0 ? "get" : "read"));
}

void UI_Mail::GetMail() {
    Button* pressed = Button::current();
    int index = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    const auto& mails = PlayerState::Instance().mGameData.ltMailData;
    // The mailbox may have changed since the row was filled, so an index that no longer fits is
    // ignored.
    if (index < 0 || index >= int(mails.size())) return;
    getMailOn = true;
    // A copy of the shared pointer, not a reference into the list: the mail stays alive even if
    // reading it takes it out of the mailbox.
    std::shared_ptr<MailData> mail = mails[size_t(index)];
    Mailbox::Instance().ReadMail(mail);
    // Refills the rows, so that each button's index matches the mailbox as it stands after the
    // claim.
    ShowUI();
}

} // namespace mb
