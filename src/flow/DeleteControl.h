#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "state/ports/AccountDeletionPort.h"

namespace mb {

class GameObject;
class Label;

// The scene "delete": a notice of how the deletion of the account ended, done or failed, each with
// the button that quits the game. Until the deletion ends it shows nothing but the backdrop.
class DeleteControl : public Component, public AccountDeletionPort {
public:
    static constexpr const char* DoneKey = "delete_done";
    static constexpr const char* FailedKey = "warning_noInternet";

    void ShowMsg() override;
    void ShowFailure() override;
    void Quit();

    Ref<GameObject> notice;
    Ref<Label> message;
    MB_FIELDS(DeleteControl, MB_FIELD(notice), MB_FIELD(message))

protected:
    void Awake() override;
    // The move here carries the deletion itself, run now that this screen can report.
    void Start() override;
    void OnDestroy() override;

private:
    void Show(const char* key);
};

} // namespace mb
