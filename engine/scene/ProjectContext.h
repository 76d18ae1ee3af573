#pragma once
// The project's composition as data ("$type": "ProjectContext"): the installers that fill the project
// container, the one container that lives for the whole process and parents every scene's container.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/Installer.h"

namespace engine {

class ProjectContext final : public assets::Asset {
public:
    static constexpr std::string_view StaticTypeName = "ProjectContext";
    std::string_view TypeName() const override { return StaticTypeName; }
    void ReadFields(assets::FieldReader& reader) override
    {
        m_File = reader.File();
        Describe(reader);
    }

    std::vector<std::unique_ptr<Installer>> Installers; // run in order

    // Runs the installers into the project container; a failing one is logged and the rest still run.
    void Install(di::Container& container) const;

    template <class V>
    void Describe(V& v)
    {
        v("Installers", Installers);
    }

private:
    std::string m_File;
};

} // namespace engine
