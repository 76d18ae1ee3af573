#pragma once
// One static slot per platform service contract. Game code never receives a platform service by
// injection: it asks the slot whether a provider is there and only then calls it. A slot is set up at most
// once per process (the first setup wins, even one without a provider). A provider that is a scene
// component reads as none once its object has been destroyed, so a slot never hands out a dead object.
#include <string>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "game/core/platform/IPlatformProvider.h"
#include "game/core/platform/PlatformProviderUpdater.h"

namespace durnhold {

class IActivityProvider;
class IOverlayProvider;
class IStorageProvider;

template <class T>
class PlatformProvider {
public:
    static void SetupProvider(T* instance)
    {
        if (s_Initialized)
            return;
        s_Initialized = true;
        engine::Logger::Info("Creating provider " + (instance ? Describe(instance) : std::string()));
        s_Provider = instance;
        s_Handle = {};
        if (auto* object = dynamic_cast<engine::Object*>(instance))
            s_Handle = object->Handle();
        if (!instance)
            return;
        if (auto* provider = dynamic_cast<IPlatformProvider*>(instance)) {
            PlatformProviderUpdater::SetupUpdate();
            PlatformProviderUpdater::AddProvider(provider);
            provider->Initialize();
        }
    }

    static bool HasPlatformInstance() { return PlatformInstance() != nullptr; }

    static T* PlatformInstance()
    {
        if (!s_Provider)
            return nullptr;
        if (s_Handle.slot != 0 && !engine::Object::Resolve(s_Handle))
            return nullptr;
        return s_Provider;
    }

    static bool IsInitialized() { return s_Initialized; }

    // Process-wide state: tests start each case from an empty slot.
    static void ResetForTests()
    {
        s_Initialized = false;
        s_Provider = nullptr;
        s_Handle = {};
    }

private:
    static std::string Describe(T* instance)
    {
        return PlatformProviderUpdater::Describe(dynamic_cast<const engine::Object*>(instance), typeid(*instance));
    }

    static inline bool s_Initialized = false;
    static inline T* s_Provider = nullptr;
    static inline engine::ObjectHandle s_Handle;
};

using PlatformStorage = PlatformProvider<IStorageProvider>;
using PlatformOverlay = PlatformProvider<IOverlayProvider>;
using PlatformActivity = PlatformProvider<IActivityProvider>;

} // namespace durnhold
