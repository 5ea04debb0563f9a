#include "flow/DeleteControl.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "flow/GameManager.h"
#include "foundation/Localization.h"

namespace mb {
namespace {

const RegisterComponent<DeleteControl> registration("DeleteControl", {{"Quit", &DeleteControl::Quit}});

} // namespace

void DeleteControl::Awake() {
    AccountDeletionPort::Attach(this);
    if (GameObject* panel = notice.TryGet()) panel->SetActive(false);
}

void DeleteControl::Start() {
    SceneFlow::Instance().InitScene();
}

void DeleteControl::OnDestroy() {
    AccountDeletionPort::Detach(this);
}

void DeleteControl::ShowMsg() {
    Show(DoneKey);
}

// The cloud could not be reached: the local data is gone all the same, and the way out is still offered.
void DeleteControl::ShowFailure() {
    Show(FailedKey);
}

void DeleteControl::Show(const char* key) {
    if (Label* text = message.TryGet()) text->SetText(Localization::Get(key));
    if (GameObject* panel = notice.TryGet()) panel->SetActive(true);
}

void DeleteControl::Quit() {
    GameManager::JustQuit();
}

} // namespace mb
