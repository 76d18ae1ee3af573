/*
 * Runs the project's installers with a null scene, since the project container belongs to no
 * scene.
 */
#include "engine/scene/ProjectContext.h"

namespace engine {

void ProjectContext::Install(di::Container& container) const
{
    Installer::RunAll(Installers, container, nullptr, m_File);
}

} // namespace engine
