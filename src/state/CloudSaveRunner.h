#pragma once
#include "engine/core/Component.h"

namespace mb {

// Runs the save store's waits for cloud writes. It lives on an object kept across scene changes,
// so an answer that arrives while the scene changes is still heard.
class CloudSaveRunner : public Component {
public:
    static CloudSaveRunner& Instance();

protected:
    void Awake() override;
};

} // namespace mb
