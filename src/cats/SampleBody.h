#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <array>
#include <memory>
#include <string>

namespace mb {

class Animator;
class Material;
class SampleMotion;

// The parts of one display body (a cat or kitten that never walks or works: the model a screen
// shows, or the one a portrait is rendered from), copied whole wherever it is handed round.
struct SampleBody {
    Ref<GameObject> _body;
    Ref<Animator> _anim;
    Ref<SampleMotion> _motionScript;
    Ref<GameObject> _headBone;
    // Hat, accessory and pet of the look now shown. Hat and head or spine accessories are part of
    // the fur mesh, so these are the bones they ride on.
    Ref<GameObject> _headTrans;
    Ref<GameObject> _acceTrans;
    Ref<GameObject> _petTrans;
    std::shared_ptr<Material> _bodyMat;
    Ref<GameObject> _earL, _earR;
    Ref<GameObject> _handR;
    std::shared_ptr<Material> _eyeMat;
    // Where held objects hang ("d_obj").
    Ref<GameObject> _targetObj;
    // Eye tiles: 0 open, 1 closed, 2 happy, 3 a wink.
    std::array<std::string, 4> _eyeTex;
    // Handed to its SampleMotion with this set, the body blinks.
    bool _twinkleOn = false;
    float _shaderOffset = 0;
    // The placement kind of the accessory worn, 0 without one.
    int _hideAcce = 0;
    bool _isKitty = false;

    explicit operator bool() const { return bool(_body); }
};

} // namespace mb
