#pragma once
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

#include <functional>
#include <string>

namespace mb {

class ServerReply;

// The publisher's mission reward: for a player whose account is newer than the mission, a report
// tells how many rewards remain, a reward request whether this player may take one, and the reward
// page is offered once it can. The app id and key are empty in this edition, so it sends nothing and
// the reward stays out of reach; the whole exchange still works once they are given.
class EmoticonReward : public Component {
public:
    enum class Tessu_Status {
        None = 0,
        Unavaliable_Period = 1,
        NoRemain_Quantity = 2,
        NotCompleteMission = 3,
        CanReceive = 4,
        AlreadyReceive = 5
    };
    enum class Request_Type { Complete_Mission = 0, Reward = 1, Report = 2 };
    enum class Success_Status { None = 0, CONFIRMED, SENT, REGISTERED, FAILED, FLOPPED, NOT_ENOUGH_BUDGET };
    enum class Root_ResultStatus {
        Success = 200,
        CommonError = 400,
        UNAUTHORIZED = 401,
        UNDEFINED_ROUTE = 404,
        NOT_ACCEPTABLE = 406,
        ConnectError = 500,
        SERVICE_UNAVAILABLE = 503
    };
    enum class ResultCode_400 {
        None = -1,
        TARGET_NOT_FOUND = 0,
        UNAVAILABLE_PERIOD = 1,
        INVALID_REQUEST = 2,
        IMPATIENT_REQUEST = 3,
        INVALID_APP_AUTHORIZATION = 4,
        INVALID_CALCULATION_VALUE = 5,
        RECORD_NOT_FOUND = 6,
        AUTHENTICATION_NOT_FOUND = 100
    };
    enum class ResultCode_500 { UNKOWN_INTERNAL_SERVER_ERROR = 0, UNEXPECTED_API_CALL_ERROR = 1 };

    static constexpr const char* EndpointSetting = "missionRewardUrl";
    static constexpr const char* SiteSetting = "missionRewardSite";
    static constexpr const char* MissionPath = "/plovan/v1/missions";
    static constexpr const char* RewardPagePath = "/code-names/mossbrook/users/{0}";
    static constexpr double TimeoutSeconds = 60;
    // A mission whose report leaves this many rewards stays offered to a player still on it.
    static constexpr int StillOfferedRemain = 500;

    std::string Tessu_AppId, Tessu_AppKey;
    // The smallest date: no mission.
    DateTime Tessu_StartTime{};

    static EmoticonReward& Instance();

    void Initialize_Tessu();
    void Initialize() {}
    void MissionComplete() {}
    void CheckReward(std::function<void()> callback);
    std::string GetRewardURL() const;
    void OffFirstPopup() { _first_popup = false; }
    bool Active_RedDot() const { return _first_popup || _rewardStatus_Tessu == Tessu_Status::CanReceive; }
    bool IsActiveEvent_Tessu() const { return _isActiveEvent_Tessu; }
    Tessu_Status RewardStatus_Tessu() const { return _rewardStatus_Tessu; }
    int RemainCount() const { return _remainCount; }
    bool FirstPopup() const { return _first_popup; }

    // Builds and sends one request; the callback runs once a reply has been read.
    void HttpPost_Tessu(Request_Type type, std::function<void()> callback);
    // The address and body of a request, as sent.
    std::string UrlOf(Request_Type type) const;
    std::string BodyOf(Request_Type type) const;
    // Reads a finished request; false when it brought no readable reply.
    bool HttpResponse_Tessu(Request_Type type, bool succeeded, long status, const std::string& body);
    void HttpResponseError_Tessu(const std::string& uri, long code, const std::string& text);
    void Result_JsonObject_Tessu(Request_Type type, const ServerReply& data);
    static ResultCode_400 ConvertErrorCode_To400(const std::string& code);
    static Success_Status ConvertSuccess_Status(const std::string& status);
    void Error400_Tessu(Request_Type type, ResultCode_400 code);
    void Check_EmoticonBtn();
    void Check_EmoticonBtn_Inner();

protected:
    void Awake() override;

private:
    bool _first_popup = false;
    int _remainCount = -1;
    bool _isActiveEvent_Tessu = false;
    Tessu_Status _rewardStatus_Tessu = Tessu_Status::None;
};

} // namespace mb
