#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "ui/framework/ePopupType.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace mb {

class UiTexture;

// Every transient message: toasts that vanish by themselves, confirmations, yes/no and price
// questions, small item reveals. At most one is up. Callers pass texts already localised and up
// to three callbacks, and return at once; the close callback runs exactly once however the popup
// closes, before the yes callback on a yes.
class CommonPopupManager : public Component {
public:
    using Callback = std::function<void()>;

    static CommonPopupManager& Instance();

    struct Request {
        ePopupType type = ePopupType::TOAST;
        std::string infoTxt;
        Callback yesCallback;
        Callback noCallback;
        std::string atlas;
        std::string txt1, txt2, etc1, etc2;
        Callback blackCallback;
        std::string etc3;
    };
    void StartPopup(Request request);
    void StartPopup(ePopupType type, std::string infoTxt, Callback yes = {}, Callback no = {});
    // The two album pages are held by the question while it shows, and let go when it closes.
    void StartPhotoPopup(Callback yes, Callback no, std::shared_ptr<UiTexture> tex1,
                         std::shared_ptr<UiTexture> tex2);
    bool ClosePopup();
    // Closing by the back key or by a tap outside the popup.
    bool ClosePopupNoInvoke();
    bool IsOpenPopup() const;
    // The popup up now; null when none is.
    GameObject* OpenPopup() const;
    ePopupType CurrentType() const { return cur_type; }
    ePopupType LastType() const { return last_type; }

    void SimpleError(const std::string& key);
    void SimpleError_Direct(const std::string& message);
    void SimpleError_PosY(const std::string& message, int posY);
    void ShortGold();
    void ShortGem();

    // The popups' buttons.
    void Click_YES();
    void Click_NO();
    void Click_BLACK();
    void Purchase();

    static constexpr float ToastSeconds = 3.0f;
    // How far above the canvas's bottom edge a toast's lower edge stands while a screen is open.
    static constexpr float ToastFootMargin = 16.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    GameObject* PopupObject(ePopupType type);
    void Wire(GameObject& popup, ePopupType type);
    void Fill(GameObject& popup, const Request& request);
    void Show(GameObject& popup, ePopupType type);
    void PlaceToast(GameObject& popup, ePopupType type, bool screenOpen);
    // A toast up when the first screen opens or the last closes moves with the change.
    void OnAnyOpenChanged(bool anyOpen);
    bool Refuses(ePopupType requested) const;
    Routine ClosePopupDelay(WaitSeconds wait);

    std::map<int, Ref<GameObject>> dicPopupTrans;
    // Where each kind's template puts it, for the toasts that move while a screen is open.
    std::map<int, Vec3> homes;
    ePopupType cur_type = ePopupType::NONE;
    ePopupType last_type = ePopupType::NONE;
    Callback yesCallback;
    Callback noCallback;
    Callback blackCallback;
    RoutineHandle autoClose;
};

} // namespace mb
