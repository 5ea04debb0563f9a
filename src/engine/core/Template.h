#pragma once
#include <map>
#include <string>
#include <string_view>

namespace mb {

class GameObject;
class Scene;

using TemplateParams = std::map<std::string, std::string, std::less<>>;

// Object templates by resource path, from content/templates/<path>.xml, each file parsed once.
//
//     <template>
//       <param name="label" value="OK"/>
//       <object name="bt_ok" pos="0 -300 0">
//         <Button onClick="UI_Build.OnClickOk"/>
//         <include template="UI/Kit/Label" name="text" text="$label"/>
//       </object>
//     </template>
//
// An element is an object, an include of another template (its other attributes become that
// template's parameters, its children are added to the included root), or a component named by
// its registered class, whose attributes are its fields. References name objects by their path
// from the template's root. Whatever cannot be understood is reported with file, line and name.
class Templates {
public:
    // A new copy of the template under parent (or at the active scene's root); null after a fault.
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr,
                                   const TemplateParams& params = {});
    // Whether a template exists: a normal question that logs nothing.
    static bool Exists(std::string_view path);
    // Fills a scene from content/scenes/<name>.xml.
    static void InstantiateScene(std::string_view name, Scene& scene);
    static void ClearCache();
};

} // namespace mb
