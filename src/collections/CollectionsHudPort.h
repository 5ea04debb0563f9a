#pragma once
#include "engine/core/Port.h"

namespace mb {

// What the collection rules tell the stage's HUD: the collection and picture-book dots. With no
// HUD attached (the tower, a rules test) the dots go nowhere.
class CollectionsHudPort : public Port<CollectionsHudPort> {
public:
    virtual void SetCollectionDotMark(bool on) {}
    virtual void SetPictureBookDotMark(bool on) {}
};

} // namespace mb
