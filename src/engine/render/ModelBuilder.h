#pragma once
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"

#include <pugixml.hpp>

namespace mb {

// Walks a model's XML into one mesh: groups, includes with their variables, repeats and mirrors,
// colours from the palette, bones. Faults name the file and line.
class ModelBuilder {
public:
    // The files the builder reads models from, by model name.
    struct Source {
        virtual ~Source() = default;
        // The model element; null element when there is none.
        virtual pugi::xml_node Find(const std::string& name) = 0;
        // Where an element stands, "models/<file>:<line>", for faults.
        virtual std::string Where(pugi::xml_node node) = 0;
        // A colour name from the palette, or nothing.
        virtual const std::string* PaletteColour(const std::string& name) = 0;
    };

    ModelBuilder(Source& source, float quality);
    std::shared_ptr<Model> Build(const std::string& name, const Models::Variables& variables);

private:
    struct Style;
    struct Scope;
    void Walk(pugi::xml_node node, const Scope& scope);
    void WalkChildren(pugi::xml_node node, const Scope& scope);
    void Place(pugi::xml_node node, const Scope& scope);
    void Use(pugi::xml_node node, const Scope& scope);
    void Shape(pugi::xml_node node, const Scope& scope);
    // Records the picture sheet a surface shows frames of; false (with a fault) when malformed.
    bool Sheet(pugi::xml_node node, const std::string& name, const std::string& frames);
    void Fault(pugi::xml_node node, const std::string& reason);
    std::string Attribute(pugi::xml_node node, const char* name, const Scope& scope);
    bool Colour(const std::string& token, Vec4& out, pugi::xml_node node);

    Source& source_;
    float quality_;
    std::shared_ptr<Model> model_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    int depth_ = 0;
};

} // namespace mb
