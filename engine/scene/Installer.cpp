/*
 * Runs installers in list order against one container. A standard exception ends only the
 * installer that threw it: the error is logged with the file and the entry's index, and the next
 * one runs. Bindings made before the throw are not undone here.
 */
#include "engine/scene/Installer.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace engine {

void Installer::RunAll(const std::vector<std::unique_ptr<Installer>>& installers, di::Container& container, Scene* scene,
                       std::string_view file)
{
    for (size_t i = 0; i < installers.size(); ++i) {
        if (!installers[i])
            continue; // an entry that could not be read was reported with the file
        try {
            installers[i]->InstallBindings(container, scene);
        } catch (const std::exception& e) {
            Logger::Error(std::string(file) + ": field 'Installers[" + std::to_string(i) + "]': " + std::string(installers[i]->TypeName())
                          + " could not install its bindings: " + e.what());
        }
    }
}

} // namespace engine
