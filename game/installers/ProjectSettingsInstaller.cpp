/*
 * Binds the project-wide settings assets under two policies for a missing one. Audio settings fall
 * back to a default object, while tutorial and font settings are logged and left unbound.
 */
#include "game/installers/ProjectSettingsInstaller.h"

#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "game/core/log/Log.h"

namespace durnhold {
namespace {
// A missing asset is reported and left unbound: whoever needs it then fails to resolve, by name.
template <class T>
void BindAsset(engine::di::Container& container, T* asset, const char* field)
{
    if (!asset) {
        Log::e(std::string("ProjectSettingsInstaller: field '") + field + "': missing, nothing is bound for it");
        return;
    }
    container.Bind<T>().FromExisting(asset);
}
} // namespace

void ProjectSettingsInstaller::InstallBindings(engine::di::Container& container, engine::Scene*)
{
    if (AudioSettings) {
        container.Bind<GameAudioSettings>().FromExisting(AudioSettings);
    } else {
        Log::e("ProjectSettingsInstaller: field 'AudioSettings': missing, the default audio settings are used");
        // Handed over as a shared pointer because no asset owns this object.
        container.Bind<GameAudioSettings>().FromInstance(std::make_shared<GameAudioSettings>());
    }
    // The name passed is the one Describe uses, not the member's, so the log matches the project
    // file.
    BindAsset(container, TutorialSettingsAsset, "TutorialSettings");
    BindAsset(container, FontSettingsAsset, "FontSettings");
}

} // namespace durnhold
