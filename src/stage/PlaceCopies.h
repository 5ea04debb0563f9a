#pragma once
#include "cats/SampleBody.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>

namespace mb {

class GameObject;
class Material;
class Work;
class WorkPlaceInfo;

// The copy of a place a screen shows: the facility's picture of the chosen work, standing on its own
// floor tile with a little floor and edge round it, its lamp, its sign at its level, its equipped
// looks and the cat that works it, while that cat is there. The copy lives on a layer of its own,
// which only the screen's camera draws; place and tile copies are kept, one per sheet index and
// tile, and switched on and off.
class PlaceCopies : public MethodGroup<PlaceCopies> {
public:
    static constexpr int CopyLayer = 9;

    void ShowUIWorkPlace(int workId, bool view);
    // Builds or brings up to date the copy of the work with that record id.
    void SetD_Place(int workId);
    // The copy's materials are its own: nothing done to them reaches the town's places.
    static void SettingMaterial(GameObject& trans);
    // The ground's theme on the copy's floor and edge; changeMesh has the edge pieces laid anew.
    void FollowTheme(bool changeMesh);
    // The forest theme's sprites on the copy of a place dressed in its own basic look; CurrentTheme for
    // the theme the forest has now.
    static constexpr int CurrentTheme = -1;
    void Check_dPlace_ChangeSprite(int curThemeType);
    // Where the copy stands, for the screen's camera.
    GameObject* Copy() const { return _d_Place.TryGet(); }
    std::shared_ptr<Work> ShownWork() const { return _d_PlaceWork.lock(); }
    // While the copy shows, its cat comes and goes with the town's: there only while that one works.
    void FollowCat();

private:
    GameObject& Group(int index, const char* name);
    void LayTiles();
    void CopyLamp(const Work& work, GameObject& place);
    void CopySign(const Work& work, GameObject& place);
    bool ShowsCat(const Work& work, GameObject& place) const;
    void CopyCat(const Work& work, GameObject& place);
    void HoldTool(const Work& work, GameObject& place);
    void ReturnTool();

    Ref<GameObject> _d_Place;
    std::weak_ptr<Work> _d_PlaceWork;
    std::map<int, Ref<GameObject>> _dic_UIPlace, _dic_Ground;
    int _lastTexWorkId = -1, _lastSignIndex = -1, _lastTorchIndex = -1;
    // The copy's cat, dressed afresh each time the copy is shown.
    SampleBody _d_Cat;
    bool _catShown = false;
    // The copy whose tool the copy's cat holds.
    Ref<WorkPlaceInfo> _toolOf;
    std::shared_ptr<Material> _ui_Ground_Base_Material, _ui_Ground_Base2_Material, _ui_Ground_Out_Material;
};

} // namespace mb
