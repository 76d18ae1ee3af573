#pragma once
// The achievements facet of a back end.
namespace durnhold {

class Achievement;

class ISdkAchievements {
public:
    virtual ~ISdkAchievements() = default;
    virtual bool AchievementGet(const Achievement* ach) = 0;
    virtual void AchievementSet(const Achievement* ach) = 0;
    virtual void AchievementsReset() = 0;
    virtual void AchievementsSync() = 0;
};

} // namespace durnhold
