/*
 * Dresses a game object in the model named by its fields and edits the "name=value;..." text that
 * carries the model's variables. KeepTemplate runs before Awake shows the model and before
 * SetVariable changes the text, so the template's values survive both.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/core/ComponentType.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/render/Model.h"

namespace mb {
namespace {
const RegisterComponent<ModelRenderer> registration("ModelRenderer");
} // namespace

void ModelRenderer::Awake() {
    KeepTemplate();
    Show();
}

void ModelRenderer::SetVariable(const std::string& name, const std::string& value) {
    // Has to come before variables changes, or the copy would hold the new value. The text alone
    // is changed here; Show must run for the object to follow.
    KeepTemplate();
    held_.insert(name);
    std::string joined;
    bool found = false;
    for (std::string_view pair : codec::SplitList(variables, ';')) {
        if (pair.empty()) continue;
        std::string item(pair);
        // The whole name is compared, so setting "hat" leaves "hatband" alone. In
        // "breed=calico;hat=chef" the pair is replaced in place and the order stays.
        if (pair.substr(0, pair.find('=')) == name) {
            item = name + "=" + value;
            found = true;
        }
        joined += (joined.empty() ? "" : ";") + item;
    }
    if (!found) joined += (joined.empty() ? "" : ";") + name + "=" + value;
    variables = joined;
}

std::map<std::string, std::string> ModelRenderer::HeldVariables() const {
    std::map<std::string, std::string> held;
    for (std::string_view pair : codec::SplitList(variables, ';')) {
        const size_t equals = pair.find('=');
        if (equals == std::string_view::npos) continue;
        std::string name(pair.substr(0, equals));
        // Only names set through SetVariable are returned, with their present values.
        if (held_.count(name)) held[name] = std::string(pair.substr(equals + 1));
    }
    return held;
}

void ModelRenderer::KeepTemplate() {
    // The first call wins; later ones must not overwrite the template.
    if (templateKept_) return;
    templateKept_ = true;
    templateModel_ = model;
    templateVariables_ = variables;
}

void ModelRenderer::Show() {
    if (model.empty()) return;
    Models::Variables given;
    for (std::string_view pair : codec::SplitList(variables, ';')) {
        size_t equals = pair.find('=');
        if (equals != std::string_view::npos)
            given[std::string(pair.substr(0, equals))] = std::string(pair.substr(equals + 1));
    }
    Models::Dress(gameObject(), model, given, quality);
}

} // namespace mb
