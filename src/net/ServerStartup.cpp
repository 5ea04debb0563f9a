// The start-up chain the stage runs once a run: versions and notices, access and private rewards,
// then the block check; the tester check beside it; the server's time and log lines; and what the
// last request-info reply left for the rest of the game.
#include "engine/device/Application.h"
#include "engine/device/Links.h"
#include "engine/device/Preferences.h"
#include "engine/device/Settings.h"
#include "flow/GameManager.h"
#include "flow/SceneFlow.h"
#include "foundation/Debug.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"
#include "foundation/defRewardType.h"
#include "net/PrivateRewards.h"
#include "net/ServerManager.h"
#include "state/CloudData.h"
#include "state/DataManager.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/hud/UI_Stage.h"
#include "ui/server/UI_Update.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace mb {
namespace {

constexpr const char* TesterPreference = "IsTesUser";
constexpr const char* DeviceCountKey = "dataIndex";
constexpr const char* StoreSetting = "storeUrl";
constexpr const char* SupportPortalSetting = "supportPortalUrl";
constexpr const char* BlockListSetting = "blockedUserIds";
constexpr int VersionParts = 3;
constexpr int VersionPartScale = 1000;

// The user ids the block list setting names, separated by commas.
std::vector<std::string> BlockList() {
    std::vector<std::string> ids;
    std::string text = Settings::Text(BlockListSetting);
    // The last id has no comma after it: find gives npos, min turns that into the text's length,
    // and start then passes the length and ends the loop. "a, b,,c" gives a, b and c.
    for (size_t start = 0; start <= text.size();) {
        size_t end = std::min(text.find(',', start), text.size());
        std::string id = text.substr(start, end - start);
        // Spaces go from anywhere in the id, not just its ends. Empty ids are dropped, so an empty
        // user id never matches an entry of this list.
        std::erase(id, ' ');
        if (!id.empty()) ids.push_back(id);
        start = end + 1;
    }
    return ids;
}

// What the shop sells as a row of its own (a package, a pass, the monthly goods) is handed out
// from that row when bought, never from a reward's type and value alone, as a mail would be.
bool IsShopBundle(int rewardType) {
    using R = defRewardType;
    return rewardType == R::MONTHLY || rewardType == R::PACKAGE || rewardType == R::PACKAGE2 ||
           rewardType == R::MONTHLYPASS || rewardType == R::EVENTPASS || rewardType == R::MAINEVENTPASS;
}

} // namespace

// Folds three parts into one number that compares with < : "1.2.3" gives 1, then 1002, then
// 1002003, and "1.10.0" (1010000) ranks above "1.9.9" (1009009). An empty text, or one without
// exactly three parts, gives 0, so a reply that names no version asks for no update. Three parts
// of which one is no plain number throw ServerReplyError.
int ServerManager::VersionValue(const std::string& versionText) {
    if (versionText.empty()) return 0;
    std::vector<std::string_view> parts;
    std::string_view rest = versionText;
    for (size_t dot; (dot = rest.find('.')) != std::string_view::npos; rest.remove_prefix(dot + 1))
        parts.push_back(rest.substr(0, dot));
    parts.push_back(rest);
    if (parts.size() != VersionParts) return 0;
    int value = 0;
    for (std::string_view part : parts) {
        int number = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        if (part.empty() || error != std::errc{} || end != part.data() + part.size() || number < 0 ||
            number >= VersionPartScale * VersionPartScale)
            throw ServerReplyError(fmt::format("\"{}\" is no version", versionText));
        value = value * VersionPartScale + number;
    }
    return value;
}

// --- The chain.

void ServerManager::CheckNotice() {
    if (callComplete) return;
    // Set before the request goes out, so a second call does nothing even while the first reply is
    // still on its way. SetReconnectLogin clears it to run the chain again.
    callComplete = true;
    ReqRequestInfo([this](EJsonResult result, const std::string& minVer, const std::string& recommendVer,
                          const std::vector<NoticeInfo>& replyNotices, const std::vector<EventInfo>&,
                          bool flag) { OnCheckNotice(result, minVer, recommendVer, replyNotices, flag); },
                   Localization::LanguageIndex().value_or(0));
}

void ServerManager::OnCheckNotice(EJsonResult result, const std::string& min_ver,
                                  const std::string& recommend_ver,
                                  const std::vector<NoticeInfo>& replyNotices,
                                  bool needBackPeriodicWhenLogin) {
    int app = VersionValue(MB_VERSION);
    // The versions are compared before the result is looked at, and the minimum before the
    // recommended one, so a player who must update is not also shown the optional popup.
    if (app < VersionValue(min_ver)) {
        // The forced update opens the store and quits; the chain stops here.
        GameManager::Instance().ResourcesLoadGUI(UI_Update::TemplatePath);
        return;
    }
    // Unlike the forced update, this popup does not hold the chain: the reward request below goes
    // out while the popup may still be open.
    if (app < VersionValue(recommend_ver)) {
        CommonPopupManager::Request popup;
        popup.type = ePopupType::CONFIRM;
        popup.infoTxt = Localization::Get("msg_updateRecommend");
        popup.yesCallback = [] { ServerManager::Instance().GotoStore(); };
        // The button reads the word itself, not a text key.
        popup.txt1 = "okay";
        CommonPopupManager::Instance().StartPopup(std::move(popup));
    }
    if (result != EJsonResult::Success) {
        NeedBackPeriodicWhenLogin = false;
        PushServerLog("CheckNotice --Fail");
    } else {
        NeedBackPeriodicWhenLogin = needBackPeriodicWhenLogin;
        if (SceneFlow::IsStageScene() && !replyNotices.empty()) {
            if (UI_Stage* hud = UI_Stage::Instance()) hud->NoticeOn(true);
        }
        PushServerLog("CheckNotice --Success");
    }
    // Reached after a failed reply as well, so an error in the notices keeps neither the rewards
    // nor the block check from running.
    CheckReward();
}

void ServerManager::CheckReward() {
    ReqAccessReward(
        [this](EJsonResult result, const std::vector<AccessReward>& accessRewards,
               const std::vector<PrivateReward>& privateRewards,
               bool backUpUser) { OnCheckReward(result, accessRewards, privateRewards, backUpUser); },
        PlayerState::Instance().GetUserID());
}

void ServerManager::OnCheckReward(EJsonResult result, const std::vector<AccessReward>& accessRewards,
                                  const std::vector<PrivateReward>& privateRewards, bool backUpUser) {
    if (result != EJsonResult::Success) {
        IsPeriodicBackUpUser = false;
    } else {
        PushServerLog("CheckReward --Success");
        IsPeriodicBackUpUser = backUpUser;
        Receive_Access_Reward(accessRewards);
        PrivateRewards::Receive_Private_Reward(privateRewards);
    }
    // The block check follows success and failure alike; it is the last link of the chain and must
    // not depend on the reward reply.
    CheckBlock();
}

void ServerManager::Receive_Access_Reward(const std::vector<AccessReward>& accessRewards) {
    DataManager& data = DataManager::Instance();
    for (const AccessReward& reward : accessRewards) {
        if (reward.count <= 0) continue;
        // The record's fields are read here as follows: type is the kind of mail, index the kind
        // of reward, and count the value that goes with that kind. That is why IsShopBundle below
        // is given index and not type.
        std::string title = data.GetRewardTitle(reward.index, reward.count, true).first;
        // A mail of a kind the mailbox cannot name, or a reward no sheet knows, could never be
        // shown or claimed: it is left out.
        if (title.empty() || !defMailType::IsKnown(reward.type) || IsShopBundle(reward.index)) {
            Debug::LogWarning(
                fmt::format("access reward {} names no known reward (mail type {}, reward type {}, "
                            "value {}); it is left out",
                            reward.id, reward.type, reward.index, reward.count));
            continue;
        }
        data.AddMail(reward.type, reward.index, reward.count, title, true);
    }
}

void ServerManager::CheckBlock() {
    int deviceCount = CloudData::Load<int>(DeviceCountKey, 0);
    const std::string& userId = PlayerState::Instance().GetUserID();
    // The local list is asked first, and a match blocks the player without a request to the
    // server. The list is filled by LoadSettings, which therefore has to run before the chain gets
    // here.
    if (std::ranges::find(blackList, userId) != blackList.end()) {
        PlayerState::Instance().SetBlock(true);
        SceneFlow::Instance().MoveScene(SceneFlow::BlockScene);
        return;
    }
    ReqUserInfo([this](EJsonResult result, int blockType) { OnCheckBlock(result, blockType); }, deviceCount);
}

void ServerManager::OnCheckBlock(EJsonResult result, int block_type) {
    PushServerLog(fmt::format("CheckBlock --Success : {0}", block_type));
    // Only the server's word on success changes the mark: an error reply says nothing of the account.
    if (result != EJsonResult::Success) return;
    // Any positive block type blocks; zero or less lifts a mark left from earlier. A player on the
    // local list never gets this far in CheckBlock, so the server's answer does not lift that
    // block.
    if (block_type > 0) {
        PlayerState::Instance().SetBlock(true);
        SceneFlow::Instance().MoveScene(SceneFlow::BlockScene);
    } else if (PlayerState::Instance().IsBlock()) {
        PlayerState::Instance().SetBlock(false);
    }
}

// Runs the whole chain anew, rewards and block check included, not just the notices.
void ServerManager::SetReconnectLogin() {
    callComplete = false;
    CheckNotice();
}

// --- The tester check.

void ServerManager::CheckExistsTester(std::function<void()> completeCallBack,
                                      const std::string& preferUserId) {
    // The callback is captured by copy, as the reply may come after this method has returned.
    ReqExistTester(preferUserId,
                   [this, completeCallBack](EJsonResult result, bool isTesterUser, const std::string&) {
                       OnCheckTester(result, isTesterUser, completeCallBack);
                   });
}

void ServerManager::OnCheckTester(EJsonResult result, bool isTesterUser,
                                  std::function<void()> completeCallBack) {
    int oldType = uType;
    // A failed request counts as "no tester", so an error also takes the mark from a player who
    // had it, here and in the stored preference.
    uType = result == EJsonResult::Success && isTesterUser ? defRewardType::UTYPE : 0;
    Preferences::SetInt(TesterPreference, uType == defRewardType::UTYPE ? 1 : 0);
    // The time is asked for only on the step from 0 to tester; a repeated check of a known tester
    // sends no further request.
    if (oldType == 0 && uType == defRewardType::UTYPE) GetServerTime();
    // Runs after success and failure alike, once uType and the preference are stored, so the
    // callback can already read the new state. It may be empty.
    if (completeCallBack) completeCallBack();
}

// --- Time and logs.

void ServerManager::GetServerTime() {
    ReqRequestDate([](EJsonResult, std::optional<DateTime> date) {
        if (!date) Debug::Log("GetServerTime: no date came");
    });
}

void ServerManager::PushServerLog(const std::string& _msg) {
    // A line that does not pass is dropped, not kept for later: the chain's messages reach the
    // server only if logging is on and a game play scene is running at that moment.
    if (!SceneFlow::serverLogOn || !SceneFlow::IsGamePlayScene()) return;
    ReqRequestLog(PlayerState::Instance().GetUserID(), _msg);
}

// --- What the last request-info reply told.

bool ServerManager::IsInstanceEventOn() const {
    // A missing event means off here, whereas IsPurchaseValidate takes a missing event as on. With
    // an empty list the instance event is off and purchases are checked; only an entry with a
    // value other than 1 turns the check off.
    auto it = std::ranges::find(events, InstanceEventIndex, &EventInfo::event_index);
    return it != events.end() && it->event_value == 1;
}

// The pointer leads into events, so it must not be kept past a change of that list. If a number
// occurs twice, the first entry wins.
const EventInfo* ServerManager::GetLinkEvent(int _index) const {
    auto it = std::ranges::find(events, _index, &EventInfo::event_index);
    return it == events.end() ? nullptr : &*it;
}

bool ServerManager::IsPurchaseValidate() const {
    auto it = std::ranges::find(events, PurchaseCheckIndex, &EventInfo::event_index);
    return it == events.end() || it->event_value == 1;
}

std::string ServerManager::GetNotice0() const {
    return notices.empty() ? std::string() : notices[0].msg;
}

std::string ServerManager::GetNotice1() const {
    return notices.size() < 2 ? std::string() : notices[1].msg;
}

std::string ServerManager::GetStoreURL() const {
    return Settings::Text(StoreSetting);
}

void ServerManager::GotoStore() {
    std::string store = GetStoreURL();
    // Without a store address no link is opened, but the game still quits.
    if (!store.empty()) Links::Open(store);
    Application::Quit();
}

void ServerManager::LoadSettings() {
    blackList = BlockList();
    _oqupieURL = Settings::Text(SupportPortalSetting);
}

} // namespace mb
