#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mb {

class UiTexture;

// The publisher's list of its other games: large banners and small app entries, each with a title,
// a picture and a link. One request goes out at each entry into the forest; the last reply is kept
// for the more-games screen and the banner panel, which fetch the pictures when they need them. The
// service's address and key are settings: with none, nothing is sent and the screens stay empty.
class ZelpProc : public Component {
public:
    enum class eZelpResultCode {
        API_OK = 0,
        API_ERR_AUTH_APP = 100,
        API_ERR_REQ_WRONG = 200,
        API_ERR_EXEC = 300
    };

    // One banner or app entry; its picture stays empty until its download succeeds.
    struct ZelpBanner {
        std::string title, image_link, target_link;
        std::shared_ptr<UiTexture> img;
        int order = 0;
    };
    using ZelpApp = ZelpBanner;
    struct ZelpData {
        std::string version;
        std::vector<std::shared_ptr<ZelpBanner>> banners;
        std::vector<std::shared_ptr<ZelpApp>> apps;
    };
    struct ZelpResult {
        std::string result_code, result_msg;
        ZelpData value;
    };
    using delegateZelpResult = std::function<void(eZelpResultCode, const ZelpResult&)>;

    static constexpr const char* AppId = "5051";
    static constexpr const char* Path = "/api/mobile/more/game";
    static constexpr const char* EndpointSetting = "moreGamesUrl";
    static constexpr const char* KeySetting = "moreGamesKey";
    static constexpr const char* ServiceNameSetting = "moreGamesServiceName";
    static constexpr double TimeoutSeconds = 60;
    static constexpr const char* ContentType = "application/x-www-form-urlencoded; charset=UTF-8";
    // The more-games screen shows banners up to this order; the banner panel those from the next.
    static constexpr int OtherGameLastOrder = 9, PlayGroundFirstOrder = 4;

    std::string ServerURL;

    static ZelpProc& Instance();
    static bool HasInstance();

    void GetMoreGame();
    bool IsLoadComplete() const { return isLoadComplete; }
    const std::optional<ZelpResult>& GetZelpResult() const { return _zelpResult; }
    void RequestZelpInfo(delegateZelpResult callback);
    static std::string GetMd5Hash(const std::string& text);
    // The fields of one request, in the order they are sent.
    std::vector<std::pair<std::string, std::string>> RequestFields() const;
    // Reads a finished reply body; false when it could not be used.
    bool JsonConvertData(const std::string& text);
    bool HttpResponse(long status, bool succeeded, const std::string& body);
    void HttpResponseError(const std::string& uri, long code, const std::string& text);

    // The downloads the two screens need, each begun once the load is complete.
    static Routine GetImgOtherGame(Ref<ZelpProc> client);
    static Routine GetImgPlayGround(Ref<ZelpProc> client);
    static Routine GetImgBanner(std::shared_ptr<ZelpBanner> entry, std::string url);
    static Routine GetImgApp(std::shared_ptr<ZelpApp> entry, std::string url) {
        return GetImgBanner(std::move(entry), std::move(url));
    }

    // The name of a result code in the server's log line: the member's name, else its number.
    static std::string CodeName(int code);

protected:
    void Awake() override;

private:
    void HttpPost(const std::vector<std::pair<std::string, std::string>>& fields);
    void OnMoreGame(eZelpResultCode code, const ZelpResult& result);
    static std::vector<std::shared_ptr<ZelpBanner>> ReadEntries(const class ServerReply& value,
                                                                const char* key);

    std::optional<ZelpResult> _zelpResult;
    delegateZelpResult _delegate;
    bool isLoadComplete = false;
};

} // namespace mb
