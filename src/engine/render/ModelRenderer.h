#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

#include <string>

namespace mb {

// Puts a model on its object from a template: <ModelRenderer model="cat" variables="breed=calico;hat=chef"/>.
// The object gets the model's renderer and a child per bone. Quality 0 picks the detail by size on
// screen.
class ModelRenderer : public Component {
public:
    std::string model;
    // "name=value" pairs separated by ';'.
    std::string variables;
    float quality = 0;
    MB_FIELDS(ModelRenderer, MB_FIELD(model), MB_FIELD(variables), MB_FIELD(quality))

    // Builds (or rebuilds) the model on this object.
    void Show();
    // The model and variables the template gave, before anything dressed the object otherwise: a
    // skin that draws the part as that same model keeps them under its own.
    const std::string& TemplateModel() const { return templateModel_; }
    const std::string& TemplateVariables() const { return templateVariables_; }

protected:
    void Awake() override;

private:
    std::string templateModel_, templateVariables_;
};

} // namespace mb
