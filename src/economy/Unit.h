#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_CatType.h"
#include "state/records/UnitData.h"

#include <array>
#include <memory>
#include <string>

namespace mb {

class Work;
class MeshRenderer;
class Animator;
class Material;
class AnimationListener;
class TowerAnimationListener;
class NavMeshAgent;
class NavMeshPath;
class Pet_Ground;

// One cat or kitten on screen: its saved record tied to the nodes of its body, its animation,
// its navigation agent, its work place and its equipment. The unit factory of the scene makes and
// fills it; the rules read its record, its heart level, its skill factor and whether it has a body.
class Unit {
public:
    Ref<GameObject> _body;
    // The fur; the eyes are a second renderer on the head, drawn with _matEye.
    Ref<MeshRenderer> _renderer;
    Ref<GameObject> _bip;
    Ref<GameObject> _rightHand;
    Ref<Animator> _anim;
    // Eye state of the eye-control events; while not 0 the blink leaves the eyes alone.
    int _behavior = 0;
    int _motionIndex = 0;
    int _heartLevel = 1;
    std::shared_ptr<Material> _matEye;
    Ref<AnimationListener> _animListener;
    Ref<TowerAnimationListener> _towerAnimListener;
    Ref<NavMeshAgent> _agent;
    std::shared_ptr<NavMeshPath> _path;
    bool _workingFinish = false;
    bool _return_ing = false;
    std::weak_ptr<Work> _work;
    std::weak_ptr<Work> _restWork;
    RoutineHandle _moveCoroutine;
    // The blink routine; one per body.
    RoutineHandle _twinkleCoroutine;
    std::shared_ptr<UnitData> _data;
    Ref<GameObject> _headBone;
    Ref<GameObject> _headTrans;
    Ref<GameObject> _acceTrans;
    Ref<GameObject> _petTrans;
    Ref<Pet_Ground> _petScript;
    // The cat's output factor from its skills; the ingredient value it supplies is multiplied by it.
    float _skillFactor_normal = 1;
    const Entity_CatType::Param* _asset = nullptr;
    // Eye tiles: [0] open eyes of the type's colour, [1] closed, [2] and [3] shared looks.
    std::array<std::string, 4> _eyeTex;
    Ref<GameObject> _shadow;
    bool isDrawFootStep = true;
    bool isTwinkle = true;
    float _shaderOffset = 0;

    bool IsKitty() const { return _data && _data->_index > UnitData::KittyId - 1; }
    int DisplayIndex() const {
        if (!_data) return -1;
        return IsKitty() ? _data->_index - UnitData::KittyId : _data->_index;
    }
};

} // namespace mb
