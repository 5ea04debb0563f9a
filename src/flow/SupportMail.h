#pragma once
#include "engine/core/MethodGroup.h"

#include <array>
#include <string>

namespace mb {

// Mails to the support desk, written for the player in the mail program with everything the desk
// asks for: the category, the game's version, the device, the player's ids and a short digest of
// the town. The desk's address and the game's tag on every subject are settings; with no address
// set, nothing is opened.
class SupportMail : public MethodGroup<SupportMail> {
public:
    enum Type { Bug = 0, Data = 1, Purchase = 2, QA = 3, Suggest = 4, Refund = 5, Restore = 6 };
    static constexpr const char* AddressSetting = "supportMailAddress";
    static constexpr const char* TagSetting = "supportMailTag";
    // The categories' names in the mail's subject, by type.
    static constexpr std::array<const char*, 7> supportMailTitle = {"Bug",     "Data",   "Purchase", "QA",
                                                                    "Suggest", "Refund", "Restore"};

    // Opens the mail of that category; an unknown category or no address opens nothing.
    void SendSupportMail(int type, std::string userID);
    // The blocked player's mail: only the ids and the digest, under a subject of its own.
    void SendBlockMail();

    // The mailto addresses they open; empty when nothing is to be sent.
    static std::string SupportMailLink(int type, const std::string& userID);
    static std::string BlockMailLink();
    // Percent-encoding for a link: a space is %20, a plus sign %2B.
    static std::string EscapeURL(const std::string& text);
    static std::string ConvertToSimpleEncoding(const std::string& text);
};

} // namespace mb
