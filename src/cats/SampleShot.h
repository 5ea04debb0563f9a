#pragma once
#include "cats/SampleBody.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "foundation/sheets/Entity_CatType.h"
#include "foundation/sheets/Entity_Equip.h"

#include <string>
#include <vector>

namespace mb {

class Camera;
class Record;
class TextureWidget;

// A developer's showcase: one cat dressed from a row of the sample sheet (type, hat, clothes,
// accessory, background and pose), posing in front of the camera. The S key records its idle
// loop into a GIF through the camera's recorder.
class SampleShot : public Component {
public:
    static constexpr int RecordKey = 's';
    static constexpr float DefaultOutline = 0.01f;
    static constexpr const char* FlagFolder = "ui/flag/flag_";

    int max = 0;
    // Where the body stands.
    Ref<GameObject> body;
    float outLineSize = DefaultOutline;
    // The sample row shown.
    int assetIndex = 0;
    // Background colours by the row's bg; the camera clears to it.
    std::vector<Color> bgColor;
    Ref<Camera> renderer_bg;
    // The row's national flag, from ui/flag/flag_<nation>.svg; none when the nation has no flag.
    Ref<TextureWidget> renderer_flag;
    std::vector<int> catIndex;
    Ref<Record> record;
    MB_FIELDS(SampleShot, MB_FIELD(max), MB_FIELD(body), MB_FIELD(outLineSize), MB_FIELD(assetIndex),
              MB_FIELD(bgColor), MB_FIELD(renderer_bg), MB_FIELD(renderer_flag), MB_FIELD(catIndex),
              MB_FIELD(record))

    void ReadySampleCat();
    // The bare cat of a type: its coat, head, neck, cheeks, tail and ears.
    void RefreshSampleCat(int catType);
    void SetEquip(int equipIndex);
    void SetEquip(const Entity_Equip::Param& asset);
    void HideEar(bool hideOn);
    // The nation's flag on the flag quad, or none.
    void ShowFlag(const std::string& nation);
    // The key's work: the idle loop is recorded.
    void RecordIdle();
    void StartUI() {}
    void CloseUI() {}

    const SampleBody& Body() const { return sampleBody; }
    const Entity_CatType::Param* CatType() const { return asset_cat; }

protected:
    void Start() override;
    void Update() override;

private:
    void Redress();
    // The cat type's fatness as the body's shader swells it.
    float Swell() const;

    SampleBody sampleBody;
    const Entity_CatType::Param* asset_cat = nullptr;
    // The look now worn, by equipment kind.
    std::string hat_, cloth_, acce_, acceAt_;
};

} // namespace mb
