/*
 * Shows one popup at a time, loading each kind's template on first use and keeping the object for
 * later requests. StartPopup closes whatever is up, stores the new callbacks, fills in the texts
 * and pictures, and shows the popup; the buttons wired at load lead back to the Click methods.
 * Those close through ClosePopup, which resets cur_type before running the no callback, so a
 * callback can open another popup. Toasts also follow screens opening and closing, moving between
 * their template's place and the canvas's foot.
 */
#include "ui/framework/CommonPopupManager.h"

#include "economy/StagePort.h"
#include "economy/WorkTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "foundation/defShopIndex.h"
#include "state/DataManager.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_MainRoot.h"

#include <cmath>

namespace mb {
namespace {

const RegisterComponent<CommonPopupManager> registration("CommonPopupManager");

// The manager that Instance hands out; Awake sets it, and OnDestroy clears it if it is still the
// same one.
Ref<CommonPopupManager> cached;

// The template each kind is loaded from; kinds without one show nothing.
const char* TemplateOf(ePopupType type) {
    switch (type) {
    case ePopupType::TOAST:
    case ePopupType::TOAST_MANUAL:
        return "UI/CommonPopup/popup_TOAST";
    case ePopupType::CONFIRM:
        return "UI/CommonPopup/popup_CONFIRM";
    case ePopupType::YESNO:
        return "UI/CommonPopup/popup_YESNO";
    case ePopupType::ADS:
        return "UI/CommonPopup/popup_ADS";
    case ePopupType::SHOWITEM:
        return "UI/CommonPopup/popup_SHOWITEM";
    case ePopupType::SHOWITEM_MINI:
        return "UI/CommonPopup/popup_SHOWITEM_mini";
    case ePopupType::YESNO2:
        return "UI/CommonPopup/popup_YESNO2";
    case ePopupType::YESNO_PRICE:
        return "UI/CommonPopup/popup_PRICE";
    case ePopupType::TOAST_PRICE:
        return "UI/CommonPopup/popup_TOASTPRICE";
    case ePopupType::PHOTO_AGREE:
        return "UI/CommonPopup/popup_PhotoAgree";
    case ePopupType::TOAST_RESIZE:
        return "UI/CommonPopup/popup_TOASTRESIZE";
    default:
        return nullptr;
    }
}

void SetText(GameObject& popup, const char* child, const std::string& text) {
    if (GameObject* at = popup.Find(child))
        if (auto* label = at->GetComponentInChildren<Label>(true)) label->SetText(text);
}

// A button's caption is the label on its first child.
void SetCaption(GameObject& popup, const char* button, const std::string& text) {
    // An empty text means the request gave no caption, so the one already on the button stays.
    if (text.empty()) return;
    if (GameObject* at = popup.Find(button))
        if (GameObject* first = at->TryGetChild(0))
            if (auto* label = first->GetComponentInChildren<Label>(true)) label->SetText(text);
}

// Makes the given method the button's one click handler, dropping those it had. A popup without
// that button is left alone, so Wire can name buttons that only some kinds have. The handler looks
// the manager up at each click and holds no pointer to it.
void OnlyHandler(GameObject& popup, const char* button, void (CommonPopupManager::*handler)()) {
    GameObject* at = popup.Find(button);
    Button* b = at ? at->GetComponent<Button>() : nullptr;
    if (!b) return;
    b->onClick.Clear();
    b->onClick.Add([handler] { (CommonPopupManager::Instance().*handler)(); });
}

bool IsToast(ePopupType type) {
    return type == ePopupType::TOAST || type == ePopupType::TOAST_MANUAL || type == ePopupType::TOAST_PRICE ||
           type == ePopupType::TOAST_RESIZE;
}

// Half the height of a toast's pill, the sprite on its child "bg".
float HalfHeight(GameObject& popup) {
    // Without a pill the half height is 0, and PlaceToast then sets the toast's own origin at the
    // foot margin.
    GameObject* bg = popup.Find("bg");
    auto* pill = bg ? bg->GetComponent<Sprite>() : nullptr;
    return pill ? pill->height * 0.5f : 0.0f;
}

// The HUD's banner, which stands at the foot too while a screen is open, gives way to a toast
// that would cover it or be covered by it: the newer notice is the one to read.
void BannerGivesWay(float toastY, float toastHalfHeight) {
    constexpr float BannerHalfHeight = 48;
    UI_MainRoot* hud = UI_MainRoot::Instance();
    GameObject* banner = hud ? hud->set_msg.TryGet() : nullptr;
    if (!banner || !banner->activeSelf()) return;
    // Two spans overlap when their centres are nearer than the sum of their half heights: for a
    // toast with a half height of 40, nearer than 88.
    if (std::abs(banner->position().y - toastY) < BannerHalfHeight + toastHalfHeight) hud->ShowMsgOff();
}

// While a screen is open the dimming is left as it stands, so a popup closing over that screen
// does not clear it.
void BlurWhenNoScreen(bool on) {
    if (UI_Control::Instance().GetOpenUICount() == 0) GuiHelpers::Instance().SetCameraBlur(on);
}

} // namespace

CommonPopupManager& CommonPopupManager::Instance() {
    // Tried in turn: the cached manager, one found in the scene even if inactive, and a new one on
    // its own object.
    if (CommonPopupManager* alive = cached.TryGet()) return *alive;
    if (auto* found = GameObject::FindObjectOfType<CommonPopupManager>(true)) {
        cached = found;
        return *found;
    }
    GameObject* holder = GameObject::Create("CommonPopupManager");
    auto* manager = holder->AddComponent<CommonPopupManager>();
    cached = manager;
    return *manager;
}

void CommonPopupManager::Awake() {
    cached = this;
    // The manager outlives scene changes, and with it the popups it has on record.
    GameObject::DontDestroyOnLoad(&gameObject());
}

void CommonPopupManager::OnEnable() {
    UI_Control::Instance().AnyOpenChanged().Add(this, &CommonPopupManager::OnAnyOpenChanged);
}

void CommonPopupManager::OnDisable() {
    UI_Control::Instance().AnyOpenChanged().Remove(this, &CommonPopupManager::OnAnyOpenChanged);
}

void CommonPopupManager::OnDestroy() {
    // Another manager may have taken the cache since, and its entry must survive this one's end.
    if (cached.TryGet() == this) cached.Reset();
}

bool CommonPopupManager::Refuses(ePopupType requested) const {
    // Nothing is refused while no popup is up. Otherwise a mini item reveal does not push out what
    // is showing, and a manual toast stays until it is closed, whatever is asked for.
    return IsOpenPopup() && (requested == ePopupType::SHOWITEM_MINI || cur_type == ePopupType::TOAST_MANUAL);
}

// Gives the kind's popup, loading it if needed; null for a kind without a template or when loading
// fails. The map is keyed by kind and not by path, so TOAST and TOAST_MANUAL have an object each
// although they share a template.
GameObject* CommonPopupManager::PopupObject(ePopupType type) {
    auto it = dicPopupTrans.find(int(type));
    if (it != dicPopupTrans.end() && it->second) return it->second.TryGet();
    // The entry's object has been destroyed, so it is forgotten and the template loaded again.
    if (it != dicPopupTrans.end()) dicPopupTrans.erase(it);
    const char* path = TemplateOf(type);
    if (!path) return nullptr;
    GameObject* popup = GuiHelpers::Instance().ResourcesLoadGUI(path);
    if (!popup) return nullptr;
    popup->SetActive(false);
    Wire(*popup, type);
    dicPopupTrans[int(type)] = popup;
    // Recorded before PlaceToast can move the popup, so this is the template's place.
    homes[int(type)] = popup->localPosition();
    return popup;
}

void CommonPopupManager::Wire(GameObject& popup, ePopupType type) {
    OnlyHandler(popup, "bt_yes", &CommonPopupManager::Click_YES);
    OnlyHandler(popup, "bt_no", &CommonPopupManager::Click_NO);
    OnlyHandler(popup, "bt_purchase", &CommonPopupManager::Purchase);
    // The area behind the popup acts as a "no", except that YESNO2 has a separate callback for it.
    // The photo question and the manual toast get no handler there from this method.
    if (type == ePopupType::YESNO2)
        OnlyHandler(popup, "bt_black", &CommonPopupManager::Click_BLACK);
    else if (type != ePopupType::PHOTO_AGREE && type != ePopupType::TOAST_MANUAL)
        OnlyHandler(popup, "bt_black", &CommonPopupManager::Click_NO);
}

void CommonPopupManager::StartPopup(ePopupType type, std::string infoTxt, Callback yes, Callback no) {
    Request request;
    request.type = type;
    request.infoTxt = std::move(infoTxt);
    request.yesCallback = std::move(yes);
    request.noCallback = std::move(no);
    StartPopup(std::move(request));
}

void CommonPopupManager::StartPopup(Request request) {
    // Checked before anything changes, so a refused request leaves the open popup and its
    // callbacks untouched.
    if (Refuses(request.type)) return;
    // Runs the old popup's no callback, which must happen before noCallback is overwritten below.
    if (IsOpenPopup()) ClosePopup();
    GameObject* popup = PopupObject(request.type);
    if (!popup) return;
    // ClosePopup does nothing for a popup hidden through its parent, so a timer may still be
    // running here; left alone, it would close the new popup early.
    Routines::Stop(autoClose);
    autoClose = {};
    cur_type = request.type;
    SetText(*popup, "txt_info", request.infoTxt);
    // The callbacks are moved out of the request here; Fill reads only its type, texts and picture
    // names.
    yesCallback = std::move(request.yesCallback);
    noCallback = std::move(request.noCallback);
    blackCallback = std::move(request.blackCallback);
    // The popup object is reused, so the counter is hidden and the text placed afresh for each
    // request.
    if (GameObject* num = popup->Find("num")) {
        num->SetActive(false);
        if (GameObject* info = popup->Find("txt_info")) info->SetLocalPosition({0, 30, 0});
    }
    Fill(*popup, request);
    Show(*popup, request.type);
}

void CommonPopupManager::Fill(GameObject& popup, const Request& request) {
    // Puts the request's texts and pictures on the children each kind has; a child that is not
    // there is skipped. The item kinds go by child order and not by name, so reordering a
    // template's children changes what is filled.
    switch (request.type) {
    case ePopupType::TOAST:
    case ePopupType::TOAST_RESIZE:
        // Only these two kinds close by themselves. TOAST_MANUAL and TOAST_PRICE get no timer and
        // wait for a ClosePopup call.
        autoClose = StartCoroutine(ClosePopupDelay(WaitSeconds{ToastSeconds}), "ClosePopupDelay");
        break;
    case ePopupType::ADS:
    case ePopupType::YESNO_PRICE:
    case ePopupType::TOAST_PRICE:
        SetText(popup, "txt_num", request.txt1);
        break;
    case ePopupType::SHOWITEM: {
        GameObject* icon = popup.TryGetChild(0);
        auto* iconSprite = icon ? icon->GetComponent<Sprite>() : nullptr;
        GameObject* overlay = icon ? icon->TryGetChild(0) : nullptr;
        auto* overlaySprite = overlay ? overlay->GetComponent<Sprite>() : nullptr;
        if (iconSprite) {
            // The atlas is set before the sprite name; with none given, the one already on the
            // sprite is kept.
            if (!request.atlas.empty()) iconSprite->SetAtlas(request.atlas);
            iconSprite->SetSprite(request.etc1);
        }
        if (overlaySprite) {
            if (!request.atlas.empty()) overlaySprite->SetAtlas(request.atlas);
            overlaySprite->SetSprite(request.etc2);
            // With no second picture the overlay is made transparent, so one left by an earlier
            // request does not show.
            overlaySprite->SetAlpha(request.etc2.empty() ? 0.0f : 1.0f);
        }
        if (GameObject* title = popup.TryGetChild(2))
            if (auto* label = title->GetComponent<Label>()) label->SetText(request.txt1);
        if (GameObject* description = popup.TryGetChild(3))
            if (auto* label = description->GetComponent<Label>()) label->SetText(request.txt2);
        break;
    }
    case ePopupType::SHOWITEM_MINI: {
        if (GameObject* icon = popup.TryGetChild(0))
            if (auto* sprite = icon->GetComponent<Sprite>()) {
                if (!request.atlas.empty()) sprite->SetAtlas(request.atlas);
                sprite->SetSprite(request.etc1);
            }
        if (GameObject* count = popup.TryGetChild(1))
            if (auto* label = count->GetComponent<Label>()) label->SetText(request.txt1);
        break;
    }
    case ePopupType::YESNO2:
        SetCaption(popup, "bt_yes", request.txt1);
        SetCaption(popup, "bt_no", request.txt2);
        if (!request.etc3.empty()) SetText(popup, "txt_etc", request.etc3);
        break;
    default:
        SetCaption(popup, "bt_yes", request.txt1);
        if (popup.Find("bt_no")) SetCaption(popup, "bt_no", request.txt2);
        break;
    }
}

void CommonPopupManager::Show(GameObject& popup, ePopupType type) {
    // A mini item reveal appears without dimming the stage.
    if (type != ePopupType::SHOWITEM_MINI) BlurWhenNoScreen(true);
    // Placed while still inactive, so the toast does not appear first where it last stood.
    if (IsToast(type)) PlaceToast(popup, type, UI_Control::Instance().GetOpenUICount() > 0);
    popup.SetActive(true);
}

// Over the stage a toast keeps its template's place, above the menu buttons. A screen's window
// reaches down that far (the levels a player lacks gold for, a list's rows), so while one is open
// the toast stands at the canvas's foot instead, below the windows.
void CommonPopupManager::PlaceToast(GameObject& popup, ePopupType type, bool screenOpen) {
    // PopupObject has stored the home by now, as a toast is loaded before it can be shown.
    Vec3 at = homes[int(type)];
    if (screenOpen) {
        const float half = HalfHeight(popup);
        // The canvas's origin is its middle. On a canvas 1280 high, a toast with a half height of
        // 40 gets y = -640 + 16 + 40 = -584, which puts its lower edge 16 above the bottom.
        at.y = -Canvas::Size().y * 0.5f + ToastFootMargin + half;
        BannerGivesWay(at.y, half);
    }
    popup.SetLocalPosition(at);
}

// The change is told before the screen counts as open, and after the last one no longer does.
void CommonPopupManager::OnAnyOpenChanged(bool anyOpen) {
    if (!IsToast(cur_type)) return;
    // Uses the value passed in, because at a first opening GetOpenUICount would still report no
    // screen.
    if (GameObject* popup = OpenPopup()) PlaceToast(*popup, cur_type, anyOpen);
}

namespace {

// Puts a picture on the texture widget of the named child's first child; null takes the picture
// off and drops the widget's hold on it.
void ShowPhoto(GameObject& popup, const char* child, std::shared_ptr<UiTexture> picture) {
    GameObject* frame = popup.Find(child);
    GameObject* holder = frame ? frame->TryGetChild(0) : nullptr;
    if (auto* widget = holder ? holder->GetComponent<TextureWidget>() : nullptr)
        widget->SetTexture(std::move(picture));
}

} // namespace

void CommonPopupManager::StartPhotoPopup(Callback yes, Callback no, std::shared_ptr<UiTexture> tex1,
                                         std::shared_ptr<UiTexture> tex2) {
    Request request;
    request.type = ePopupType::PHOTO_AGREE;
    request.infoTxt = Localization::Get("msg_updatetravelAlbum");
    request.yesCallback = std::move(yes);
    request.noCallback = std::move(no);
    // StartPopup does not tell whether it refused. Without this check the pictures would go onto a
    // photo popup that is not showing, where ClosePopup would not come to release them.
    if (Refuses(request.type)) return;
    StartPopup(std::move(request));
    if (GameObject* popup = PopupObject(ePopupType::PHOTO_AGREE)) {
        ShowPhoto(*popup, "tex1", std::move(tex1));
        ShowPhoto(*popup, "tex2", std::move(tex2));
        SetText(*popup, "txt_pic1", Localization::Get("info_oldtravelAlbum"));
        SetText(*popup, "txt_pic2", Localization::Get("info_newtravelAlbum"));
        SetText(*popup, "txt_warning", Localization::Get("info_updatetravelAlbum"));
    }
}

bool CommonPopupManager::IsOpenPopup() const {
    return OpenPopup() != nullptr;
}

GameObject* CommonPopupManager::OpenPopup() const {
    if (cur_type == ePopupType::NONE) return nullptr;
    auto it = dicPopupTrans.find(int(cur_type));
    GameObject* popup = it == dicPopupTrans.end() ? nullptr : it->second.TryGet();
    // A popup that is active itself but sits under an inactive parent does not count as open.
    return popup && popup->activeInHierarchy() ? popup : nullptr;
}

// Closes the open popup and returns true, or returns false and runs nothing when none is up. The
// buttons, the timer and StartPopup all close through here.
bool CommonPopupManager::ClosePopup() {
    if (!IsOpenPopup()) return false;
    if (cur_type == ePopupType::PHOTO_AGREE) {
        // Both pictures are let go now, since the popup object itself is kept for reuse.
        GameObject& photo = *dicPopupTrans[int(cur_type)];
        ShowPhoto(photo, "tex1", nullptr);
        ShowPhoto(photo, "tex2", nullptr);
    }
    dicPopupTrans[int(cur_type)]->SetActive(false);
    BlurWhenNoScreen(false);
    Routines::Stop(autoClose);
    autoClose = {};
    // The type is reset before the callback runs, so the callback sees no popup open and may start
    // one that is not closed again here.
    last_type = cur_type;
    cur_type = ePopupType::NONE;
    // Taken out of the member before the call, so it cannot run twice and a popup it opens can
    // store its own.
    if (Callback no = std::exchange(noCallback, {})) no();
    return true;
}

bool CommonPopupManager::ClosePopupNoInvoke() {
    // Saved first, because ClosePopup resets cur_type.
    ePopupType closing = cur_type;
    // The no callback still runs here, whatever the method's name suggests; for YESNO2 the black
    // callback follows it.
    if (!ClosePopup()) return false;
    if (closing == ePopupType::YESNO2)
        if (Callback black = std::exchange(blackCallback, {})) black();
    return true;
}

void CommonPopupManager::Click_YES() {
    // Taken before the close, so that a popup the callback opens keeps its own yes callback.
    Callback yes = std::exchange(yesCallback, {});
    ClosePopup();
    if (yes) yes();
}

void CommonPopupManager::Click_NO() {
    ClosePopup();
}

void CommonPopupManager::Click_BLACK() {
    // Taken before the close for the same reason as in Click_YES; the no callback runs first, then
    // this one.
    Callback black = std::exchange(blackCallback, {});
    ClosePopup();
    if (black) black();
}

void CommonPopupManager::Purchase() {
    DataManager& dm = DataManager::Instance();
    // Goes on only if the stage has the sloth's work and Sloth3 is not owned yet; otherwise the
    // popup stays open.
    if (!StagePort::Current().HasWork(WorkIndex::Sloth) || dm.IsAlreadyPurchase(defShopIndex::Sloth3)) return;
    ClosePopup();
    UI_Control::Instance().CloseAllUI();
    // The sloth's boosts are bought in turn: the first step of the chain not owned yet.
    int step = defShopIndex::Sloth1;
    // With Sloth1 owned, step moves to whatever NextStepIndex gives for it, and so on. -1 marks
    // the chain's end and is tested first, so it is not looked up as a purchase.
    while (step != -1 && dm.IsAlreadyPurchase(step))
        step = defShopIndex::NextStepIndex(step);
    if (step == -1) return;
    if (const Entity_Shop::Param* row = AssetManager::Instance().asset_shop.list.Find(step))
        dm.Purchase(*row, {}, {});
}

// Takes a localisation key, while SimpleError_Direct shows its text as given.
void CommonPopupManager::SimpleError(const std::string& key) {
    SimpleError_Direct(Localization::Get(key));
}

void CommonPopupManager::SimpleError_Direct(const std::string& message) {
    StartPopup(ePopupType::TOAST, message);
}

void CommonPopupManager::SimpleError_PosY(const std::string& message, int posY) {
    SimpleError_Direct(message);
    Vec3 at = gameObject().localPosition();
    gameObject().SetLocalPosition({at.x, float(posY), at.z});
}

// No callbacks are passed, so both yes and no just close the question.
void CommonPopupManager::ShortGold() {
    StartPopup(ePopupType::YESNO, Localization::Get("error_notEnoughGold"));
}
void CommonPopupManager::ShortGem() {
    StartPopup(ePopupType::YESNO, Localization::Get("error_notEnoughGem"));
}

// Closes whatever is up once the wait ends. StartPopup and ClosePopup stop this routine, which
// keeps an old toast's timer from closing a later popup.
Routine CommonPopupManager::ClosePopupDelay(WaitSeconds wait) {
    co_await wait;
    ClosePopup();
}

} // namespace mb
