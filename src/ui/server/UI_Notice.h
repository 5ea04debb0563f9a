#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace mb {

class Label;
class ScrollView;
class UI_Tabs;

// The game server's notices on two tabs, shown as the server wrote them; a link in one opens in
// the browser, and a link that names a server link event mails its gift after the first visit.
class UI_Notice : public Component {
public:
    Ref<Label> lb_title, lb_txt;
    Ref<UI_Tabs> tabs;
    Ref<ScrollView> scrollView;
    Ref<GameObject> msg_noContext;
    MB_FIELDS(UI_Notice, MB_FIELD(lb_title), MB_FIELD(lb_txt), MB_FIELD(tabs), MB_FIELD(scrollView),
              MB_FIELD(msg_noContext))

    int slotIndex = 0;

    void OnStartUI();
    void ShowUI();
    void OnTab();
    void OnCloseUI();
    void OnCloseButton();

protected:
    void Start() override;

private:
    GameObject* SecondTab() const;
};

} // namespace mb
