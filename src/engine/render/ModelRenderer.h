#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

#include <map>
#include <set>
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
    // The model and variables the template gave, before anything dressed the object otherwise (also
    // while it has not woken yet): a skin that draws the part as that same model keeps them under
    // its own.
    const std::string& TemplateModel() {
        KeepTemplate();
        return templateModel_;
    }
    const std::string& TemplateVariables() {
        KeepTemplate();
        return templateVariables_;
    }

    // Sets one variable and keeps the others; a variable the game sets so (a sign's level) stays
    // through a skin's change of the model.
    void SetVariable(const std::string& name, const std::string& value);
    std::map<std::string, std::string> HeldVariables() const;

protected:
    void Awake() override;

private:
    void KeepTemplate();
    std::set<std::string> held_;
    std::string templateModel_, templateVariables_;
    bool templateKept_ = false;
};

} // namespace mb
