// The driver's `popup KIND "text"` line: shows a common popup as a rule of the game would, with a
// yes callback that leaves a toast, so that a script can see it run.
#include "PlayDriver.h"
#include "ui/framework/CommonPopupManager.h"

#include <map>

namespace mb {
namespace {

const std::map<std::string, ePopupType>& Kinds() {
    static const std::map<std::string, ePopupType> kinds = {
        {"toast", ePopupType::TOAST},
        {"confirm", ePopupType::CONFIRM},
        {"yesno", ePopupType::YESNO},
        {"ads", ePopupType::ADS},
        {"showitem", ePopupType::SHOWITEM},
        {"showitem-mini", ePopupType::SHOWITEM_MINI},
        {"yesno2", ePopupType::YESNO2},
        {"price", ePopupType::YESNO_PRICE},
        {"toast-price", ePopupType::TOAST_PRICE},
        {"toast-manual", ePopupType::TOAST_MANUAL},
        {"toast-resize", ePopupType::TOAST_RESIZE},
    };
    return kinds;
}

std::string Unquote(const std::string& word) {
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"') return word.substr(1, word.size() - 2);
    return word;
}

bool ShowPopup(PlayDriver& driver, const PlayLine& line, std::string& error) {
    auto kind = line.args.empty() ? Kinds().end() : Kinds().find(line.args[0]);
    if (kind == Kinds().end() || line.args.size() > 2) {
        error = "popup takes a kind (toast, confirm, yesno, ...) and a quoted text";
        return false;
    }
    CommonPopupManager::Request request;
    request.type = kind->second;
    request.infoTxt = line.args.size() == 2 ? Unquote(line.args[1]) : std::string();
    // What a price or a reveal shows; questions keep their own captions.
    bool priced = request.type == ePopupType::YESNO_PRICE || request.type == ePopupType::TOAST_PRICE ||
                  request.type == ePopupType::ADS;
    bool reveal = request.type == ePopupType::SHOWITEM || request.type == ePopupType::SHOWITEM_MINI;
    if (priced) request.txt1 = "gold 1,280";
    if (reveal) {
        request.atlas = "icons";
        request.etc1 = "icon_gem";
        request.txt1 = request.type == ePopupType::SHOWITEM ? "50 gems" : "x3";
        request.txt2 = "A handful of gems, warm from the sun.";
    }
    request.yesCallback = [] { CommonPopupManager::Instance().StartPopup(ePopupType::TOAST, "Done!"); };
    CommonPopupManager::Instance().StartPopup(std::move(request));
    driver.Advance(PlayDriver::Step);
    return true;
}

struct Registration {
    Registration() { PlayDriver::Register("popup", ShowPopup); }
} registration;

} // namespace
} // namespace mb
