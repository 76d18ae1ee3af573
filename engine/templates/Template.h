#pragma once
// A template: an object tree in content/ ("$type": "Template"; the file itself is the root object, see
// ObjectNode.h) from which copies are made with Instantiate. Loaded and cached through the AssetRegistry,
// so components and other assets reference templates by path like any other asset.
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/templates/ObjectNode.h"

namespace engine::assets {
class AssetRegistry;
}

namespace engine::templates {

class Template final : public assets::Asset {
public:
    static constexpr std::string_view StaticTypeName = "Template";
    std::string_view TypeName() const override { return StaticTypeName; }
    // Reads the tree against ComponentRegistry::Main(); bad entries are logged here, once.
    void ReadFields(assets::FieldReader& reader) override;

    const ObjectNode& Root() const { return m_Root; }
    const std::string& File() const { return m_File; }
    assets::AssetRegistry* Assets() const { return m_Assets; }

private:
    ObjectNode m_Root;
    std::string m_File;
    assets::AssetRegistry* m_Assets = nullptr;
};

} // namespace engine::templates
