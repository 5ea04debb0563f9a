#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace mb {

class Panel;

// The intro scene: the platform's logo fades out, then the studio's. The platform's first profile
// moves on from here, whenever it comes.
class CI : public Component {
public:
    Ref<Panel> image_Dravell;
    Ref<Panel> spr;
    MB_FIELDS(CI, MB_FIELD(image_Dravell), MB_FIELD(spr))

protected:
    void Start() override;

private:
    static Routine LogoRoutine(Ref<Panel> platformLogo, Ref<Panel> studioLogo);
};

} // namespace mb
