/*
 * Writes the text of the free season's guide and hands the player on to the season's shop when the
 * guide closes. OnStartUI takes the season name from DataManager, turns it into the candy's
 * coloured name and puts that name into three translated lines. OnCloseUI looks at both the
 * waiting screens and the open ones before it opens the shop itself.
 */
#include "ui/events/UI_GuideSeasonEvent.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "foundation/Localization.h"
#include "state/DataManager.h"
#include "ui/events/SeasonScreens.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UI_Control.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_GuideSeasonEvent>
    registration("UI_GuideSeasonEvent", {{"OnStartUI", &UI_GuideSeasonEvent::OnStartUI},
                                         {"OnCloseUI", &UI_GuideSeasonEvent::OnCloseUI},
                                         {"OnCloseButton", &UI_GuideSeasonEvent::OnCloseButton}});

constexpr const char* FreeSeasonCandy = "halloween";
constexpr const char* ItemName = "[c][ff00ff]{0}[-][/c]";
// Entry i here is written to the label at entry i of LinePaths. The loop counts by this array, so
// LinePaths must be at least as long.
constexpr const char* Lines[] = {"info_seasonEvent1", "info_seasonEvent2", "info_seasonEvent3"};
constexpr const char* LinePaths[] = {"page/line1/txt", "page/line2/txt", "page/line3/txt"};

} // namespace

void UI_Control::UIOn_SeasonEventGuide_Holloween() {
    Open(eGUISetID::SeasonEventGuide_Holloween);
}

void UI_GuideSeasonEvent::Awake() {
    myTransform = &gameObject();
}

void UI_GuideSeasonEvent::OnStartUI() {
    // The candy of the free season names itself when no season is set up.
    const std::string& season = DataManager::Instance().seasonEventName;
    // An empty season name gives the key item_halloween; the text found under it replaces {0}
    // between the colour tags.
    const std::string name =
        Format(ItemName, Localization::Get(Format("item_{0}", season.empty() ? FreeSeasonCandy : season)));
    // A label the template lacks is skipped, and the other lines are still written.
    for (size_t i = 0; i < std::size(Lines); ++i)
        if (Label* line = ScreenParts::PartOf<Label>(gameObject(), LinePaths[i]))
            line->SetText(Localization::Format(Lines[i], name));
}

// The shop usually waits behind the guide and comes back as it closes; it opens here only when it
// does not.
void UI_GuideSeasonEvent::OnCloseUI() {
    UI_Control& ui = UI_Control::Instance();
    const auto& waiting = ui.GetLastUIStack();
    const bool comesBack = std::any_of(waiting.begin(), waiting.end(), [](const auto& entry) {
        return entry->Id == eGUISetID::SeasonEvent_Holloween;
    });
    if (!comesBack && !ui.IsOpenUI(eGUISetID::SeasonEvent_Holloween)) ui.UIOn_SeasonEvent_Holloween();
}

void UI_GuideSeasonEvent::OnCloseButton() {
    SeasonScreens::CloseOwnScreen(gameObject());
}

} // namespace mb
