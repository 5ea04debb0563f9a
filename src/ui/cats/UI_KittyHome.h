#pragma once
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/CatKinds.h"
#include "foundation/sheets/Entity_TravelDestination.h"
#include "foundation/sheets/Entity_TravelItem.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace mb {

class Label;
class Panel;
class ProgressBar;
class Sprite;
class Texture;
class TextureWidget;
class UIWrapContent;
class UI_Tabs;
class UiTexture;
class Work;
struct TravelPhotoData;

// The kitten house's screen. On the trip tab the kitten is packed with at most one snack, one
// essential and one ticket, sent away, watched on its countdown and, once back, relieved of the photo
// it brought home (or called back, the items returned). On the album tab its photos are browsed by
// the five kinds of destination: each page the destination's backdrop, grey and locked until the
// kitten has been there, with the kitten drawn into it once it has, ready to share.
class UI_KittyHome : public Component {
public:
    static constexpr int GridRows = 6, SlotsPerRow = 3, Kinds = 3, DestKinds = 5;
    static constexpr int FirstTravelId = 3001;
    static constexpr int TripTab = 0, AlbumTab = 1;
    static constexpr const char* GuideFlag = "ViewKittyTravel";

    // The trip tab.
    Ref<GameObject> item;
    Ref<UIWrapContent> wrapContent;
    Ref<Panel> gridPanel;
    Ref<GameObject> gridParent, m_BottomLine;
    Ref<GameObject> root_sub1, root_sub2;
    Ref<GameObject> readyPanel, selectPanel, effectPanel, progressPanel;
    Ref<GameObject> bt_travel, bt_shop;
    Ref<Label> subtitle;
    Ref<UI_Tabs> tabs;
    // The album tab.
    Ref<GameObject> radios;
    Ref<GameObject> album, bt_share;
    MB_FIELDS(UI_KittyHome, MB_FIELD(item), MB_FIELD(wrapContent), MB_FIELD(gridPanel), MB_FIELD(gridParent),
              MB_FIELD(m_BottomLine), MB_FIELD(root_sub1), MB_FIELD(root_sub2), MB_FIELD(readyPanel),
              MB_FIELD(selectPanel), MB_FIELD(effectPanel), MB_FIELD(progressPanel), MB_FIELD(bt_travel),
              MB_FIELD(bt_shop), MB_FIELD(subtitle), MB_FIELD(tabs), MB_FIELD(radios), MB_FIELD(album),
              MB_FIELD(bt_share))

    std::shared_ptr<Work> targetWork;
    int _guideId = -1;
    int menuIndex = -1;
    bool selectMode = false;
    Travel_ItemType itemKind = Travel_ItemType::Snack;
    std::array<int, Kinds> travelItems{-1, -1, -1};
    std::array<int, Kinds> selectItems{-1, -1, -1};
    std::map<Travel_ItemType, std::vector<const Entity_TravelItem::Param*>> dicItemList;
    std::vector<const Entity_TravelItem::Param*> curItemList;
    int maxItemCount = -1;
    Vec3 m_ScrollDefaultPos;
    Vec2 m_ScrollDefaultSize;
    static inline const Vec3 posDiff{0, 40, 0};
    int _tutorialItemKind = -1;
    std::vector<int> itemList;

    Travel_DestType destKind = Travel_DestType::Asia;
    int _destIndex = -1;
    std::map<Travel_DestType, std::vector<const Entity_TravelDestination::Param*>> dicDestList;
    std::vector<const Entity_TravelDestination::Param*> curDestList;
    // The picture built for the last consent question, shared with the question while it shows.
    std::shared_ptr<UiTexture> _newPhoto;
    // Backdrops by destination, and finished album pages by photo; emptied whenever the screen
    // closes. A page is held as long as the cache, the consent question or the page shows it.
    struct Backdrop {
        std::shared_ptr<Texture> pixels;
        std::shared_ptr<UiTexture> shown;
    };
    static inline std::map<int, Backdrop> _bgTexture;
    static inline std::map<int, std::shared_ptr<UiTexture>> _albumTexture;

    void SetWork(std::shared_ptr<Work> _targetWork, int guideId);
    void OnStartUI();
    void OnCloseUI();
    void OnCloseButton();
    void ShowUI();
    void RefreshUI() {}
    void Open_Guide() {}

    // The trip tab.
    void InitSelectItems();
    void SetItemList(bool onlyCircle);
    void SelectMode();
    void GetItemData();
    void JudgeMaxCount();
    void SetScrollSize();
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);
    void SetSlotData(GameObject& slot, int n);
    void SelectItem();
    void SelectItem_ByIndex(int assetIndex);
    void ShowItemInfo();
    void OpenItemInfo(int assetIndex);
    void SetItemEffect();
    void SetTravelButton();
    void TravelBtnAction();
    void SetProgress(bool complete);
    void Open_TravelShop();
    void OnTab();
    bool IsTraveling() const;
    bool IsBack() const;

    // The album tab.
    void ShowAlbum();
    void OnRadio();
    void SetTabImage();
    void GetDestData();
    void SetAlbumImage();
    void PrevAlbum() { ChangeAlbum(false); }
    void NextAlbum() { ChangeAlbum(true); }
    void ChangeAlbum(bool right);
    void ShowDestList();
    void SetDestIndex(int index);
    void SetDestMenu(int destinationValue);
    void OnShareButton();
    int KittyIndex() const;
    static const Backdrop& GetBgTexture(int destIndex, const Entity_TravelDestination::Param* d_Asset);
    // The photo's picture laid over its destination's backdrop.
    static std::shared_ptr<UiTexture> MergedPhoto(const TravelPhotoData& photo);
    // Forgets every cached backdrop and page; each picture goes with its last holder.
    static void ReleaseTextures();

    // The packed trip's code: snack + essential x 1000 + ticket x 1000000; a kind left out is 0.
    static std::array<int, Kinds> DecodeTrip(int value);
    // Whole seconds from now to then, kept within an int: a far past reads as the most negative.
    static int SecondsUntil(DateTime now, DateTime then);
    // The destinations with a photo of the kitten first, each group by index.
    static void SortForKitten(std::vector<const Entity_TravelDestination::Param*>& list, int kittyIndex);

protected:
    void Awake() override;

private:
    static Routine TimeFlow(Ref<UI_KittyHome> self, bool complete);
    static Routine GetAlbumTexture(Ref<UI_KittyHome> self, std::shared_ptr<TravelPhotoData> photo);
    static Routine Overwrite_AlbumPopup(Ref<UI_KittyHome> self, std::shared_ptr<TravelPhotoData> oldData,
                                        std::shared_ptr<TravelPhotoData> newData);
    static Routine ReadWidget_Cor(Ref<UI_KittyHome> self);
    void ShowTripTab(std::string& info, std::string& sub);
    void PointTutorial();
    GameObject* KindSlot(int kind) const;
    TextureWidget* AlbumPart(int child) const;

    RoutineHandle timeFlowCoroutine, popupCoroutine, destTexCoroutine, screenShotCoroutine;
};

} // namespace mb
