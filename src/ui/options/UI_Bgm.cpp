/*
 * Runs the music screen: a list of tracks to hear, switch on or off and buy, a volume slider, and
 * a broken radio that has to be tapped whole before the list opens. Awake makes a fixed set of
 * rows, ShowUI chooses the tracks to list, and SetItemData dresses the row that the scrolling list
 * hands it. A press finds its track through the id that SetItemData leaves on the row; the handler
 * then acts on it and redraws. While the screen is open PlayTime moves the playing row's gauge
 * once a second.
 */
#include "ui/options/UI_Bgm.h"

#include "collections/Decorations.h"
#include "collections/SeasonEvents.h"
#include "economy/Currencies.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "flow/CachedWaits.h"
#include "flow/WorldMusic.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "foundation/MotionHelpers.h"
#include "foundation/NumberTexts.h"
#include "foundation/TimeTexts.h"
#include "state/DataManager.h"
#include "state/LocalSave.h"
#include "state/PlayerState.h"
#include "state/SaveKey.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_Bgm> registration("UI_Bgm", {{"OnStartUI", &UI_Bgm::OnStartUI},
                                                        {"OnCloseUI", &UI_Bgm::OnCloseUI},
                                                        {"PlaySound", &UI_Bgm::PlaySound},
                                                        {"CheckBgm", &UI_Bgm::CheckBgm},
                                                        {"BuyBgm", &UI_Bgm::BuyBgm},
                                                        {"SetVolume_BGM", &UI_Bgm::SetVolume_BGM},
                                                        {"FixIt", &UI_Bgm::FixIt},
                                                        {"OnClose", &UI_Bgm::OnClose}});

constexpr int TitleY = 594, BoughtMsgY = 740;
constexpr const char* PlayingSprite = "box_select";
constexpr const char* IdleSprite = "button_blue";
constexpr const char* BuyConfirm = "{0}\n\n[c][5599cc]{1}[-][/c]";
constexpr Color Cover{1, 1, 1, 1};
// The repair panel: the radio (it shakes at each tap), the gauge, the broken parts, the sparks
// (their first child plays) and the mended radio.
constexpr int RadioChild = 0, RepairGauge = 1, BrokenChild = 2, SparkChild = 3, MendedChild = 4;

using ScreenParts::PartOf;

using ScreenParts::Show;

UI_Control& Screens() {
    return UI_Control::Instance();
}

// The localized word followed by the track's number, so track 3 reads as that word and 3.
std::string TrackTitle(int track) {
    return Format("{0} {1}", Localization::Get("title_build2_info0"), track);
}

// The answer is signed: 0 for a track the player does not have, above zero for one that is
// switched on, below zero for one that is owned but switched off. Tests for ownership must
// therefore compare with 0 and not look for a positive value.
int Possess(int track) {
    return DataManager::Instance().IsPossessBgm(track);
}

// Null when there is no music player, so the screen can be opened, drawn and closed without one;
// each caller tests for it.
WorldMusic* Music() {
    return WorldMusic::Exists() ? &WorldMusic::Instance() : nullptr;
}

} // namespace

void UI_Control::UIOn_SelectBgm() {
    Open(eGUISetID::SelectBgm);
}

void UI_Bgm::Awake() {
    GameObject& root = gameObject();
    set_active = root.Find("set_active");
    set_ready = root.Find("set_ready");
    infoBGMLabel = root.Find("infoBGMLabel");
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (model && list) {
        // The template itself stays hidden. Each copy is switched on separately below.
        model->SetActive(false);
        // The handlers hold a Ref, so a press that arrives after the screen has gone does nothing.
        Ref<UI_Bgm> self = this;
        const auto bind = [self](GameObject* button, void (UI_Bgm::*handler)()) {
            if (Button* b = button ? button->GetComponent<Button>() : nullptr)
                b->onClick.Add([self, handler] {
                    if (UI_Bgm* screen = self.TryGet()) (screen->*handler)();
                });
        };
        // Only slotCount rows exist, however many tracks there are. The list reuses them while
        // scrolling, so nothing about a particular track may be fixed here; that belongs in
        // SetItemData.
        for (int i = 0; i < slotCount; ++i) {
            GameObject* copy = GameObject::Instantiate(*model, &list->gameObject());
            copy->SetName("item" + std::to_string(i));
            copy->SetActive(true);
            // The id sits on the row's root, and the press handlers climb from the button to it.
            // Moving a button to another depth in the template breaks that climb.
            if (!copy->GetComponent<ButtonHelper>()) copy->AddComponent<ButtonHelper>();
            Row row;
            row.root = copy;
            row.title = PartOf<Label>(*copy, "txt_title");
            row.playSprite = PartOf<Sprite>(*copy, "bt_play/bg");
            row.onOff = copy->Find("bt_check");
            row.check = copy->Find("bt_check/check");
            row.buy = copy->Find("set_buy");
            row.priceLabel = copy->Find("set_buy/bt_buy/txt_price");
            row.freeLabel = copy->Find("set_buy/bt_buy/txt_free");
            row.price = PartOf<Label>(*copy, "set_buy/bt_buy/txt_price");
            row.free = PartOf<Label>(*copy, "set_buy/bt_buy/txt_free");
            row.length = PartOf<Label>(*copy, "txt_length");
            row.gauge = PartOf<ProgressBar>(*copy, "gauge");
            row.eventMark = copy->Find("event");
            bind(copy->Find("bt_play"), &UI_Bgm::PlaySound);
            bind(copy->Find("bt_check"), &UI_Bgm::CheckBgm);
            bind(copy->Find("set_buy/bt_buy"), &UI_Bgm::BuyBgm);
            rows.push_back(row);
        }
        list->InitScroll();
        ListRows::FillWith(*list, *this, &UI_Bgm::SetItemData);
    }
    if (Slider* slider = slide_bgm.TryGet())
        slider->onChange.Add([self = Ref<UI_Bgm>(this)](float) {
            if (UI_Bgm* screen = self.TryGet(); screen && !screen->filling_) screen->SetVolume_BGM();
        });
    // An entry in the play list, switched on or off, means the radio was mended earlier, since
    // FixIt adds the first track. The repair panel then does not come up again.
    isReady = !PlayerState::Instance().mGameData.ltPlayList.empty();
    if (Label* caption = VolText.TryGet()) caption->SetText(Localization::Get("title_build2_info1"));
}

void UI_Bgm::OnStartUI() {
    const float volume = LocalSave::GetFloat(SaveKey::Volume_BGM, WorldMusic::DefaultVolume);
    if (Slider* slider = slide_bgm.TryGet()) {
        // Marks the value as written by the screen itself, so the slider's change handler does not
        // take it for the player's and store it again.
        filling_ = true;
        slider->SetValue(volume);
        filling_ = false;
    }
    // Set directly, because the slider's handler was kept silent above.
    if (WorldMusic* music = Music()) music->SetBgmVolume(volume);
    if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->ShowFullMoneyUI(true);
        hud->ShowTitleOn("MUSIC", Localization::Get("bgm"), TitleY, false);
    }
    // A routine left from an earlier opening is stopped first, so that two never move the gauge
    // side by side.
    StopCoroutine(playTime_);
    playTime_ = StartCoroutine(PlayTime(this), "UI_Bgm.PlayTime");
    ViewActive_Panels(isReady);
    // With the radio still broken the list is left unfilled; FinishRepair fills it later.
    if (isReady) ShowUI();
}

void UI_Bgm::OnCloseUI() {
    StopCoroutine(playTime_);
    UI_Stage* hud = UI_Stage::Instance();
    if (hud) hud->ShowTitleOff();
    // CheckBgm only raises this flag, so a number of switches during one visit cost a single save
    // at closing.
    if (needSave) {
        DataManager::Instance().SaveBgmList();
        needSave = false;
    }
    if (hud) {
        hud->ShowFullMoneyUI(false);
        // A visit to the screen clears its mark on the HUD, whether or not anything was changed.
        hud->SetBgmDotMark(false);
    }
}

void UI_Bgm::OnClose() {
    Screens().CloseUI(eGUISetID::SelectBgm);
}

// The track list with its caption and the repair panel exclude each other, so both sides are set
// from the one flag.
void UI_Bgm::ViewActive_Panels(bool active) {
    Show(set_active, active);
    Show(infoBGMLabel, active);
    Show(set_ready, !active);
}

// Another season's tracks are listed only to their owners; the running season's to everyone.
void UI_Bgm::ShowUI() {
    enableAssetList.clear();
    SeasonEvents& seasons = SeasonEvents::Instance();
    // With no season running this is 0, the same value that ordinary tracks carry, so the second
    // test below adds nothing. With season 2 running, a track of season 3 is listed only if it is
    // owned, and one that is switched off still counts as owned.
    const int running = seasons.IsSeasonEventActive() ? seasons.GetSeasonEvent()._index : 0;
    for (const Entity_BGM::Param* row : AssetManager::Instance().asset_bgm.list)
        if (row->eventType == 0 || row->eventType == running || Possess(row->index) != 0)
            enableAssetList.push_back(row);
    // Has to match the list just built, as SetItemData uses it as the bound for its index.
    bgmCount = int(enableAssetList.size());
    if (UIWrapContent* list = wrapContent.TryGet()) {
        list->SetMaxIndex(bgmCount);
        list->StartScroll(false, 0, false);
    }
}

// Redresses the existing rows only. The choice of tracks is made in ShowUI and is not repeated
// here.
void UI_Bgm::Redraw() {
    if (UIWrapContent* list = wrapContent.TryGet()) list->UpdateItemAll();
}

void UI_Bgm::SetItemData(GameObject& object, int, int realIndex) {
    auto row = std::find_if(rows.begin(), rows.end(),
                            [&object](const Row& r) { return r.root.TryGet() == &object; });
    // With five tracks, indexes 0 to 4 are drawn and a row given 5 or -1 is hidden. The test also
    // guards the lookup in enableAssetList below.
    if (row == rows.end() || realIndex < 0 || realIndex >= bgmCount) {
        object.SetActive(false);
        return;
    }
    object.SetActive(true);
    const Entity_BGM::Param& track = *enableAssetList[size_t(realIndex)];
    const int n = track.index;
    Show(row->eventMark, track.eventType > 0);
    // Rows are reused, so the id is written at each dressing; a stale one would make the buttons
    // act on the track shown here before.
    if (ButtonHelper* id = object.GetComponent<ButtonHelper>()) id->id = n;
    const int owned = Possess(n);
    Show(row->check, owned > 0);
    std::shared_ptr<AudioClip> clip = WorldMusic::TrackClip(n);
    // A track without a clip gets length 0, which also hides its buy button below and keeps
    // PlayTime from dividing by it.
    const float length = clip ? clip->length() : 0;
    Label* title = row->title.TryGet();
    if (title) title->SetText(TrackTitle(n));
    if (Label* shown = row->length.TryGet())
        shown->SetText(TimeTexts::Instance().GetTimeString2(int(length)));
    // Both signs count as owned: the switch stays visible for a track that is off, and only its
    // check mark goes.
    if (owned != 0) {
        Show(row->onOff, true);
        if (title) title->color = ViewColors::ActiveFont;
        Show(row->buy, false);
    } else {
        Show(row->onOff, false);
        if (title) title->color = ViewColors::DisableFont;
        Show(row->buy, length > 0);
        const bool free = track.cost == 0;
        Show(row->priceLabel, !free);
        Show(row->freeLabel, free);
        if (free) {
            if (Label* label = row->free.TryGet()) {
                label->SetText(Localization::Get("free"));
                // A player with a tune or none yet is pointed at the free ones.
                UI_Stage* hud = UI_Stage::Instance();
                if (hud && PlayerState::Instance().mGameData.ltPlayList.size() <= 1)
                    hud->ShowGuideOn(&label->gameObject(), 0, false);
            }
        } else if (Label* label = row->price.TryGet()) {
            label->SetText(NumberTexts::Instance().GetMoneyCost(track.costType, track.cost));
        }
    }
    WorldMusic* music = Music();
    const bool playing = music && music->IsPlayingBgm(n);
    if (Sprite* play = row->playSprite.TryGet()) play->SetSprite(playing ? PlayingSprite : IdleSprite);
    if (ProgressBar* gauge = row->gauge.TryGet()) {
        gauge->gameObject().SetActive(playing);
        if (playing) {
            // The row that plays leaves its track number, gauge and length here for PlayTime,
            // which does not search the rows itself.
            curBgmIndex = n;
            gauge_curPlayTime = gauge;
            curPlayMaxTime = length;
        }
    }
}

// Once a second the playing row's gauge moves on; a track that ended redraws the list.
Routine UI_Bgm::PlayTime(Ref<UI_Bgm> screen) {
    // OnStartUI starts this routine before ShowUI has filled the rows, so curBgmIndex may not name
    // the playing track yet. The first pass therefore skips the test for a change.
    bool first = true;
    while (screen && screen->gameObject().activeInHierarchy()) {
        WorldMusic* music = Music();
        // The redraw lets the row of the new track, if it is in view, take over curBgmIndex and
        // the gauge.
        if (!first && music && !music->IsPlayingBgm(screen->curBgmIndex)) screen->Redraw();
        first = false;
        // The gauge takes a share from 0 to 1: 30 seconds into a track of 120 gives 0.25.
        if (ProgressBar* gauge = screen->gauge_curPlayTime.TryGet();
            gauge && screen->curPlayMaxTime > 0 && music)
            gauge->SetValue(music->BgmTime() / screen->curPlayMaxTime);
        co_await CachedWaits::Instance().waitSec1;
    }
}

// Fits buttons that are direct children of the row, as the play and check buttons are. Outside a
// press a null goes to IdOf.
int UI_Bgm::PressedTrack() const {
    Button* pressed = Button::current();
    return ButtonHelper::IdOf(pressed ? pressed->gameObject().parent() : nullptr);
}

// Searches the listed tracks and not the whole asset table, so BuyBgm gets null for a track that
// ShowUI left out.
const Entity_BGM::Param* UI_Bgm::ListedRow(int track) const {
    for (const Entity_BGM::Param* row : enableAssetList)
        if (row->index == track) return row;
    return nullptr;
}

// Any listed track can be heard, owned or not; hearing it does not add it.
void UI_Bgm::PlaySound() {
    const int n = PressedTrack();
    if (n <= 0) return;
    if (WorldMusic* music = Music()) music->SwitchBgm(n);
    Redraw();
}

// At least one track stays switched on.
void UI_Bgm::CheckBgm() {
    const int n = PressedTrack();
    const int owned = Possess(n);
    if (owned == 0) return;
    if (owned > 0) {
        const auto& list = PlayerState::Instance().mGameData.ltPlayList;
        // Only switching off needs the count. With two tracks on, one may go; with one left the
        // press is ignored. A track that is off skips this and can be switched on freely.
        if (std::count_if(list.begin(), list.end(), [](int entry) { return entry > 0; }) < 2) return;
    }
    // The signed entry is passed on, not the track number taken from the row.
    DataManager::Instance().CheckPlayBgm(owned);
    Redraw();
    needSave = true;
}

void UI_Bgm::BuyBgm() {
    Button* pressed = Button::current();
    GameObject* row = pressed ? pressed->gameObject().parent() : nullptr;
    // The buy button lies one level deeper than the others, inside set_buy, so the id is two
    // parents up and PressedTrack would not reach it.
    const int n = ButtonHelper::IdOf(row ? row->parent() : nullptr);
    const Entity_BGM::Param* track = ListedRow(n);
    if (!track) return;
    if (track->cost == 0) {
        AddTrack(n);
        return;
    }
    // Copied out because the popup answers later, when the list behind the track pointer may have
    // been rebuilt.
    const int costType = track->costType, cost = track->cost;
    const std::string text = Format(BuyConfirm, Localization::Get("msg_confirmBuy"), TrackTitle(n));
    CommonPopupManager::Instance().StartPopup(
        ePopupType::YESNO, text, [self = Ref<UI_Bgm>(this), n, costType, cost] {
            // The price goes in as a negative change, so a cost of 50 is passed as -50. When the
            // answer is false the track is not added.
            if (!DataManager::Instance().ConsumeMoney(costType, -cost, true)) return;
            if (UI_Bgm* screen = self.TryGet()) screen->AddTrack(n);
        });
}

// The common end of free and paid tracks. If AddBgm refuses, there is neither a redraw nor a
// message.
void UI_Bgm::AddTrack(int track) {
    if (!DataManager::Instance().AddBgm(track)) return;
    Redraw();
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowMsg(Localization::Get("buyComplete"), false, BoughtMsgY);
}

// Each movement of the slider is stored and heard at once. The value is stored even without a
// music player, and OnStartUI reads it back at the next opening.
void UI_Bgm::SetVolume_BGM() {
    Slider* slider = slide_bgm.TryGet();
    if (!slider) return;
    LocalSave::SetFloat(SaveKey::Volume_BGM, slider->Value());
    if (WorldMusic* music = Music()) music->SetBgmVolume(slider->Value());
}

// Ten to seventeen taps mend the radio, and the first track comes with it.
void UI_Bgm::FixIt() {
    // The repair panel stays up for a while after the last tap, until FinishRepair swaps it. Taps
    // in that time end here, so the first track is not added twice.
    if (isReady) return;
    GameObject* panel = set_ready.TryGet();
    if (!panel) return;
    if (GameObject* radio = panel->TryGetChild(RadioChild))
        MotionHelpers::Instance().ScaleTweenButton(*radio);
    // Each tap adds a random step, and 1 is the full gauge. The last step may overshoot: a sum of
    // 0.95 asks for another tap, while 1.02 finishes the repair.
    fixFactor += Random::Range(FixMin, FixMax);
    if (GameObject* gauge = panel->TryGetChild(RepairGauge))
        if (auto* bar = gauge->GetComponent<ProgressBar>()) bar->SetValue(fixFactor);
    if (GameObject* sparks = panel->TryGetChild(SparkChild))
        if (GameObject* first = sparks->TryGetChild(0))
            if (auto* particles = first->GetComponent<ParticleSystem>()) {
                // Screens load on the root's layer; the canvas draws particles only from its own.
                sparks->SetLayerRecursively(Canvas::UiLayer);
                particles->Play();
            }
    if (fixFactor < 1) return;
    if (GameObject* broken = panel->TryGetChild(BrokenChild)) broken->SetActive(false);
    if (GameObject* sparks = panel->TryGetChild(SparkChild)) sparks->SetActive(false);
    if (GameObject* mended = panel->TryGetChild(MendedChild)) mended->SetActive(true);
    if (GameObject* gauge = panel->TryGetChild(RepairGauge)) gauge->SetActive(false);
    // Track 1 makes the play list non-empty, which is what Awake looks at to skip the repair on
    // later visits.
    DataManager::Instance().AddBgm(1);
    isReady = true;
    // The cover comes up first and the panels change only in the callback, so the swap happens
    // behind it.
    GuiHelpers::Instance().ShowRigidBg(true, Cover, true, CachedWaits::Instance().wait5,
                                       [self = Ref<UI_Bgm>(this)] {
                                           if (UI_Bgm* screen = self.TryGet()) screen->FinishRepair();
                                       });
}

// The panel is switched on before ShowUI fills its list, and the cover is taken away last, with no
// wait and no callback.
void UI_Bgm::FinishRepair() {
    ViewActive_Panels(true);
    ShowUI();
    GuiHelpers::Instance().ShowRigidBg(false, Cover, true, nullptr, nullptr);
}

} // namespace mb
