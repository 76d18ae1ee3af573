#pragma once
// The one entry to achievements and statistics: made on first use on its own object, kept across scene
// changes. It makes the back end named by "SdkSettings", and after every change of a statistic unlocks each
// achievement of "AchievementSettings" whose condition now holds. Main thread only.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Application;
}

namespace durnhold {

class Achievement;
class AchievementSettings;
class ISdk;
class ISdkAchievements;
class ISdkStats;
class SdkSettings;
class Stat;

class SdkController final : public engine::Component {
public:
    static constexpr const char* ObjectName = "SdkController";

    // The live instance, made first when there is none (null only without a running application).
    static SdkController* Instance();
    static void Prewarm();
    static durnhold::AchievementSettings* AchievementSetting();
    static void StatIncrease(const Stat* stat);
    // −1 without an instance.
    static int StatGet(const Stat* stat);
    static void StatSet(const Stat* stat, int value);
    static void UnlockAllAchievements();
    static void UnlockRandomAchievement();
    // Whether an instance exists, without making one.
    static bool HasInstance() { return static_cast<bool>(s_Instance); }

    void Init(SdkSettings* settings, durnhold::AchievementSettings* achievements);
    void AchievementSet(const Achievement* ach);
    bool AchievementGet(const Achievement* ach);
    void AchievementsUpdate();
    int StatGetInternal(const Stat* stat);
    void StatSetInternal(const Stat* stat, int value);
    void StatIncreaseInternal(const Stat* stat);

    durnhold::AchievementSettings* AchievementSettings() const { return m_AchievementSettings; }
    ISdk* Sdk() const { return m_Sdk.get(); }

    SdkSettings* Settings = nullptr;

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    ISdkAchievements* Achievements();
    ISdkStats* Stats();
    void OnQuitting();

    std::unique_ptr<ISdk> m_Sdk;
    durnhold::AchievementSettings* m_AchievementSettings = nullptr;
    ISdkAchievements* m_AchievementsFacet = nullptr;
    ISdkStats* m_StatsFacet = nullptr;
    bool m_FacetsLooked = false;
    engine::Application* m_App = nullptr;
    engine::EventConnection m_QuitConnection;
    static inline engine::Ref<SdkController> s_Instance;
};

} // namespace durnhold
