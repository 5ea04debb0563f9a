/*
 * Shows the invitation gifts of the current season and mails them after a share. CheckData has to
 * run before ShowUI, because it chooses _asset and sets the list's length, and the rest of the
 * screen reads _asset and copes with null. A press on the share button runs from GetReward through
 * OnShared to ReceiveReward, where InviteClaims decides whether the gifts go out.
 */
#include "ui/passes/UI_RecommendReward.h"

#include "cats/SampleBodies.h"
#include "collections/InviteClaims.h"
#include "collections/SeasonEvents.h"
#include "collections/SeasonHudPort.h"
#include "economy/Mailbox.h"
#include "economy/RewardTitles.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/device/Settings.h"
#include "engine/device/Share.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

const RegisterComponent<UI_RecommendReward>
    registration("UI_RecommendReward", {{"OnStartUI", &UI_RecommendReward::OnStartUI},
                                        {"OnCloseUI", &UI_RecommendReward::OnCloseUI},
                                        {"GetReward", &UI_RecommendReward::GetReward},
                                        {"OnCloseButton", &UI_RecommendReward::OnCloseButton}});

using ScreenParts::PartOf;

constexpr const char* TitleMain = "RECOMMEND";
constexpr int TitleY = 500;
constexpr const char* LinkSetting = "invite_link";
constexpr const char* DefaultLink = "https://mossbrook.town/invite";
constexpr Vec3 SampleAt{300, 336, 100};
constexpr float MoneyIcon = 64, ItemIcon = 114, MoneyRaise = 10, FrameSize = 128;

// A setting that is present replaces the default link.
std::string InviteLink() {
    return Settings::Has(LinkSetting) ? Settings::Text(LinkSetting) : DefaultLink;
}

} // namespace

void UI_Control::UIOn_RecommendRewardPopup() {
    Open(eGUISetID::Recommend_Reward);
}

void UI_RecommendReward::Awake() {
    GameObject* model = item_og.TryGet();
    UIWrapContent* list = _wrapContent.TryGet();
    if (!model || !list) return;
    // Four row objects are made once and reused for a gift list of any length. The helper added to
    // each holds the gift's index, which the click handler reads back.
    for (GameObject* copy : ListRows::CopyModel(*model, *list, Scroll_Count)) {
        copy->AddComponent<ButtonHelper>();
        ListRows::OnClick(copy, *this, &UI_RecommendReward::UIOn_MiniPopup);
    }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_RecommendReward::SetRewardItemData);
}

void UI_RecommendReward::OnStartUI() {
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowTitleOn(TitleMain, Localization::Get("title_recommend"), TitleY, false);
    CheckData();
    ShowUI();
}

void UI_RecommendReward::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowTitleOff();
    // Undoes the StandOn from ShowUI, so the samples do not stay behind with a closed window.
    if (SampleBodies::Exists()) SampleBodies::Instance().Park();
}

// Chooses the row of the active season, or the season 0 row when there is none, taking the first
// match of either kind. In a season 7 without a row the season 0 gifts are used, and _lastSeason
// still becomes 7, so the next opening skips the search. The starting value of -1 lets a first
// call with season 0 through.
void UI_RecommendReward::CheckData() {
    const int season = SeasonEvents::Instance().ActiveEventSeason();
    if (season == _lastSeason) return;
    const Entity_Recommend::Param* found = nullptr;
    const Entity_Recommend::Param* fallback = nullptr;
    for (const auto* row : AssetManager::Instance().asset_Recommend.list.Rows()) {
        if (!found && row->season == season) found = row;
        if (!fallback && row->season == 0) fallback = row;
    }
    _asset = found ? found : fallback;
    _lastSeason = season;
    // Without a row the list gets length 0, and SetRewardItemData hides any object it is still
    // asked to fill.
    if (UIWrapContent* list = _wrapContent.TryGet())
        list->SetMaxIndex(_asset ? int(_asset->RewardInfos().size()) : 0);
}

void UI_RecommendReward::ShowUI() {
    if (SampleBodies::Exists()) SampleBodies::Instance().StandOn(gameObject(), SampleAt, false);
    if (Label* info = _infoText.TryGet())
        info->SetText(_asset ? Localization::Get(Format(Key_Info, _asset->index)) : "");
    if (UIWrapContent* list = _wrapContent.TryGet()) {
        list->StartScroll(false, 0, false);
        list->UpdateItemAll();
    }
}

// Fills one reused row. Its parts are found by child number, so the order of children in the model
// row must not change without changing the numbers here.
void UI_RecommendReward::SetRewardItemData(GameObject& row, int, int realIndex) {
    if (!_asset || realIndex < 0 || realIndex >= int(_asset->RewardInfos().size())) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    const Entity_Recommend::ItemInfo& reward = _asset->RewardInfos()[size_t(realIndex)];
    if (auto* helper = row.GetComponent<ButtonHelper>()) helper->id = realIndex;
    if (Sprite* back = PartOf<Sprite>(&row, 2)) back->SetSprite("box_round1");
    if (Sprite* frame = PartOf<Sprite>(&row, 3)) {
        frame->SetSprite("box_round1");
        frame->SetSize(FrameSize, FrameSize);
    }
    Sprite* icon = PartOf<Sprite>(&row, 1);
    RewardTitles::Instance().SetRewardIcon(reward.RewardType, reward.RewardValue, icon,
                                           PartOf<Label>(&row, 0), "", false);
    const bool money = GameExtensions::IsMoneyType(reward.RewardType);
    if (GameObject* tag = row.TryGetChild(6)) {
        tag->SetActive(!money);
        if (Sprite* face = tag->GetComponent<Sprite>()) face->SetSprite("icon_eventtag");
    }
    // Size and height are set for both kinds of gift, since the same row may have shown the other
    // kind before: money is 64 wide and raised by 10, anything else is 114 wide at height 0. The
    // sideways place is kept.
    if (icon) {
        const float size = money ? MoneyIcon : ItemIcon;
        icon->SetSize(size, size);
        const Vec3 at = icon->gameObject().localPosition();
        icon->gameObject().SetLocalPosition({at.x, money ? MoneyRaise : 0, at.z});
    }
    // The claim is looked up by the row's season, not the active one. Seasons that fall back to
    // the season 0 row therefore share a single claim.
    const bool received = InviteClaims::IsClaimed(_asset->season);
    for (int child : {3, 4})
        if (GameObject* part = row.TryGetChild(child)) part->SetActive(received);
    if (GameObject* waiting = row.TryGetChild(5)) waiting->SetActive(!received);
}

// Hands out the season's own text if there is one, such as msg_recommend_3 for season 3, and the
// default text otherwise. The link goes on a line of its own below it.
void UI_RecommendReward::GetReward() {
    if (!_asset) return;
    const std::string own = Format(KeyFormat, _asset->season);
    const std::string text =
        Localization::Exists(own) ? Localization::Get(own) : Localization::Get(DefaultKey);
    // The desktop's share sheet is the clipboard: the text and its link are always handed over.
    Share::Text(text + "\n" + InviteLink());
    // Called directly, with no result to wait for, so the gifts follow from the same press.
    OnShared(true);
}

void UI_RecommendReward::OnShared(bool shared) {
    if (shared) ReceiveReward();
}

void UI_RecommendReward::ReceiveReward() {
    // The claim comes before the mail and must succeed. A later press shares the text again but
    // stops here, so the gifts are not mailed twice.
    if (!_asset || !InviteClaims::Claim(_asset->season)) return;
    Mailbox& mail = Mailbox::Instance();
    for (const Entity_Recommend::ItemInfo& reward : _asset->RewardInfos())
        mail.AddMail(defMailType::Event, reward.RewardType, reward.RewardValue, "gift_dailyPush", true);
    // Redrawing turns the rows from waiting to received. It has to come after the claim, which the
    // rows read.
    ShowUI();
    SeasonHudPort::Current().CheckRecommendEvent();
}

void UI_RecommendReward::UIOn_MiniPopup() {
    Button* pressed = Button::current();
    const int slot = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    // The id is the gift's place in the list, checked again here because a press without a usable
    // id must not reach the array.
    if (!_asset || slot < 0 || slot >= int(_asset->RewardInfos().size())) return;
    const Entity_Recommend::ItemInfo& reward = _asset->RewardInfos()[size_t(slot)];
    UIOn_MiniPopUP(reward.RewardType, reward.RewardValue);
}

void UI_RecommendReward::UIOn_MiniPopUP(int rewardType, int rewardValue) {
    RewardTitles& titles = RewardTitles::Instance();
    const RewardTitles::Icon icon = titles.GetRewardIcon(rewardType, rewardValue, false);
    auto [title, info] = titles.GetRewardTitle(rewardType, rewardValue, false);
    // The amount is left blank, unlike the icon and title, and the last argument is true for
    // everything that is not money.
    UI_Control::Instance().UIOn_MiniPopUP(icon.atlas, icon.sprite,
                                          GameExtensions::GetTitle(rewardType, rewardValue, title), info, "",
                                          rewardType, !GameExtensions::IsMoneyType(rewardType));
}

void UI_RecommendReward::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::Recommend_Reward);
}

} // namespace mb
