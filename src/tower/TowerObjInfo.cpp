/*
 * Turns a prop between its right and left facing by mirroring the whole object and correcting the
 * parts that need their own rotation or scale. SetOrignalTrans has to record those parts before
 * the first turn, because UpdateLocalScale works from the recorded values, not the current ones,
 * so repeated turns don't add up.
 */
#include "tower/TowerObjInfo.h"

#include "engine/core/GameObject.h"
#include "tower/Tower_PropsInfo.h"

namespace mb {

void TowerObjInfo::SetOrignalTrans(GameObject* transform) {
    trans = Ref<GameObject>(transform);
    Tower_PropsInfo* props = transform ? transform->GetComponent<Tower_PropsInfo>() : nullptr;
    if (!props) return;
    for (const Ref<GameObject>& part : props->ChangeRotaionWhenMirrorRotation) {
        if (!OrignalRotations) OrignalRotations.emplace();
        // A missing part still gets an entry, which keeps the recorded values in step with the
        // part list by index.
        OrignalRotations->push_back(part ? part->localEulerAngles() : Vec3(0));
    }
    for (const Ref<GameObject>& part : props->ChangeScaleWhenMirrorRotation) {
        if (!OrignalScales) OrignalScales.emplace();
        OrignalScales->push_back(part ? part->localScale() : Vec3(1));
    }
}

// Changes the data only; the object follows when UpdateLocalScale is called.
void TowerUserDataExtention::ChangeRotation(ObjectInfo& info) {
    info.Rotation = info.Rotation == ObjectInfo::RotRight ? ObjectInfo::RotLeft : ObjectInfo::RotRight;
    info.ResetRangePos();
}

void TowerUserDataExtention::UpdateLocalScale(const ObjectInfo& info, GameObject* transform,
                                              const TowerObjInfo* towerObjInfo) {
    if (!transform) return;
    const bool right = info.Rotation == ObjectInfo::RotRight;
    transform->SetLocalScale(right ? Vec3(1) : LeftScale);
    // Part values belong to one recorded object, so another info or object gets just the overall
    // scale.
    if (!towerObjInfo || towerObjInfo->Info.get() != &info || towerObjInfo->trans.TryGet() != transform)
        return;
    Tower_PropsInfo* props = transform->GetComponent<Tower_PropsInfo>();
    if (!props) return;
    const auto& turned = props->ChangeRotaionWhenMirrorRotation;
    if (towerObjInfo->OrignalRotations && towerObjInfo->OrignalRotations->size() == turned.size())
        for (size_t i = 0; i < turned.size(); ++i)
            if (GameObject* part = turned[i].TryGet()) {
                Vec3 euler = (*towerObjInfo->OrignalRotations)[i];
                // A part recorded at y 30 stands at 210 facing left and returns to 30 facing
                // right.
                if (!right) euler.y += 180;
                part->SetLocalEulerAngles(euler);
            }
    const auto& flipped = props->ChangeScaleWhenMirrorRotation;
    if (towerObjInfo->OrignalScales && towerObjInfo->OrignalScales->size() == flipped.size())
        for (size_t i = 0; i < flipped.size(); ++i)
            if (GameObject* part = flipped[i].TryGet()) {
                Vec3 scale = (*towerObjInfo->OrignalScales)[i];
                if (!right) scale.x = -scale.x;
                part->SetLocalScale(scale);
            }
}

} // namespace mb
