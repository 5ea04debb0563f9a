// Pets and rides beside a cat: a balloon on its tail, a hovering pet, a walking friend, rides that
// park beside the cat's place, the picnic hamper's lid and the hamster's rests.
#include "cats/CatBones.h"
#include "cats/CatEquipment.h"
#include "cats/CatPets.h"
#include "cats/CatsFixture.h"
#include "engine/core/Template.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/LineRenderer.h"
#include "foundation/AssetManager.h"
#include "stage/living/Hamster.h"
#include "stage/pets/Basket.h"
#include "stage/pets/Behicle_Ride.h"
#include "stage/pets/Pet.h"
#include "stage/pets/Pet_Ground.h"

namespace mb {
namespace {

constexpr int CatType = 0, RedBalloon = 222, Scooter = 226, Hedgehog = 301;
const Vec3 KittenScale(0.67f, 0.64f, 0.67f);

class PetsTest : public CatsFixture {
protected:
    static Pet& FloatingPet(GameObject& body, int kind, Vec3 scale) {
        GameObject* made = Templates::Instantiate(CatPets::FloatingPath, nullptr, {{"model", "equip222"}});
        Pet& pet = *made->GetComponent<Pet>();
        pet.SetScale(scale);
        pet.SetTarget(&body, kind, false);
        return pet;
    }
    static void Wear(Unit& unit, int slot, int item) {
        unit._data->_equipSlot.resize(CatEquipment::SlotCount, 0);
        unit._data->_equipSlot[size_t(slot)] = item;
        CatEquipment::LoadEquip(unit, slot, item);
    }
};

// A balloon hangs 0.4 above the tail tip on its line, a kitten's 0.256; left behind it leans and
// catches up, drawing its line from its knot to the tail.
TEST_F(PetsTest, ABalloonHangsAboveTheTailOnItsLineAndCatchesUp) {
    struct Case {
        bool kitten;
        Vec3 scale;
        float hang;
    };
    for (const Case& c : {Case{false, Vec3(1), 0.4f}, Case{true, KittenScale, 0.256f}}) {
        std::shared_ptr<Unit> cat = Body(CatType, c.kitten);
        Pet& pet = FloatingPet(*cat->_body, Pet::OnLine, c.scale);
        EXPECT_EQ(pet.isKitty, c.kitten);
        EXPECT_NEAR(pet.arroundPos.y, c.hang, 1e-4f);
        GameObject* tail = CatBones::GetTail(*cat->_body, c.kitten);
        ASSERT_NE(tail, nullptr);
        EXPECT_NEAR(math::Distance(pet.gameObject().position(), tail->position() + Vec3(0, c.hang, 0)), 0,
                    1e-4f);
        ASSERT_TRUE(pet.line);
        cat->_body->SetPosition(cat->_body->position() + Vec3(1, 0, 0));
        Frames(1);
        EXPECT_GT(math::Angle(pet.gameObject().rotation(), Quat(1, 0, 0, 0)), 1.0f) << "it leans as it lags";
        Seconds(5);
        EXPECT_LT(math::Distance(pet.gameObject().position(), tail->position() + pet.arroundPos), 0.02f);
        ASSERT_EQ(pet.line->positions().size(), 2u);
        EXPECT_NEAR(math::Distance(pet.line->positions()[1], tail->position()), 0, 1e-4f);
    }
}

// A hovering pet picks spots 0.3 out round the cat, 0.4 to 0.6 up; hidden and shown again it keeps
// its last spot, and a kind-14 pet has its line but draws none.
TEST_F(PetsTest, AHoveringPetKeepsItsLastSpotOnceHiddenAndATailPetDrawsNoLine) {
    std::shared_ptr<Unit> cat = Body(CatType);
    Pet& hover = FloatingPet(*cat->_body, Pet::Hover, Vec3(1));
    EXPECT_FALSE(hover.line);
    for (int pick = 0; pick < 5; ++pick) {
        EXPECT_NEAR(math::Magnitude(Vec3(hover.arroundPos.x, 0, hover.arroundPos.z)), 0.3f, 1e-4f);
        EXPECT_GE(hover.arroundPos.y, 0.4f);
        EXPECT_LE(hover.arroundPos.y, 0.6f);
        Seconds(2.1);
    }
    hover.Hide();
    hover.Show();
    const Vec3 kept = hover.arroundPos;
    Seconds(5);
    EXPECT_EQ(hover.arroundPos, kept);
    Pet& onTail = FloatingPet(*cat->_body, Pet::OnTail, Vec3(1));
    ASSERT_TRUE(onTail.line);
    EXPECT_FALSE(onTail.line->enabled());
}

// Worn by a cat, the balloon and the hedgehog are objects of their own beside it; taken off, they go.
TEST_F(PetsTest, TheWornBalloonAndFriendComeAndGoWithTheSlots) {
    std::shared_ptr<Unit> cat = Body(CatType);
    Wear(*cat, CatEquipment::Accessory, RedBalloon);
    Wear(*cat, CatEquipment::Friends, Hedgehog);
    ASSERT_TRUE(cat->_acceTrans);
    EXPECT_NE(cat->_acceTrans->GetComponent<Pet>(), nullptr);
    ASSERT_TRUE(cat->_petScript);
    Ref<GameObject> balloon = cat->_acceTrans, friendObject = cat->_petTrans;
    CatEquipment::ChangeEquip(*cat, RedBalloon, false);
    CatEquipment::ChangeEquip(*cat, Hedgehog, false);
    Frames(1);
    EXPECT_FALSE(balloon) << "the balloon came off";
    EXPECT_FALSE(friendObject) << "the friend went home";
    EXPECT_FALSE(cat->_petScript);
}

// The friend strolls beside its cat's place while the cat works, and waits while the cat is away;
// it walks wherever the cat's moves send it. Special motions last a tenth of a second per code.
TEST_F(PetsTest, AFriendStrollsOnlyWhileItsCatWorksAndGoesWhereItIsSent) {
    std::shared_ptr<Unit> cat = Body(CatType);
    GameObject* made = Templates::Instantiate(CatPets::FriendPath, nullptr, {{"model", "equip301"}});
    Pet_Ground& pet = *made->GetComponent<Pet_Ground>();
    cat->_workingFinish = true;
    pet.SetTarget(cat);
    NavMeshAgent& agent = *pet.myAgent;
    const Vec3 first = agent.destination();
    Seconds(8);
    EXPECT_EQ(agent.destination(), first) << "the cat is away: no stroll";
    pet.SetDestination(Vec3(2, 0, 1));
    EXPECT_TRUE(pet.moveOn);
    EXPECT_EQ(agent.destination(), Vec3(2, 0, 1));
    cat->_workingFinish = false;
    Seconds(8);
    EXPECT_NE(agent.destination(), Vec3(2, 0, 1)) << "back at work, it strolls again";
    EXPECT_NEAR(math::Magnitude(agent.destination()), 0.7f, 1e-4f)
        << "beside the (missing) place, round the origin";
    for (auto [code, seconds] : {std::pair{7, 0.0f}, {30, 3.0f}, {1, 0.1f}, {15, 1.5f}, {0, 0.0f}})
        EXPECT_FLOAT_EQ(Pet_Ground::GetDuration(code), seconds) << code;
}

// A ride parks beside its place; a delivering cat with no rest place leaves it a third of its
// distance behind; a cloud rides on the ground; a working cat without a work changes nothing else.
TEST_F(PetsTest, ARideFollowsItsCatAndParksByTheRules) {
    std::shared_ptr<Unit> cat = Body(CatType);
    Wear(*cat, CatEquipment::Accessory, Scooter);
    ASSERT_TRUE(cat->_acceTrans);
    Behicle_Ride& ride = *cat->_acceTrans->GetComponent<Behicle_Ride>();
    cat->_body->SetPosition(Vec3(1, 0.5f, 2));
    ride.RideMoveStart(cat);
    Frames(1);
    EXPECT_EQ(ride.gameObject().position(), Vec3(1, 0.5f, 2));
    cat->_workingFinish = true;
    ride.RideMoveFinish(cat);
    const float behind = CatEquipment::AcceDistance(*cat) / 3;
    EXPECT_NEAR(behind, 0.2f, 1e-5f);
    EXPECT_NEAR(math::Distance(ride.targetPos, cat->_body->position() - cat->_body->forward() * behind), 0,
                1e-5f);
    Seconds(2);
    EXPECT_FALSE(ride.init) << "parked";
    cat->_workingFinish = false;
    const Vec3 parked = ride.targetPos;
    ride.RideMoveStart(cat);
    ride.RideMoveFinish(cat);
    EXPECT_EQ(ride.targetPos, parked) << "no work: the spot stays";
    EXPECT_FALSE(ride.rideOn);
    ride.hideAcce = Behicle_Ride::Cloud;
    ride.rideOn = ride.init = true;
    ride.targetTrans = cat->_body;
    Frames(1);
    EXPECT_EQ(ride.gameObject().position().y, 0) << "a cloud stays on the ground";
}

TEST_F(PetsTest, TheHamperLidTiltsWithItsBoneAndTheHamsterRestsAWhile) {
    EXPECT_NEAR(Basket::TiltFor(0.31f), 0, 1e-3f);
    EXPECT_NEAR(Basket::TiltFor(0), 310, 1e-3f);
    for (int draw = 0; draw < 50; ++draw) {
        const float wait = Hamster::GetWait();
        EXPECT_TRUE(wait == 2 || wait == 3 || wait == 4 || wait == 6) << wait;
    }
}

// While its cat works a floating pet worn as its accessory goes out of sight and comes back after;
// a ride stays where it is.
TEST_F(PetsTest, AFloatingPetHidesWhileItsCatWorksAndARideStays) {
    constexpr int Balloon = 230;
    struct Case {
        int item;
        bool hides;
    };
    for (const Case& c : {Case{RedBalloon, true}, Case{Balloon, true}, Case{Scooter, false}}) {
        SCOPED_TRACE(c.item);
        std::shared_ptr<Unit> cat = Body(CatType);
        Wear(*cat, CatEquipment::Accessory, c.item);
        ASSERT_TRUE(cat->_acceTrans);
        CatPets::ViewAcce_DoWork(*cat, false);
        EXPECT_EQ(cat->_acceTrans->activeSelf(), !c.hides);
        CatPets::ViewAcce_DoWork(*cat, true);
        EXPECT_TRUE(cat->_acceTrans->activeSelf());
    }
}

} // namespace
} // namespace mb
