/*
 * Binds the profile factory, the save repository and the profile slots that are built from both.
 * The save settings are optional: without them the error is logged and the repository is still
 * made.
 */
#include "game/installers/ProfileInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/save/Saver.h"

namespace durnhold {

void ProfileInstaller::InstallBindings(engine::di::Container& container, engine::Scene*)
{
    container.Bind<ProfileEntity::Factory>();
    if (Settings)
        container.Bind<FileSettings>().FromExisting(Settings);
    else
        Log::e("ProfileInstaller: field 'Settings': missing, save files are written with the default settings");
    // The repository answers only to its interfaces: one instance, the callback view sharing it.
    container.Bind<ISaveRepository>().FromMethod(
        [](engine::di::Container& c) { return std::make_shared<Saver>(c.TryResolve<FileSettings>()); });
    container.Bind<ISaveWorkCallback>().FromMethod([](engine::di::Container& c) {
        // Resolving the repository here makes the Saver first if nothing has asked for it yet. The
        // cast gives null if the repository is ever bound to another class.
        auto* saver = dynamic_cast<Saver*>(&c.Resolve<ISaveRepository>());
        // The empty owner makes this a non-owning pointer; the repository's binding keeps the
        // Saver alive.
        return std::shared_ptr<ISaveWorkCallback>(std::shared_ptr<ISaveWorkCallback>{}, saver);
    });
    container.Bind<ProfileEntityContainer>().FromNew<ProfileEntity::Factory&, ISaveRepository&, engine::SceneManager*>();
}

} // namespace durnhold
