#pragma once

namespace mb {

class Mesh;
class MeshRenderer;

// How a worn piece follows the cat that wears it: a see-through cat's piece gets a faded copy of
// its equipment material, and a fat cat's head piece is widened to sit round the fuller face.
class EquipLooks {
public:
    // The material of plain worn pieces: the equipment shader, or this one by name.
    static constexpr const char* PlainPieceMaterial = "color_light";
    // A piece's widening never exceeds this share of its distance from the middle.
    static constexpr float MostWidening = 0.3f;

    // Only a piece in its plain equipment material changes: it gets its own copy in the see-through
    // equipment shader, `alpha` clear and `shaderOffset` deep, drawn among the see-through things.
    // Anything else keeps its material.
    static void SetCloneMatAlpha(MeshRenderer& renderer, float alpha, float shaderOffset);
    // Pushes every corner outward across the floor plane by fatFactor x 0.001 / d^4 of its distance
    // from the mesh's origin (d that distance; the factor itself near the middle), at most 30
    // percent; heights stay.
    static void MeshExtend_Head(Mesh& _mesh, float _fatFactor);
};

} // namespace mb
