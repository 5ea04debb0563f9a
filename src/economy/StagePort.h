#pragma once
#include "economy/Work.h"
#include "engine/core/Port.h"

#include <memory>
#include <vector>

namespace mb {

// What the rules ask of the forest stage: its live works in build order, its forest sizes, and the
// world's answers to a finished cycle or a purchase. The stage attaches itself while it lives;
// with none attached (the tower, a rules test) there are no works and nothing appears.
class StagePort : public Port<StagePort> {
public:
    virtual std::vector<std::shared_ptr<Work>> Works() const { return {}; }
    virtual int ColorMapCount() const { return 0; }
    virtual void ShowBalloon(bool super) {}
    virtual bool IsActiveButterfly() const { return false; }
    virtual bool SpawnButterfly() { return false; }
    virtual void CriticalFood(Work& work) {}
    virtual void ShowUmbrella(bool on) {}
    virtual void SpawnBird() {}
    virtual void SpawnPenguin() {}
    virtual void SpawnRedpanda() {}
    virtual void SpawnPirateMonkey() {}
    virtual void Start_Auto_Balloon() {}

    // The first work of that sheet row, placed or kept in the facility storage; none without.
    std::shared_ptr<Work> GetWork(int index) const {
        for (const std::shared_ptr<Work>& work : Works())
            if (work->Index() == index) return work;
        return nullptr;
    }
    bool HasWork(int index) const { return GetWork(index) != nullptr; }
    int GetCookWorkCount() const {
        int count = 0;
        for (const std::shared_ptr<Work>& work : Works())
            count += work->Type() == CookType ? 1 : 0;
        return count;
    }

private:
    static constexpr int CookType = 1;
};

} // namespace mb
