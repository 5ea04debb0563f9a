#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/ModelBuilder.h"

#include <algorithm>
#include <filesystem>
#include <glm/gtx/matrix_decompose.hpp>
#include <map>

namespace mb {
namespace {

constexpr const char* Folder = "models";
// Built models nothing holds any more (a cat dressed anew, a screen's body gone) that are kept in
// case they are asked for again, the most recently used ones; older ones are forgotten, or a town
// whose cats change clothes would keep every outfit they ever wore.
constexpr size_t KeepUnused = 16;

struct File {
    std::string path, text;
    pugi::xml_document document;
};

// Every file under content/models/, parsed once: the models by name and one shared palette.
struct Library : ModelBuilder::Source {
    bool indexed = false;
    std::vector<std::unique_ptr<File>> files;
    std::map<std::string, std::pair<File*, pugi::xml_node>> models;
    std::map<std::string, std::string> palette;
    struct Built {
        std::shared_ptr<Model> model;
        uint64_t lastUse = 0;
        // Held by the cache alone: no caller keeps the model and no renderer draws its mesh. A
        // model that failed to build stays, so that its fault is not reported again.
        bool Unused() const { return model && model.use_count() == 1 && model->mesh.use_count() <= 1; }
    };
    std::map<std::string, Built> built;
    uint64_t uses = 0;
    std::shared_ptr<Material> material;

    void ForgetUnused() {
        std::vector<std::map<std::string, Built>::iterator> unused;
        for (auto it = built.begin(); it != built.end(); ++it)
            if (it->second.Unused()) unused.push_back(it);
        if (unused.size() <= KeepUnused) return;
        std::sort(unused.begin(), unused.end(),
                  [](const auto& a, const auto& b) { return a->second.lastUse < b->second.lastUse; });
        for (size_t k = 0; k + KeepUnused < unused.size(); ++k)
            built.erase(unused[k]);
    }

    void Index() {
        if (indexed) return;
        indexed = true;
        std::filesystem::path root = Content::PathOf(Folder);
        std::error_code error;
        std::vector<std::filesystem::path> paths;
        for (auto it = std::filesystem::recursive_directory_iterator(root, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            if (it->path().extension() == ".xml") paths.push_back(it->path());
        std::sort(paths.begin(), paths.end());
        for (const auto& path : paths)
            Read(path, std::filesystem::relative(path, Content::PathOf("")).string());
    }

    void Read(const std::filesystem::path& path, const std::string& relative) {
        auto text = Content::ReadFile(path.string());
        if (!text) return Faults::Report("model", relative, "cannot read the file");
        auto file = std::make_unique<File>();
        file->path = relative;
        file->text = *text;
        pugi::xml_parse_result parsed = file->document.load_buffer(file->text.data(), file->text.size());
        if (!parsed) {
            int line =
                1 + int(std::count(file->text.begin(),
                                   file->text.begin() + std::min(size_t(parsed.offset), file->text.size()),
                                   '\n'));
            return Faults::Report("model", relative + ":" + std::to_string(line), parsed.description());
        }
        for (pugi::xml_node node : file->document.children()) {
            std::string_view kind = node.name();
            if (kind == "palette") {
                for (pugi::xml_attribute a : node.attributes())
                    palette[a.name()] = a.value();
            } else if (kind == "model") {
                std::string name = node.attribute("name").value();
                if (models.contains(name))
                    Faults::Report("model", relative, "a second model named '" + name + "'");
                models[name] = {file.get(), node};
            }
        }
        files.push_back(std::move(file));
    }

    pugi::xml_node Find(const std::string& name, std::string& file, std::string& text) override {
        Index();
        auto it = models.find(name);
        if (it == models.end()) return {};
        file = it->second.first->path;
        text = it->second.first->text;
        return it->second.second;
    }

    const std::string* PaletteColour(const std::string& name) override {
        Index();
        auto it = palette.find(name);
        return it == palette.end() ? nullptr : &it->second;
    }
};

Library& L() {
    static Library library;
    return library;
}

struct ResetHook {
    ResetHook() { Engine::OnReset(Models::Reset); }
} resetHook;

std::string Key(const std::string& name, const Models::Variables& variables, float quality) {
    std::string key = name + "@" + std::to_string(quality);
    for (const auto& [k, v] : variables)
        key += ";" + k + "=" + v;
    return key;
}

// A bone's pose relative to its parent bone, for its object's local pose.
void SetLocalPose(GameObject& object, const Mat4& local) {
    Vec3 scale, translation, skew;
    Vec4 perspective;
    Quat rotation;
    glm::decompose(local, scale, rotation, translation, skew, perspective);
    object.SetLocalPosition(translation);
    object.SetLocalRotation(rotation);
    object.SetLocalScale(scale);
}

} // namespace

std::shared_ptr<const Model> Models::Get(const std::string& name, const Variables& variables, float quality) {
    Library& library = L();
    std::string key = Key(name, variables, quality);
    auto it = library.built.find(key);
    if (it != library.built.end()) {
        it->second.lastUse = ++library.uses;
        return it->second.model;
    }
    ModelBuilder builder(library, quality);
    auto model = builder.Build(name, variables);
    library.built[key] = {model, ++library.uses};
    library.ForgetUnused();
    return model;
}

bool Models::Exists(const std::string& name) {
    L().Index();
    return L().models.contains(name);
}

std::vector<std::string> Models::Names(const std::string& folder) {
    L().Index();
    std::vector<std::string> names;
    std::string prefix = std::string(Folder) + "/" + (folder.empty() ? "" : folder + "/");
    for (const auto& [name, entry] : L().models)
        if (entry.first->path.rfind(prefix, 0) == 0) names.push_back(name);
    return names;
}

GameObject* Models::Instantiate(const std::string& name, const Variables& variables, GameObject* parent,
                                float quality) {
    GameObject* object = GameObject::Create(name, parent);
    Dress(*object, name, variables, quality);
    return object;
}

void Models::Dress(GameObject& target, const std::string& name, const Variables& variables, float quality) {
    GameObject* object = &target;
    bool bySize = quality <= 0;
    auto model = Get(name, variables, bySize ? Qualities[1] : quality);
    if (!model) return;
    auto* renderer = object->GetComponent<MeshRenderer>();
    if (!renderer) renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMesh(model->mesh);
    if (bySize)
        if (auto far = Get(name, variables, Qualities[0])) renderer->SetCoarseMesh(far->mesh, FarPixels);
    if (!L().material) L().material = Material::Create("Look", "Look/Toon");
    renderer->SetSharedMaterial(L().material);
    renderer->shadows() = model->shadows;
    renderer->lights() = model->lights;
    std::vector<GameObject*> boneObjects;
    std::vector<MeshRenderer::Bone> bones;
    for (const Model::Bone& bone : model->bones) {
        GameObject* holder = bone.parent < 0 ? object : boneObjects[size_t(bone.parent)];
        Mat4 parentRest = bone.parent < 0 ? Mat4(1) : model->bones[size_t(bone.parent)].rest;
        GameObject* child = GameObject::Create(bone.name, holder);
        SetLocalPose(*child, glm::inverse(parentRest) * bone.rest);
        boneObjects.push_back(child);
        bones.push_back({child, glm::inverse(bone.rest)});
    }
    renderer->SetBones(std::move(bones));
}

void Models::Reset() {
    L() = Library{};
}

} // namespace mb
