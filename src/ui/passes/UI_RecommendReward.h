#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "foundation/sheets/Entity_Recommend.h"

namespace mb {

class Label;
class UIWrapContent;

// Invite a friend: the invitation goes out through the share sheet, and the first share of a
// season mails that season's invitation gifts (or, outside a season, the standing ones).
class UI_RecommendReward : public Component {
public:
    static constexpr int Scroll_Count = 4;
    static constexpr const char* Key_Info = "info_recommend{0}";
    static constexpr const char* KeyFormat = "msg_recommend_{0}";
    static constexpr const char* DefaultKey = "msg_recommend_0";

    Ref<GameObject> item_og;
    Ref<Label> _infoText;
    Ref<UIWrapContent> _wrapContent;
    MB_FIELDS(UI_RecommendReward, MB_FIELD(item_og), MB_FIELD(_infoText), MB_FIELD(_wrapContent))

    const Entity_Recommend::Param* _asset = nullptr;
    int _lastSeason = -1;

    void OnStartUI();
    void OnCloseUI();
    void CheckData();
    void ShowUI();
    void SetRewardItemData(GameObject& row, int wrapIndex, int realIndex);
    void GetReward();
    void OnShared(bool shared);
    void ReceiveReward();
    void UIOn_MiniPopup();
    void UIOn_MiniPopUP(int rewardType, int rewardValue);
    void OnCloseButton();

protected:
    void Awake() override;
};

} // namespace mb
