#pragma once
// The local achievements back end of this build: statistics and achievements in memory from zero at every
// start of the process, each change also written to the engine's preference store under "LocalStat" and
// "LocalAch" keys (which nothing reads back).
#include <string>

#include "game/core/achievements/ISdk.h"
#include "game/core/achievements/ISdkAchievements.h"
#include "game/core/achievements/ISdkCreator.h"
#include "game/core/achievements/ISdkStats.h"
#include "game/core/achievements/LocalCache.h"

namespace durnhold {

class SdkSettings;

class EmptySdk final : public LocalCache, public ISdk, public ISdkAchievements, public ISdkStats {
public:
    static constexpr const char* PrefixStat = "LocalStat";
    static constexpr const char* PrefixAchievement = "LocalAch";

    class Creator final : public ISdkCreator {
    public:
        static constexpr std::string_view StaticTypeName = "EmptySdk.Creator";
        std::string_view TypeName() const override { return StaticTypeName; }
        void ReadFields(engine::assets::FieldReader& reader) override { Describe(reader); }

        std::string Name;

        std::string Description() const override { return Name; }
        std::unique_ptr<ISdk> Create() const override;

        template <class V>
        void Describe(V& v)
        {
            v("Name", Name);
        }
    };

    bool Init(SdkController* controller, std::function<void()> onRequestReceived) override;
    std::string Nickname() override { return "Nickname"; }
    std::string ID() override { return "-1"; }
    void Update() override {}
    void Destroy() override {}
    void Quit() override {}

    bool AchievementGet(const Achievement* ach) override;
    void AchievementSet(const Achievement* ach) override;
    void AchievementsReset() override;
    void AchievementsSync() override {}

    int StatGet(const Stat* stat) override;
    void StatSet(const Stat* stat, int value) override;
    void StatsStore() override;
    void StatsReset() override;

    // The key part naming a statistic: its asset name.
    static std::string StatText(const Stat* stat);

    SdkController* Controller = nullptr;
    SdkSettings* Settings = nullptr;

private:
    void CreateCache();
};

} // namespace durnhold
