#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>

namespace mb {

class Sprite;

// The sweetheart letter that plays before the season's screen: the envelope opens, the letter
// rises out of it and glows, the envelope shrinks away, and the screen fades through white to
// what comes after.
class MailAnim : public Component {
public:
    Ref<GameObject> cover_out, contents, mainObj, cover_in;
    Ref<Sprite> contents_glow;

    void OnStartUI() {}
    void OnCloseUI() {}
    void SetAction(std::function<void()> _action);

protected:
    void Awake() override;

private:
    static Routine ShowUI(Ref<MailAnim> self, std::function<void()> action);
    RoutineHandle playing;
};

} // namespace mb
