#pragma once
#include "stage/living/GuestObject.h"

#include <array>

namespace mb {

// The sled guest: one cat runs in front pulling it, a second rides and glances at the camera.
class Sled : public GuestObject {
public:
    MB_FIELDS_OF(Sled, GuestObject)
    std::array<Ref<Animator>, 2> anims;
    std::array<Ref<GameObject>, 2> headBone;
    std::array<GuestCat, 2> GetCats() const { return cats_; }

protected:
    void InitObject() override;
    void SetEnableObject() override;
    void SetDisableObject() override;

private:
    std::array<GuestCat, 2> cats_;
};

// The carpet guest: a cat sits on a flying carpet, mirrored when it crosses from the other side.
class ValentineCarpet : public GuestObject {
public:
    MB_FIELDS_OF(ValentineCarpet, GuestObject)
    Ref<Animator> anims;
    Ref<GameObject> headBone;

protected:
    void InitObject() override;
    void SetEnableObject() override;
    void SetScale(int moveRand) override;
};

// The aeroplane guest: a cat pilot in a small plane; the pilot keeps its eyes on the sky.
class AirPlane : public GuestObject {
public:
    MB_FIELDS_OF(AirPlane, GuestObject)
    Ref<Animator> anims;
    Ref<GameObject> headBone;

protected:
    void InitObject() override;
    void SetEnableObject() override;
};

} // namespace mb
