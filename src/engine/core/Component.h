#pragma once
#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace mb {

class GameObject;
class ComponentType;
using Transform = GameObject;

// A behaviour attached to a game object. Its life: Awake (once, when first active), OnEnable, Start
// (once, before its first Update), Update and LateUpdate every frame while enabled in an active
// object, OnDisable, OnDestroy. All of a scene's Awakes run before any of its Starts.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return *owner_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, in an object that is active through all its ancestors.
    bool isActiveAndEnabled() const;
    const ComponentType& Type() const { return *type_; }

    template <class T>
    T* GetComponent() const;

    // Routines owned by this component; they stop for good when its object is hidden or it is destroyed.
    RoutineHandle StartCoroutine(Routine routine, std::string key = {});
    void StopCoroutine(RoutineHandle& handle);
    void StopAllCoroutines();

    // Calls a method registered under that name on every component of this object.
    void SendMessage(const std::string& name, const MessageArg& arg = {}) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component that does not override these is taken off the frame lists after one call.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class ComponentType;
    friend class Lifecycle;
    friend class TemplateBuilder;

    GameObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; // between OnEnable and OnDisable
    bool destroyed_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    int updateSlot_ = -1;
    int lateSlot_ = -1;
};

} // namespace mb
