#pragma once
#include "collections/InstanceEventSwitchPort.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "net/ServerRecords.h"
#include "net/ServerReply.h"
#include "state/ports/ServerLogPort.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mb {

struct HttpResponse;

// The client of the game server: every command is a form post, every reply one JSON object whose
// "protocol" names the command it answers. One lives for the whole run. It brings the server's
// time to the game clock and runs the start-up chain of notices, rewards and the block check.
class ServerManager : public Component, public ServerLogPort, public InstanceEventSwitchPort {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    using delegateResponseFunc = void (ServerManager::*)(EJsonResult, const std::string&, const ServerReply&);

    using delegateRequestInfo =
        std::function<void(EJsonResult, const std::string& min_ver, const std::string& recommend_ver,
                           const std::vector<NoticeInfo>&, const std::vector<EventInfo>&, bool)>;
    using delegateAccessReward = std::function<void(EJsonResult, const std::vector<AccessReward>&,
                                                    const std::vector<PrivateReward>&, bool)>;
    using delegateUserInfo = std::function<void(EJsonResult, int block_type)>;
    using delegateExistTester = std::function<void(EJsonResult, bool isTesterUser, const std::string&)>;
    using delegateRequestDate = std::function<void(EJsonResult, std::optional<DateTime>)>;
    using delegatePurchaseInapp = std::function<void(EJsonResult, const std::string& productId)>;
    using delegateBottleWriteMsg = std::function<void(EJsonResult)>;
    using delegateBottleGetMsg =
        std::function<void(EJsonResult, int64_t msg_id, int writerNo, const std::string&)>;
    using delegateBottleEval = std::function<void(EJsonResult)>;
    using delegateBottleArrive = std::function<void(EJsonResult, const std::vector<BottleArriveInfo>&)>;

    static constexpr const char* PHP_REQUEST_INFO = "source/request_info";
    static constexpr const char* PHP_ACCESS_REWARD = "source/access_reward";
    static constexpr const char* PHP_USER_INFO = "source/user_info";
    static constexpr const char* PHP_EXIST_TESTER_V2 = "source/exists_tester_v2";
    static constexpr const char* PHP_EXIST_TESTER = "source/exists_tester";
    static constexpr const char* PHP_REQUEST_DATE = "source/req_date";
    static constexpr const char* PHP_REQUEST_LOG = "source/req_log";
    static constexpr const char* PHP_PURCHASE_INAPP = "source/purchase_inapp";
    static constexpr const char* PHP_BOTTLE_WRITE_MSG = "source/bottle_write_msg";
    static constexpr const char* PHP_BOTTLE_GET_MSG = "source/bottle_get_msg";
    static constexpr const char* PHP_BOTTLE_EVAL = "source/bottle_eval";
    static constexpr const char* PHP_BOTTLE_ARRIVE = "source/bottle_arrive";
    static constexpr double TimeoutSeconds = 60;
    static constexpr const char* ContentType = "application/x-www-form-urlencoded; charset=UTF-8";
    // The server's event numbers this client reads.
    static constexpr int InstanceEventIndex = 500;
    static constexpr int PurchaseCheckIndex = 999;

    // --- The one instance, made on first use on an object that survives scene loads.
    static ServerManager& Instance();
    static bool HasInstance();
    // The built-in base address of every command, ending with "/"; set by the app before the first
    // request: a real server's, or the local stand-in's.
    static void SetBuiltInUrl(std::string url);
    static const std::string& SERVER_IP();

    // --- Transport.
    void Send(const std::string& command, Fields fields, bool forceUrl = false);
    std::string GetServerUrl() const;
    bool IsExistTestServerUrl() const { return !m_serverUrl.empty(); }
    // Takes a test server's address; anything but an http or https one is refused and false.
    bool SetServerUrl(const std::string& url);
    bool IsError() const { return isError; }
    void Init();
    // Handles a finished request; false when the transfer failed or its handling did.
    bool HttpResponse(const std::string& url, const mb::HttpResponse& response);
    void HttpResponseError(const std::string& uri, long erorr_code, const std::string& desc);
    int UserNo() const { return m_userNo; }

    // --- Commands.
    void ReqRequestInfo(delegateRequestInfo onDelegate, int lang_index);
    void ReqAccessReward(delegateAccessReward onDelegate, const std::string& guid);
    void ReqUserInfo(delegateUserInfo onDelegate, int device_count);
    void ReqExistTester(const std::string& preferUserId, delegateExistTester onDelegate);
    void ReqRequestDate(delegateRequestDate onDelegate);
    void ReqRequestLog(const std::string& guid, const std::string& _msg);
    void ReqPurchaseInapp(delegatePurchaseInapp onDelegate, const std::string& product_id, int os,
                          const std::string& receipt, const std::string& signature);
    void CheckIAP(const std::string& _productID, const std::string& _receipt, const std::string& _signuture);
    void ReqBottleWriteMsg(delegateBottleWriteMsg onDelegate, const std::string& msg);
    void ReqBottleGetMsg(delegateBottleGetMsg onDelegate);
    void ReqBottleEval(delegateBottleEval onDelegate, int64_t msg_id, int writer_no, const std::string& msg,
                       const std::string& answer, uint8_t star);
    void ReqBottleArrive(delegateBottleArrive onDelegate);

    // --- Reply handlers, by the reply's "protocol".
    void OnRequestInfo(EJsonResult result, const std::string& result_msg, const ServerReply& json);
    void OnAccessReward(EJsonResult result, const std::string& result_msg, const ServerReply& json);
    void OnUserInfo(EJsonResult result, const std::string& result_msg, const ServerReply& json);
    void OnExistTester(EJsonResult result, const std::string& result_msg, const ServerReply& json);
    void OnRequestDate(EJsonResult result, const std::string& result_msg, const ServerReply& json);
    void OnRequestLog(EJsonResult result, const std::string& result_msg, const ServerReply& json);
    void OnPurchaseInapp(EJsonResult result, const std::string& result_msg, const ServerReply& json);
    void OnBottleWriteMsg(EJsonResult result, const std::string& result_msg, const ServerReply& json);
    void OnBottleGetMsg(EJsonResult result, const std::string& result_msg, const ServerReply& json);
    void OnBottleEval(EJsonResult result, const std::string& result_msg, const ServerReply& json);
    void OnBottleArrive(EJsonResult result, const std::string& result_msg, const ServerReply& json);

    // --- Server time and logs.
    void GetServerTime();
    void PushServerLog(const std::string& _msg) override;

    // --- The start-up chain: notices and versions, access and private rewards, the block check.
    void CheckNotice();
    void CheckExistsTester(std::function<void()> completeCallBack, const std::string& preferUserId);
    void SetReconnectLogin();
    void Check_Etc() {}
    int GetUtype() const { return uType; }

    // --- What the last request-info reply told.
    bool IsInstanceEventOn() const override;
    const EventInfo* GetLinkEvent(int _index) const;
    bool IsPurchaseValidate() const;
    int GetShopEvent(int _shopIndex) const { return 0; }
    std::string GetNotice0() const;
    std::string GetNotice1() const;
    const std::vector<NoticeInfo>& Notices() const { return notices; }
    const std::vector<EventInfo>& Events() const { return events; }
    const std::string& OqupieURL() const { return _oqupieURL; }
    std::string GetStoreURL() const;
    void GotoStore();

    // The app's version, three numbers; a text of other than three parts is 0.
    static int VersionValue(const std::string& versionText);

    // 0, or the tester user type while the tester mode is on.
    int uType = 0;
    // Left by the chain for the player-state owner; nothing in this edition reads them.
    bool NeedBackPeriodicWhenLogin = false;
    bool IsPeriodicBackUpUser = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ParserRequestInfo(const ServerReply& json);
    void ParserAccessReward(const ServerReply& json);
    void ParserUserInfo(const ServerReply& json);
    void ParserExistTester(const ServerReply& json);
    void ParserRequestDate(const ServerReply& json);
    void ParserPurchaseInapp(const ServerReply& json);
    void ParserBottleGetMsg(const ServerReply& json);
    void ParserBottleArrive(const ServerReply& json);
    void Dispatch(const std::string& protocol, EJsonResult result, const std::string& detail,
                  const ServerReply& json);

    // The chain's steps, each run inside the reply of the one before.
    void OnCheckNotice(EJsonResult result, const std::string& min_ver, const std::string& recommend_ver,
                       const std::vector<NoticeInfo>& notices, bool needBackPeriodicWhenLogin);
    void CheckReward();
    void OnCheckReward(EJsonResult result, const std::vector<AccessReward>& accessRewards,
                       const std::vector<PrivateReward>& privateRewards, bool isPeriodicBackUpUser);
    void Receive_Access_Reward(const std::vector<AccessReward>& accessRewards);
    void CheckBlock();
    void OnCheckBlock(EJsonResult result, int block_type);
    void LoadSettings();
    void OnCheckTester(EJsonResult result, bool isTesterUser, std::function<void()> completeCallBack);

    std::string m_serverUrl;
    bool isError = false;
    int m_userNo = 0;
    bool callComplete = false;
    std::vector<NoticeInfo> notices;
    std::vector<EventInfo> events;
    std::vector<std::string> blackList;
    std::string _oqupieURL;

    delegateRequestInfo m_delegateRequestInfo;
    delegateAccessReward m_delegateAccessReward;
    delegateUserInfo m_delegateUserInfo;
    delegateExistTester m_delegateExistTestUser;
    delegatePurchaseInapp m_delegatePurchaseInapp;
    delegateRequestDate m_delegateRequestDate;
    delegateBottleWriteMsg m_delegateBottleWriteMsg;
    delegateBottleGetMsg m_delegateBottleGetMsg;
    delegateBottleEval m_delegateBottleEval;
    delegateBottleArrive m_delegateBottleArrive;
};

} // namespace mb
