#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace mb {

class ScrollView;

// The banner panel: the publisher's banners for the player's language in a tall list beside the
// screen's cat, each shown once its picture has come, so the list grows downwards as they arrive.
class UI_PlayGround : public Component {
public:
    static constexpr float EntryWidth = 720, FirstY = 280, Gap = 74, ColliderTop = 130;
    // Which banners each language sees, by order.
    static constexpr int KoreanFirst = 4, KoreanLast = 6, JapaneseFirst = 7, JapaneseLast = 9,
                         SharedFirst = 14, OtherFirst = 11;
    static constexpr int Korean = 1, Japanese = 2;
    static inline const Vec3 SampleCatSpot{0, 520, 100};

    Ref<ScrollView> scrollView;
    Ref<GameObject> bt_playGround_og, msg_noContext;
    MB_FIELDS(UI_PlayGround, MB_FIELD(scrollView), MB_FIELD(bt_playGround_og), MB_FIELD(msg_noContext))

    RoutineHandle coPlayGround;

    void OnStartUI();
    void ShowUI();
    void GotoURL();
    void OnCloseUI();
    void OnCloseButton();

    // Whether a banner of that order is for that language.
    static bool Shown(int languageIndex, int order);
    // The indexes, in the service's list, of the banners the language sees.
    static std::vector<int> Chosen(int languageIndex);

private:
    static Routine Layout(Ref<UI_PlayGround> screen);
    // One pass over the chosen banners; true once every one has its picture and stands in place.
    bool LayOnce(const std::vector<int>& chosen, std::vector<bool>& filled);
};

} // namespace mb
