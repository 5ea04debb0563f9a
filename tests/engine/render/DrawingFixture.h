#pragma once
#include "engine/core/EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

#include <string>

namespace mb::test {

// An engine test that reads the pixels of frames: a drawing context on a square screen and one
// orthographic eye looking at the scene.
class DrawingTest : public EngineTest {
protected:
    // Opens the context at side x side and places the eye at `at`; a test without a context fails
    // and gets no eye.
    Camera* StartDrawing(int side, Vec3 at, float orthographicSize) {
        std::string error;
        if (!Graphics::EnsureContext(error)) {
            ADD_FAILURE() << error;
            return nullptr;
        }
        Graphics::SetScreenSize(side, side);
        GameObject* eye = GameObject::Create("eye");
        eye->SetPosition(at);
        Camera* camera = eye->AddComponent<Camera>();
        camera->orthographicSize = orthographicSize;
        return camera;
    }
};

} // namespace mb::test
