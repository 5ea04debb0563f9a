#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <vector>

namespace mb {

class Label;
class Sprite;
class UIWrapContent;

// The mail box: the player's reward mails in arrival order, each with its title, line, reward and
// the days it stays; one tap claims one mail.
class UI_Mail : public Component {
public:
    static constexpr int slotCount = 8;

    Ref<GameObject> item;
    Ref<UIWrapContent> wrapContent;
    Ref<GameObject> msg_noMail;
    MB_FIELDS(UI_Mail, MB_FIELD(item), MB_FIELD(wrapContent), MB_FIELD(msg_noMail))

    bool getMailOn = false;

    void OnStartUI();
    void OnCloseUI();
    void ShowUI();
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);
    void GetMail();
    void OnCloseButton();

    struct Row {
        Ref<GameObject> root, button;
        Ref<Sprite> icon;
        Ref<Label> title, line, amount, expiry, caption;
    };

protected:
    void Awake() override;

private:
    std::vector<Row> rows;
};

// The HUD's mail notice: a tap opens the mail box.
class MailBadge : public Component {
public:
    MB_FIELDS(MailBadge)
    void Open();
};

} // namespace mb
