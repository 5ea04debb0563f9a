/*
 * Builds mailto links for support requests and hands them to the device to open. A category number
 * selects a title and a list of localized questions. These are joined with the version, device and
 * player ids, and subject and body are percent-encoded separately before being placed in the link.
 * An empty string stands for "no mail" all the way through: the link builders return it and the
 * senders then open nothing.
 */
#include "flow/SupportMail.h"

#include "engine/core/Format.h"
#include "engine/device/Codec.h"
#include "engine/device/Links.h"
#include "engine/device/Settings.h"
#include "engine/device/SystemInfo.h"
#include "flow/AnalyticsEvents.h"
#include "flow/SceneFlow.h"
#include "foundation/Localization.h"
#include "state/DataManager.h"

#include <array>
#include <string_view>
#include <vector>

namespace mb {
namespace {

constexpr const char* Platform = "aos";
constexpr const char* Break = "\n";
constexpr const char* Rule = "------------------------------------------------";

// The category's questions, numbered where the player answers them; a null key is a line of its own.
struct Line {
    // Literal text, not a counter, so inserting or removing a question means renumbering the ones
    // after it by hand. Instruction lines leave it empty.
    const char* number;
    std::vector<const char*> keys;
};
using Questions = std::vector<Line>;

// Data shares its list with Restore, Purchase with Refund, and QA with Suggest; the last pair
// differs only in the fourth question. An unlisted type yields no questions, so the mail would end
// after its rule.
Questions QuestionsOf(int type) {
    switch (type) {
    case SupportMail::Bug:
        return {{"1. ", {"cs_device"}}, {"2. ", {"cs_OS"}},        {"3. ", {"cs_country"}},
                {"4. ", {"cs_bug_1"}},  {"5. ", {"cs_bugDetail"}}, {"", {"cs_inst_addPic"}}};
    case SupportMail::Data:
    case SupportMail::Restore:
        return {{"", {"cs_inst_howToRestore1", "cs_inst_howToRestore2"}},
                {"1. ", {"cs_device"}},
                {"2. ", {"cs_OS"}},
                {"3. ", {"cs_issue"}}};
    case SupportMail::Purchase:
    case SupportMail::Refund:
        return {{"1. ", {"cs_device"}},
                {"2. ", {"cs_OS"}},
                {"3. ", {"cs_country"}},
                {"4. ", {"cs_paymentDay"}},
                {"5. ", {"cs_goodsName"}},
                {"6. ", {"cs_paymentReceipt"}},
                {"", {"cs_inst_iOSpaymentReceipt1", "cs_inst_iOSpaymentReceipt2"}},
                {"", {"cs_inst_ANDpaymentRecipt1", "cs_inst_ANDpaymentRecipt2"}}};
    case SupportMail::QA:
    case SupportMail::Suggest:
        return {{"1. ", {"cs_device"}},
                {"2. ", {"cs_OS"}},
                {"3. ", {"cs_country"}},
                {"4. ", {type == SupportMail::QA ? "cs_question" : "cs_details"}},
                {"", {"cs_inst_addPic"}}};
    default:
        return {};
    }
}

// Each question, its two parts a line apart, and a blank line after it.
std::string CategoryText(int type) {
    std::string text;
    for (const Line& line : QuestionsOf(type)) {
        text += line.number;
        // The break goes in front of every part but the first, so a line with keys A and B becomes
        // "A", a newline, "B", then the blank line.
        for (size_t i = 0; i < line.keys.size(); ++i)
            text += (i ? Break : "") + Localization::Get(line.keys[i]);
        text += std::string(Break) + Break;
    }
    return text;
}

// The town in four numbers: its time count, cats, purchases and gems.
std::string Digest() {
    const GameData& game = DataManager::Instance().mGameData;
    // With a time count of 1200, 8 cats, 3 purchases and 50 gems this gives "1200_8_3_50".
    return mb::Format("{0}_{1}_{2}_{3}", game.timeCount, game.ltUnitData.size(), game.ltPurchase.size(),
                      game.gem);
}

// Subject and body must arrive already encoded, because a raw "&" in either would end that field
// early. The address goes in as the setting holds it.
std::string MailTo(const std::string& subject, const std::string& body) {
    const std::string address = Settings::Text(SupportMail::AddressSetting);
    if (address.empty()) return {};
    return "mailto:" + address + "?subject=" + subject + "&body=" + body;
}

} // namespace

std::string SupportMail::EscapeURL(const std::string& text) {
    return Codec::PercentEncode(text);
}

std::string SupportMail::ConvertToSimpleEncoding(const std::string& text) {
    return Codec::Base64Encode(text);
}

std::string SupportMail::SupportMailLink(int type, const std::string& userID) {
    // Checked before the title lookup, since a negative type cast to size_t would index far
    // outside the array.
    if (type < 0 || type >= int(supportMailTitle.size())) return {};
    const std::string version = AnalyticsEvents::ClientVersion();
    std::string user = userID, digest;
    // The digest describes the town loaded here, so it is added only when the id is also taken
    // from here. With an id passed in, the "num" line stays but is blank.
    if (user.empty()) {
        user = DataManager::Instance().GetUserID();
        digest = Digest();
    }
    const std::string subject = mb::Format("[{0} : {1}]<{2} - {3}>   {4}", Settings::Text(TagSetting),
                                           supportMailTitle[size_t(type)], Platform, version, user);
    // The digest is Base64, which can contain "+", "/" and "="; encoding the whole body afterwards
    // keeps those characters and the newlines intact in the link.
    const std::string body =
        mb::Format("Version : {0}\nDevice : {1}\nuID : {2}\nsID : {3}\nnum : {4}\n{5}\n{6}", version,
                   SystemInfo::DeviceName(), user, SceneFlow::GetSocialID(),
                   digest.empty() ? "" : ConvertToSimpleEncoding(digest), Rule, CategoryText(type));
    return MailTo(EscapeURL(subject), EscapeURL(body));
}

// Takes no category or id: it reads the current player's, and always includes the digest.
std::string SupportMail::BlockMailLink() {
    const std::string subject = mb::Format("[{0} : Block {1}]   {2}", Settings::Text(TagSetting), Platform,
                                           DataManager::Instance().GetUserID());
    const std::string body = mb::Format("{0}    {1} {2}", AnalyticsEvents::ClientVersion(),
                                        SceneFlow::GetSocialID(), ConvertToSimpleEncoding(Digest()));
    return MailTo(EscapeURL(subject), EscapeURL(body));
}

void SupportMail::SendSupportMail(int type, std::string userID) {
    if (std::string link = SupportMailLink(type, userID); !link.empty()) Links::Open(link);
}

void SupportMail::SendBlockMail() {
    if (std::string link = BlockMailLink(); !link.empty()) Links::Open(link);
}

} // namespace mb
