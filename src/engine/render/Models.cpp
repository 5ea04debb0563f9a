#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/Texture.h"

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

// A model file as read, before it joins the others.
struct File {
    std::string path, text;
};

// Every file under content/models/, parsed once: the models by name and one shared palette. The
// files lie one after another in one text, parsed in place into one document: a document takes a
// page of memory however small its file, and there are hundreds of small files.
struct Library : ModelBuilder::Source {
    bool indexed = false;
    std::string text;
    std::unique_ptr<pugi::xml_document> document = std::make_unique<pugi::xml_document>();
    // Where each file starts in the text, and where each line starts (read before the parse
    // changes the text).
    std::vector<std::pair<size_t, std::string>> fileStarts;
    std::vector<uint32_t> lineStarts;
    std::map<std::string, std::pair<size_t, pugi::xml_node>> models;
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
    // The materials of models that show frames of a picture sheet, one per sheet, shared until a
    // renderer takes its own copy to pick its frame.
    std::map<std::string, std::shared_ptr<Material>> sheetMaterials;

    void ForgetUnused(size_t keep = KeepUnused) {
        std::vector<std::map<std::string, Built>::iterator> unused;
        for (auto it = built.begin(); it != built.end(); ++it)
            if (it->second.Unused()) unused.push_back(it);
        if (unused.size() <= keep) return;
        std::sort(unused.begin(), unused.end(),
                  [](const auto& a, const auto& b) { return a->second.lastUse < b->second.lastUse; });
        for (size_t k = 0; k + keep < unused.size(); ++k)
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
        std::vector<File> files;
        for (const auto& path : paths) {
            std::string relative = std::filesystem::relative(path, Content::PathOf("")).string();
            if (auto read = Content::ReadFile(path.string()))
                files.push_back({relative, std::move(*read)});
            else
                Faults::Report("model", relative, "cannot read the file");
        }
        while (!Parse(files))
            if (!LeaveOutMalformed(files)) return;
        for (pugi::xml_node node : document->children()) {
            std::string_view kind = node.name();
            if (kind == "palette") {
                for (pugi::xml_attribute a : node.attributes())
                    palette[a.name()] = a.value();
            } else if (kind == "model") {
                std::string name = node.attribute("name").value();
                size_t file = FileOf(size_t(node.offset_debug()));
                if (models.contains(name))
                    Faults::Report("model", fileStarts[file].second, "a second model named '" + name + "'");
                models[name] = {file, node};
            }
        }
    }

    // Lays the files into the one text and parses it; false when some file is malformed.
    bool Parse(const std::vector<File>& files) {
        text.clear();
        fileStarts.clear();
        lineStarts.clear();
        for (const File& file : files) {
            fileStarts.emplace_back(text.size(), file.path);
            text += file.text;
            // Each file starts on a line of its own.
            text += '\n';
        }
        text.shrink_to_fit();
        lineStarts.push_back(0);
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
            lineStarts.push_back(uint32_t(at + 1));
        lineStarts.shrink_to_fit();
        return document->load_buffer_inplace(text.data(), text.size());
    }

    // Reports every file that does not parse on its own, with its line, and leaves it out; false
    // when none does (the files only fail together), which is reported too.
    static bool LeaveOutMalformed(std::vector<File>& files) {
        size_t before = files.size();
        std::erase_if(files, [](const File& file) {
            pugi::xml_document alone;
            pugi::xml_parse_result parsed = alone.load_buffer(file.text.data(), file.text.size());
            if (parsed) return false;
            size_t upTo = std::min(size_t(parsed.offset), file.text.size());
            int line = 1 + int(std::count(file.text.begin(), file.text.begin() + long(upTo), '\n'));
            Faults::Report("model", file.path + ":" + std::to_string(line), parsed.description());
            return true;
        });
        if (files.size() < before) return true;
        Faults::Report("model", Folder, "the model files do not read together");
        return false;
    }

    size_t FileOf(size_t offset) const {
        auto after = std::upper_bound(fileStarts.begin(), fileStarts.end(), offset,
                                      [](size_t at, const auto& start) { return at < start.first; });
        return size_t(std::max(0L, long(after - fileStarts.begin()) - 1));
    }

    long LineOf(size_t offset) const {
        return long(std::upper_bound(lineStarts.begin(), lineStarts.end(), uint32_t(offset)) -
                    lineStarts.begin());
    }

    pugi::xml_node Find(const std::string& name) override {
        Index();
        auto it = models.find(name);
        return it == models.end() ? pugi::xml_node() : it->second.second;
    }

    std::string Where(pugi::xml_node node) override {
        Index();
        if (fileStarts.empty()) return Folder;
        auto offset = size_t(std::max(ptrdiff_t(0), node.offset_debug()));
        const auto& [start, path] = fileStarts[FileOf(offset)];
        return path + ":" + std::to_string(LineOf(offset) - LineOf(start) + 1);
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

// A sheet's frames are drawn this many pixels square: a timer's face is small on the stage.
constexpr int SheetFramePixels = 64;

// The material for a model showing frames of its sheet: the picture, one frame's share of it as
// the texture's scale, and the top-left frame shown until someone picks another. The picture
// repeats, so a frame counted past the last row shows the first one again.
const std::shared_ptr<Material>& SheetMaterial(const Model& model) {
    std::shared_ptr<Material>& material = L().sheetMaterials[model.sheet];
    if (material) return material;
    material = Material::Create("Look " + model.sheet, "Look/Toon");
    const int width = math::ToInt(SheetFramePixels / model.frameShare.x);
    const int height = math::ToInt(SheetFramePixels / model.frameShare.y);
    if (std::shared_ptr<Texture> picture = Texture::FromSvgFile(model.sheet, width, height)) {
        picture->SetRepeat(true);
        material->SetTexture("_MainTex", std::move(picture));
    }
    material->SetTextureScale(model.frameShare);
    material->SetTextureOffset({0, 1 - model.frameShare.y});
    return material;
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

// The model's mesh built afresh, for a mesh that let its corners go while off the screen.
Mesh::Maker Remake(const std::string& name, const Models::Variables& variables, float quality) {
    return [name, variables, quality]() -> std::shared_ptr<Mesh> {
        ModelBuilder builder(L(), quality);
        auto model = builder.Build(name, variables);
        return model ? model->mesh : nullptr;
    };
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
    if (model && model->mesh) model->mesh->SetRemake(Remake(name, variables, quality));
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
        if (L().fileStarts[entry.first].second.rfind(prefix, 0) == 0) names.push_back(name);
    return names;
}

MeshRenderer::MeshMaker Models::FarMesh(const std::string& name, const Variables& variables) {
    return [name, variables]() -> std::shared_ptr<Mesh> {
        auto far = Get(name, variables, Qualities[0]);
        return far ? far->mesh : nullptr;
    };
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
    if (bySize) renderer->SetCoarseMesh(FarMesh(name, variables), FarPixels);
    if (!L().material) L().material = Material::Create("Look", "Look/Toon");
    renderer->SetSharedMaterial(model->sheet.empty() ? L().material : SheetMaterial(*model));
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

void Models::UnloadUnused() {
    L().ForgetUnused(0);
}

void Models::Reset() {
    L() = Library{};
}

} // namespace mb
