#pragma once
// What a scene file in content/ holds ("$type": "SceneData"): whether the scene has a container of its own,
// the installers that fill it, and the scene's root objects as object trees (see engine/templates/ObjectNode.h):
//   { "$type": "SceneData", "Context": true,
//     "Installers": [ { "$type": "GameEntitiesInstaller" } ],
//     "Objects": [ { "Name": "Main Camera", "Components": [ ... ], "Children": [ ... ] } ] }
// The scene's name is the file's name; its build index is its place in the build list (SceneBuildList).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Installer.h"
#include "engine/templates/ObjectNode.h"

namespace engine {

namespace assets {
class AssetRegistry;
}

class SceneData final : public assets::Asset {
public:
    static constexpr std::string_view StaticTypeName = "SceneData";
    std::string_view TypeName() const override { return StaticTypeName; }
    // Reads the fields, then each object's components against templates::ComponentRegistry::Main().
    void ReadFields(assets::FieldReader& reader) override;

    bool Context = false;                               // the scene gets a container, a child of the project's
    std::vector<std::unique_ptr<Installer>> Installers; // run in order into that container; any implies Context
    std::vector<templates::ObjectNode> Objects;         // the scene's root objects, in order

    bool HasContext() const { return Context || !Installers.empty(); }
    const std::string& File() const { return m_File; }
    assets::AssetRegistry* Assets() const { return m_Assets; }

    template <class V>
    void Describe(V& v)
    {
        v("Context", Context);
        v("Installers", Installers);
        v("Objects", Objects);
    }

private:
    std::string m_File;
    assets::AssetRegistry* m_Assets = nullptr;
};

} // namespace engine
