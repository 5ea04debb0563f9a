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
    templateModel_ = model;
    templateVariables_ = variables;
    Show();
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
