// A worn piece following its cat: a see-through cat's piece fades on a copy of its own material,
// only from the plain equipment look, and a fat cat's head piece widens round the face.
#include "cats/EquipLooks.h"
#include "cats/CatBones.h"
#include "cats/CatEquipment.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "support/FreshEngineTest.h"

#include <gtest/gtest.h>

namespace mb {
namespace {

class EquipLooksTest : public FreshEngineTest {
protected:
    static MeshRenderer* Piece(const char* name, GameObject* parent, const char* material,
                               const char* shader) {
        auto* renderer = GameObject::Create(name, parent)->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(Material::Create(material, shader));
        return renderer;
    }
    static bool Faded(const MeshRenderer& renderer) {
        return renderer.sharedMaterial()->shader() == CatBones::Shader_Equip_Alpha();
    }
};

TEST_F(EquipLooksTest, OnlyAPieceInThePlainEquipmentLookFadesAndOnACopyOfItsOwn) {
    struct Case {
        const char* material;
        const char* shader;
        bool fades;
    };
    const Case cases[] = {
        {EquipLooks::PlainPieceMaterial, "Look/Toon", true},
        {"hat", CatBones::Shader_Equip_Normal(), true},
        {"hat", "Look/Toon", false},
        {"color_light (Instance)", CatBones::Shader_Unit_Normal(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.material) + " in " + c.shader);
        MeshRenderer* piece = Piece("hat", nullptr, c.material, c.shader);
        const std::shared_ptr<Material> shared = piece->sharedMaterial();
        EquipLooks::SetCloneMatAlpha(*piece, 0.4f, 0.02f);
        EXPECT_EQ(piece->sharedMaterial() != shared, c.fades);
        // The material other pieces share keeps its look.
        EXPECT_EQ(shared->shader(), c.shader);
        if (!c.fades) continue;
        const Material& faded = *piece->sharedMaterial();
        EXPECT_EQ(faded.shader(), CatBones::Shader_Equip_Alpha());
        EXPECT_FLOAT_EQ(faded.GetFloat("_Alpha", 1), 0.4f);
        EXPECT_FLOAT_EQ(faded.GetFloat("_Offset", 0), 0.02f);
        EXPECT_GE(faded.renderQueue(), Material::TransparentQueue);
    }
}

// The piece's own renderer fades, and below it the first boned one and the first plain one; the
// rest keep their look.
TEST_F(EquipLooksTest, APieceFadesItsOwnRendererAndTheFirstOfEachKindBelowIt) {
    GameObject* hat = GameObject::Create("hat");
    MeshRenderer* firstPlain = Piece("brim", hat, EquipLooks::PlainPieceMaterial, "Look/Toon");
    MeshRenderer* secondPlain = Piece("band", hat, EquipLooks::PlainPieceMaterial, "Look/Toon");
    MeshRenderer* boned = Piece("tassel", hat, EquipLooks::PlainPieceMaterial, "Look/Toon");
    boned->SetBones({{Ref<GameObject>(hat), Mat4(1)}});
    CatEquipment::SetRendererInHeadOrAcce(*hat, 0.5f, 0);
    EXPECT_TRUE(Faded(*firstPlain));
    EXPECT_TRUE(Faded(*boned));
    EXPECT_FALSE(Faded(*secondPlain));

    // A piece that is one renderer with no children fades that one.
    MeshRenderer* hood = Piece("hood", nullptr, EquipLooks::PlainPieceMaterial, "Look/Toon");
    CatEquipment::SetRendererInHeadOrAcce(hood->gameObject(), 0.5f, 0);
    EXPECT_TRUE(Faded(*hood));
}

TEST_F(EquipLooksTest, AHeadPieceWidensAcrossTheFloorLessTheFartherOutAndAtMostThirtyPercent) {
    struct Case {
        Vec3 corner;
        float fat;
        Vec3 widened;
    };
    // Beyond the middle the push is fat x 0.001 / d^4 (0.008 at d^2 = 0.05 and fat 0.02); near it,
    // the factor itself, up to 0.3.
    const float d2 = 0.05f, far = 0.02f * 0.001f / (d2 * d2);
    const Case cases[] = {
        {Vec3(0.1f, 0.2f, 0.1f), 0, Vec3(0.1f, 0.2f, 0.1f)},
        {Vec3(0), 5, Vec3(0)},
        {Vec3(0.01f, 0.02f, 0.01f), 0.1f, Vec3(0.011f, 0.02f, 0.011f)},
        {Vec3(0.01f, 0.02f, -0.01f), 5, Vec3(0.013f, 0.02f, -0.013f)},
        {Vec3(0.2f, 0.1f, 0), 0.02f, Vec3(0.2f * (1 + far), 0.1f, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fat);
        Mesh mesh;
        mesh.Vertices().push_back({c.corner});
        EquipLooks::MeshExtend_Head(mesh, c.fat);
        const Vec3 got = mesh.Vertices()[0].position;
        EXPECT_NEAR(got.x, c.widened.x, 1e-6f);
        EXPECT_FLOAT_EQ(got.y, c.widened.y);
        EXPECT_NEAR(got.z, c.widened.z, 1e-6f);
    }
}

} // namespace
} // namespace mb
