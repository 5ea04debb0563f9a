#pragma once
#include "economy/StagePort.h"
#include "flow/StageNight.h"
#include "flow/StageWeather.h"
#include "flow/WorldClock.h"
#include "flow/WorldMusic.h"
#include "stage/Delivery.h"
#include "stage/FishTextures.h"
#include "stage/ForestTrees.h"
#include "stage/PlaceCopies.h"
#include "stage/SpawnRoot.h"
#include "stage/StageBuilding.h"
#include "stage/StageField.h"
#include "stage/StageNavigation.h"
#include "stage/WorkAnimationEvents.h"
#include "stage/WorkRegistry.h"
#include "stage/living/BalloonPass.h"
#include "stage/living/BirdKeeper.h"
#include "stage/living/ButterflyVisit.h"
#include "stage/living/Guests.h"
#include "stage/living/KittyPlay.h"
#include "stage/living/KittyTravel.h"
#include "stage/living/Neighbours.h"
#include "stage/living/RainVisitor.h"

namespace mb {

// The world owner of the forest stage: its field and ground, the trees round it, its works and
// their cats and kittens, and the creatures living among them, for the life of the "main" scene. It
// answers the rules' questions about the stage, runs the world clock and plays the music.
class Spawn : public SpawnRoot,
              public StageField,
              public ForestTrees,
              public PlaceCopies,
              public WorkRegistry,
              public WorkAnimationEvents,
              public Delivery,
              public StageBuilding,
              public FishTextures,
              public StageNavigation,
              public WorldClock,
              public WorldMusic,
              public StageNight,
              public StageWeather,
              public KittyPlay,
              public KittyTravel,
              public ButterflyVisit,
              public RainVisitor,
              public BalloonPass,
              public BirdKeeper,
              public Neighbours,
              public Guests,
              public StagePort {
public:
    static Spawn* Instance() { return current_; }

    // StagePort
    std::vector<std::shared_ptr<Work>> Works() const override { return works; }
    void ShowUmbrella(bool on) override { StageWeather::ShowUmbrella(on); }
    int ColorMapCount() const override { return StageField::ColorMapCount(); }
    void ShowBalloon(bool super) override { BalloonPass::ShowBalloon(super); }
    void Start_Auto_Balloon() override { BalloonPass::Start_Auto_Balloon(); }
    bool IsActiveButterfly() const override { return ButterflyVisit::IsActiveButterfly(); }
    bool SpawnButterfly() override { return ButterflyVisit::SpawnButterfly(); }
    void SpawnBird() override { BirdKeeper::SpawnBird(); }
    void SpawnPenguin() override { Neighbours::SpawnPenguin(); }
    void SpawnRedpanda() override { Neighbours::SpawnRedpanda(); }
    void SpawnPirateMonkey() override { Neighbours::SpawnPirateMonkey(); }

    // Builds the town: the field, the works and their cats, the ground and the trees.
    void BuildStage();
    // The forest sleeps while its running clock says so.
    bool IsSleepMode() const override;

protected:
    void Awake() override;
    // Whatever the frame stored goes out to the save store at its end.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static inline Spawn* current_ = nullptr;
};

} // namespace mb
