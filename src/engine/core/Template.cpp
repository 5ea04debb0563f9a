/*
 * Turns XML templates and scenes into GameObject trees in three phases: build, link, attach. Load
 * parses a file once and caches the result; a TemplateBuilder then walks its elements, with a
 * further builder for each include. While fields are read, links to other objects can be deferred;
 * LinkAll runs them once the whole tree exists, and only then is the tree attached to a scene or
 * parent. Builders add themselves to one list shared by the whole build, and must stay alive until
 * LinkAll is done. Problems are reported through Faults, and the build goes on where it can.
 */
#include "engine/core/Template.h"

#include "engine/core/Content.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <memory>
#include <pugixml.hpp>
#include <unordered_map>

namespace mb {

namespace {

// One parsed file, kept for the run.
struct Document {
    std::string file;
    std::string text;
    pugi::xml_document xml;
    // Offset of the first character of each line, in rising order, for the binary search in
    // LineOf.
    std::vector<size_t> lineStarts;
    // Stays false when the file is missing or does not parse; callers test it before using xml.
    bool valid = false;

    int LineOf(const pugi::xml_node& node) const {
        auto offset = size_t(node.offset_debug());
        return int(std::upper_bound(lineStarts.begin(), lineStarts.end(), offset) - lineStarts.begin());
    }
};

std::unordered_map<std::string, std::shared_ptr<Document>> cache;

// Never returns null: a file that failed comes back as a document with valid false.
std::shared_ptr<Document> Load(const std::string& relative) {
    auto it = cache.find(relative);
    if (it != cache.end()) return it->second;
    auto doc = std::make_shared<Document>();
    doc->file = "content/" + relative;
    // Cached before reading, so a missing or broken file is remembered too and its fault is
    // reported once, not at each use.
    cache[relative] = doc;
    std::optional<std::string> text = Content::ReadText(relative);
    if (!text) {
        Faults::Report("template", doc->file, "missing file");
        return doc;
    }
    doc->text = std::move(*text);
    doc->lineStarts.push_back(0);
    // A line starts just after each newline: "a\nb" gives 0 and 2.
    for (size_t i = 0; i < doc->text.size(); ++i)
        if (doc->text[i] == '\n') doc->lineStarts.push_back(i + 1);
    pugi::xml_parse_result result = doc->xml.load_buffer(doc->text.data(), doc->text.size());
    if (!result) {
        size_t offset = size_t(result.offset);
        int line = int(std::upper_bound(doc->lineStarts.begin(), doc->lineStarts.end(), offset) -
                       doc->lineStarts.begin());
        Faults::Report("template", doc->file + ":" + std::to_string(line), result.description());
        return doc;
    }
    doc->valid = true;
    return doc;
}

std::string TemplateFile(std::string_view path) {
    // "ui/panel" becomes "templates/ui/panel.xml", which is also the key in the cache.
    return "templates/" + std::string(path) + ".xml";
}

bool IsObjectAttribute(std::string_view name) {
    // On an include these change the included object; its other attributes, apart from template,
    // become parameters.
    static constexpr std::string_view reserved[] = {"name", "pos", "rot", "scale", "active", "layer", "tag"};
    return std::find(std::begin(reserved), std::end(reserved), name) != std::end(reserved);
}

} // namespace

// Builds one template's objects; every included template gets a builder of its own, because its
// references are relative to its own root.
class TemplateBuilder final : public FieldLinker {
public:
    TemplateBuilder(std::shared_ptr<Document> doc, TemplateParams params, std::vector<TemplateBuilder*>& all)
        : doc_(std::move(doc)), params_(std::move(params)), all_(all) {
        // The list holds plain pointers. Outer builders enter it before the ones they create, so
        // their links run first.
        all_.push_back(this);
    }

    // Builds the object an element describes, detached from any scene.
    std::unique_ptr<GameObject> BuildObject(const pugi::xml_node& node, bool isRoot) {
        std::unique_ptr<GameObject> object(new GameObject(Text(node, node.attribute("name").value())));
        if (isRoot) root_ = object.get();
        ApplyObjectAttributes(node, *object);
        for (pugi::xml_node child : node.children())
            AddChild(child, *object);
        return object;
    }

    // Objects, includes and components inside an element, added to object.
    void AddChild(const pugi::xml_node& child, GameObject& object) {
        // Comments and text between elements are skipped.
        if (child.type() != pugi::node_element) return;
        std::string_view kind = child.name();
        // Fault and Defer take the line from here, so it has to be set before the element is read.
        line_ = doc_->LineOf(child);
        if (kind == "object") {
            Adopt(object, BuildObject(child, false));
        } else if (kind == "include") {
            if (auto included = BuildInclude(child)) Adopt(object, std::move(included));
        } else if (kind == "param") {
            Fault("parameters belong at the top of the template", kind);
        } else {
            AddComponent(child, object);
        }
    }

    std::unique_ptr<GameObject> BuildInclude(const pugi::xml_node& node) {
        // The path may contain parameters too, so one template can choose which other one it
        // includes.
        std::string path = Text(node, node.attribute("template").value());
        if (path.empty()) {
            Fault("include without a template", "include");
            return nullptr;
        }
        TemplateParams params;
        // Values are expanded with this template's parameters before they are passed on. If w is 5
        // here, width="$w" hands the included template the text "5"; it sees nothing else of this
        // template's parameters.
        for (pugi::xml_attribute a : node.attributes()) {
            std::string_view name = a.name();
            if (name != "template" && !IsObjectAttribute(name))
                params[std::string(name)] = Text(node, a.value());
        }
        std::shared_ptr<Document> doc = Load(TemplateFile(path));
        // Load has already reported the reason.
        if (!doc->valid) return nullptr;
        auto inner = std::make_unique<TemplateBuilder>(doc, std::move(params), all_);
        TemplateBuilder* builder = inner.get();
        // Kept until this builder goes, because the shared list still points to the inner one when
        // the links run.
        owned_.push_back(std::move(inner));
        std::unique_ptr<GameObject> object = builder->BuildRoot();
        if (!object) return nullptr;
        line_ = doc_->LineOf(node);
        // Applied after the included root was built, so the include wins: a root named "Panel"
        // included with name="Left" ends up as "Left".
        ApplyObjectAttributes(node, *object);
        // What the include adds is written in this file, so it links against this template.
        for (pugi::xml_node child : node.children())
            AddChild(child, *object);
        return object;
    }

    // The root object of this builder's file.
    std::unique_ptr<GameObject> BuildRoot() {
        pugi::xml_node top = doc_->xml.child("template");
        if (!top) {
            line_ = 1;
            Fault("not a template", doc_->file);
            return nullptr;
        }
        // A default may name the parameters above it ("$width").
        for (pugi::xml_node param : top.children("param")) {
            std::string name = param.attribute("name").value();
            // A value from the caller beats the default. With width defaulting to 10 and height to
            // "$width", a caller that passes width 20 gets height 20 as well. When a name is
            // declared twice, the first default stays.
            if (!params_.count(name)) params_[name] = Text(param, param.attribute("value").value());
        }
        pugi::xml_node rootNode;
        for (pugi::xml_node child : top.children()) {
            if (child.type() != pugi::node_element || std::string_view(child.name()) == "param") continue;
            // A second root is reported and ignored; the first one is still built.
            if (rootNode) {
                line_ = doc_->LineOf(child);
                Fault("a template has one root object", child.name());
                break;
            }
            rootNode = child;
        }
        if (!rootNode) {
            Fault("template without an object", doc_->file);
            return nullptr;
        }
        line_ = doc_->LineOf(rootNode);
        if (std::string_view(rootNode.name()) == "include") {
            auto object = BuildInclude(rootNode);
            // Children added by the include are built before this is set. Their deferred links
            // still resolve against it, since they run after the build.
            root_ = object.get();
            return object;
        }
        return BuildObject(rootNode, true);
    }

    // Needed for an include at the top of a scene, where BuildInclude leaves this builder's own
    // root unset.
    void SetRoot(GameObject* root) { root_ = root; }
    std::vector<std::unique_ptr<TemplateBuilder>>& Owned() { return owned_; }

    // Runs the links of this builder.
    void Link() {
        // Line and holder are put back to what they were when the link was deferred, so that
        // faults name the right element and Holder() gives the right object. A link must not defer
        // another one, as the list may not grow during this loop.
        for (auto& link : links_) {
            line_ = link.line;
            holder_ = link.holder;
            link.run();
        }
        links_.clear();
    }

    // --- FieldLinker
    GameObject* ResolveObject(std::string_view path, std::string_view field) override {
        if (!root_) return nullptr;
        // An empty path or "." means the template's own root; other paths are searched from that
        // root. An unknown one is reported and gives null.
        if (path.empty() || path == ".") return root_;
        GameObject* found = root_->Find(path);
        if (!found) Fault("unknown " + std::string(field), path);
        return found;
    }
    GameObject* Holder() override { return holder_; }
    void Defer(std::function<void()> link) override { links_.push_back({line_, holder_, std::move(link)}); }
    void Fault(std::string_view problem, std::string_view name) override {
        Faults::Report("template", doc_->file + ":" + std::to_string(line_),
                       std::string(problem) + " '" + std::string(name) + "'");
    }

private:
    // A link to run later, with the builder's state at the time it was deferred.
    struct PendingLink {
        int line;
        GameObject* holder;
        std::function<void()> run;
    };

    static void Adopt(GameObject& parent, std::unique_ptr<GameObject> child) {
        GameObject* raw = child.get();
        // No scene is given, because the parent is itself still detached; the whole tree enters
        // one at the end.
        raw->AttachTo(&parent, std::move(child), nullptr);
    }

    // An attribute's text with $name and ${name} replaced by this template's parameters.
    std::string Text(const pugi::xml_node& node, std::string_view value) {
        // Most text has no parameter and is returned as it is. Inserted values are not scanned
        // again, so a "$" inside a parameter's value stays as text.
        if (value.find('$') == std::string_view::npos) return std::string(value);
        std::string out;
        for (size_t i = 0; i < value.size(); ++i) {
            if (value[i] != '$') {
                out += value[i];
                continue;
            }
            size_t start = i + 1, end;
            bool braced = start < value.size() && value[start] == '{';
            // Braces mark where the name ends. With w set to 5, "${w}px" gives "5px", while "$wpx"
            // looks for a parameter called wpx.
            if (braced) {
                end = value.find('}', start);
                if (end == std::string_view::npos) {
                    // Without a closing brace the rest is kept literally.
                    out += value.substr(i);
                    break;
                }
                ++start;
            } else {
                end = start;
                while (end < value.size() &&
                       (std::isalnum(static_cast<unsigned char>(value[end])) || value[end] == '_'))
                    ++end;
            }
            std::string name(value.substr(start, end - start));
            auto it = params_.find(name);
            if (it != params_.end()) {
                out += it->second;
            } else {
                // The fault names the line of the element that holds the text. The parameter adds
                // nothing to the result.
                line_ = doc_->LineOf(node);
                Fault("unknown parameter", name);
            }
            // The loop adds one more. For "${w}px" i stops on the brace at 3 and goes on at 4; for
            // "$w,2" end is 2, so i becomes 1 and the comma comes next.
            i = braced ? end : end - 1;
        }
        return out;
    }

    void ApplyObjectAttributes(const pugi::xml_node& node, GameObject& object) {
        for (pugi::xml_attribute a : node.attributes()) {
            std::string_view name = a.name();
            // Expanded before the name is checked, so an unknown parameter is reported for any
            // attribute.
            std::string value = Text(node, a.value());
            bool ok = true;
            if (name == "name") {
                object.SetName(value);
            } else if (name == "pos") {
                Vec3 v;
                // Two numbers are accepted as well: 3 and 4 give (3, 4, 0).
                ok = FieldCodec<Vec3>::Read(value, v, *this) || ReadVec2(value, v);
                if (ok) object.SetLocalPosition(v);
            } else if (name == "rot") {
                Quat q;
                ok = FieldCodec<Quat>::Read(value, q, *this);
                if (ok) object.SetLocalRotation(q);
            } else if (name == "scale") {
                std::vector<float> values = codec::ParseFloats(value);
                // One number or three; two are refused, unlike for pos.
                ok = values.size() == 1 || values.size() == 3;
                if (ok)
                    object.SetLocalScale(values.size() == 1 ? Vec3(values[0])
                                                            : Vec3(values[0], values[1], values[2]));
            } else if (name == "active") {
                bool active = true;
                ok = codec::ParseBool(value, active);
                if (ok) object.SetActive(active);
            } else if (name == "layer") {
                // A layer by number or by name.
                int layer = Layers::NameToLayer(value);
                // A name is tried first, with a negative result taken as no such layer. Otherwise
                // the text must be a number from 0 to Layers::Count - 1.
                ok = layer >= 0 ||
                     (FieldCodec<int>::Read(value, layer, *this) && layer >= 0 && layer < Layers::Count);
                if (ok) object.SetLayer(layer);
            } else if (name == "tag") {
                object.SetTag(value);
            } else if (std::string_view(node.name()) == "object") {
                Fault("unknown object attribute", name);
                continue;
            } else {
                continue; // an include's parameters
            }
            // A bad value is reported and the object keeps the setting it had.
            if (!ok) Fault("bad value for " + std::string(name), value);
        }
    }

    static bool ReadVec2(std::string_view text, Vec3& out) {
        std::vector<float> values = codec::ParseFloats(text);
        // Anything but exactly two numbers leaves out untouched.
        if (values.size() != 2) return false;
        out = Vec3(values[0], values[1], 0);
        return true;
    }

    void AddComponent(const pugi::xml_node& node, GameObject& object) {
        std::string_view typeName = node.name();
        // The element's name is the component type's name.
        const ComponentType* type = ComponentType::Find(typeName);
        if (!type) {
            Fault("unknown component", typeName);
            return;
        }
        std::unique_ptr<Component> component = type->Create();
        component->type_ = type;
        // Set before the fields are read, because a link deferred by a field remembers this object
        // as its holder.
        holder_ = &object;
        for (pugi::xml_attribute a : node.attributes()) {
            std::string_view name = a.name();
            std::string value = Text(node, a.value());
            // Handled here for all components, so it never reaches a type's own fields.
            if (name == "enabled") {
                bool enabled = true;
                if (!codec::ParseBool(value, enabled)) Fault("bad value for enabled", value);
                component->enabled_ = enabled;
                continue;
            }
            const ComponentType::Field* field = type->FindField(name);
            if (!field) {
                Fault("unknown field", std::string(typeName) + "." + std::string(name));
                continue;
            }
            // Only covers values that cannot be read now. A reference that turns out unknown is
            // reported later, when its link runs.
            if (!field->read(*component, value, *this))
                Fault("bad value for " + std::string(typeName) + "." + std::string(name), value);
        }
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element) {
                line_ = doc_->LineOf(child);
                Fault("a component holds no elements", child.name());
            }
        // Attached last, with its plain fields already read; deferred links are still open at this
        // point.
        object.Attach(std::move(component));
    }

    std::shared_ptr<Document> doc_;
    TemplateParams params_;
    // Shared by all builders of one Instantiate or InstantiateScene call.
    std::vector<TemplateBuilder*>& all_;
    std::vector<std::unique_ptr<TemplateBuilder>> owned_;
    std::vector<PendingLink> links_;
    // Not owned; the start point for this template's references.
    GameObject* root_ = nullptr;
    GameObject* holder_ = nullptr;
    int line_ = 0;
};

namespace {

// Must run after the last object is built, so that a reference may point to an object further down
// the file.
void LinkAll(std::vector<TemplateBuilder*>& builders) {
    for (TemplateBuilder* builder : builders)
        builder->Link();
}

} // namespace

GameObject* Templates::Instantiate(std::string_view path, GameObject* parent, const TemplateParams& params) {
    std::shared_ptr<Document> doc = Load(TemplateFile(path));
    if (!doc->valid) return nullptr;
    std::vector<TemplateBuilder*> builders;
    TemplateBuilder builder(doc, TemplateParams(params.begin(), params.end()), builders);
    std::unique_ptr<GameObject> root = builder.BuildRoot();
    if (!root) return nullptr;
    // Linking comes before attaching, so that code run by the attach finds its references filled
    // in.
    LinkAll(builders);
    // Kept because ownership moves into AttachTo; the caller gets a pointer it does not own.
    GameObject* raw = root.get();
    raw->AttachTo(parent, std::move(root), &SceneManager::Active());
    return raw;
}

bool Templates::Exists(std::string_view path) {
    auto it = cache.find(TemplateFile(path));
    // A file that was loaded before answers by whether it parsed; one not loaded yet answers by
    // its presence alone, without being parsed.
    if (it != cache.end()) return it->second->valid;
    return Content::Exists(TemplateFile(path));
}

void Templates::InstantiateScene(std::string_view name, Scene& scene) {
    std::string relative = "scenes/" + std::string(name) + ".xml";
    std::shared_ptr<Document> doc = Load(relative);
    // The scene is left without objects, and the caller carries on with it.
    if (!doc->valid) return;
    pugi::xml_node top = doc->xml.child("scene");
    if (!top) {
        Faults::Report("template", doc->file + ":1", "not a scene");
        return;
    }
    // A scene is a template with many roots: each root is built, then all are linked and woken.
    std::vector<TemplateBuilder*> builders;
    std::vector<std::unique_ptr<TemplateBuilder>> rootBuilders;
    std::vector<std::unique_ptr<GameObject>> roots;
    for (pugi::xml_node child : top.children()) {
        if (child.type() != pugi::node_element) continue;
        // Each root has its own builder, so references resolve from that root and do not reach its
        // neighbours. A scene has no parameters to fill in.
        auto builder = std::make_unique<TemplateBuilder>(doc, TemplateParams{}, builders);
        std::unique_ptr<GameObject> root;
        if (std::string_view(child.name()) == "include")
            root = builder->BuildInclude(child);
        else if (std::string_view(child.name()) == "object")
            root = builder->BuildObject(child, true);
        else
            builder->Fault("a scene holds objects and includes", child.name());
        if (root) {
            builder->SetRoot(root.get());
            roots.push_back(std::move(root));
        }
        // Kept even when the root failed: its builder is already in the list that LinkAll walks.
        rootBuilders.push_back(std::move(builder));
    }
    LinkAll(builders);
    GameObject::AttachRoots(std::move(roots), scene);
}

void Templates::ClearCache() {
    // A builder still at work keeps its document through its own shared_ptr. The next Load reads
    // the file again and reports its faults anew.
    cache.clear();
}

} // namespace mb
