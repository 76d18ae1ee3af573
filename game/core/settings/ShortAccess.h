#pragma once
// Named settings assets fetched on first use from the resource folder ("Resources/<name>"), one cached slot
// each. An empty slot logs "<name> will be loaded" and loads; a missing asset is tried again next call.
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Object.h"
#include "game/core/log/Log.h"

namespace durnhold {

class BuildSettings;
class VersionSettings;
class CheatsSettings;
class SdkSettings;
class AchievementSettings;
class LocalizationSettings;
class RelicsSettings;
class ShopRelicsSettings;

class ShortAccess {
public:
    static BuildSettings* Build();
    static VersionSettings* Version();
    static CheatsSettings* Cheats();
    static SdkSettings* Sdk();
    static AchievementSettings* Achievements();
    static ::durnhold::LocalizationSettings* LocalizationSettings();
    // The wall's relic settings; their getters are defined with the wall's assets.
    static RelicsSettings* Relics();
    static ShopRelicsSettings* ShopRelics();

    // Empties every slot (tests, or a registry that was replaced).
    static void Reset();
    static void ResetRelics();

    // The slot mechanism, for the getters of other subsystems' named assets.
    template <class T>
    class Slot {
    public:
        explicit Slot(const char* name) : m_Name(name) {}
        T* Get()
        {
            auto* registry = engine::assets::AssetRegistry::Main();
            if (T* cached = m_Cached.Get(); cached && registry == m_Registry)
                return cached;
            Log::i(std::string(m_Name) + " will be loaded");
            m_Registry = registry;
            T* loaded = registry ? registry->Load<T>(std::string("Resources/") + m_Name) : nullptr;
            m_Cached = loaded;
            return loaded;
        }
        void Reset() { m_Cached.Reset(); }

    private:
        const char* m_Name;
        engine::Ref<T> m_Cached;
        engine::assets::AssetRegistry* m_Registry = nullptr;
    };
};

} // namespace durnhold
