#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace mb {

class Button;
class Label;
class ProgressBar;
class UIWrapContent;

// The town builder's gift: seven build quests, one for each of the first seven places, with a bar
// of how far the run of them reaches, and the button to the gift page once the publisher's mission
// allows it. What the page asks is sent when the player comes back to the game.
class UI_EmoticonReward : public Component {
public:
    static constexpr int WorkCount = 7;
    // Rows beside the model's own.
    static constexpr int RowCopies = 6;
    // The list never starts further down than this row.
    static constexpr int LastStartRow = 4;

    Ref<GameObject> item;
    Ref<UIWrapContent> wrapContent;
    Ref<Label> infoLabel;
    Ref<ProgressBar> progress;
    Ref<Button> bt_reward;
    MB_FIELDS(UI_EmoticonReward, MB_FIELD(item), MB_FIELD(wrapContent), MB_FIELD(infoLabel),
              MB_FIELD(progress), MB_FIELD(bt_reward))

    int maxWorkCount = -1;
    bool isCreateDone = false;
    std::function<void()> _action;
    std::string _time_txt;

    void OnStartUI();
    void Initialize();
    void ShowUI();
    void RefreshUI() { ShowUI(); }
    void RefreshScroll();
    void SetMissionData(GameObject& row, int wrapIndex, int realIndex);
    void CheckRewardBtn();
    void GetReward();
    void OnCloseUI();
    void OnClickClose();
    void ExcuteAction();
    // The places owned one after another from the first: the quests done in a row.
    static int OwnedInARow();
    // Where the list starts: at the first place still to build, but never past the last full page.
    static int StartRow(int owned);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnFocus(bool focused);
};

} // namespace mb
