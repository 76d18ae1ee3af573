#pragma once
// The boss of one difficulty: its timed phases, the final countdown, what its tentacle and acid hit, the
// templates of every boss part and its sounds. The run reads the one of the chosen profile's difficulty.
#include <vector>

#include "engine/physics/PhysicsLayers.h"
#include "engine/templates/Template.h" // complete: the field list resolves references by type
#include "game/core/achievements/Stat.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/camera/SpiderCameraDescription.h"
#include "game/core/data/BalanceObject.h"
#include "game/enemies/waves/WaveSetting.h"
#include "game/spider/projectiles/ProjectileDescription.h"

namespace durnhold {

class BossDescription : public BalanceObject {
public:
    DURN_ASSET(BossDescription)

    // One phase: what the boss does between its entrance and the death of its body.
    struct BossPhase {
        bool IsTentacleEnable = true;         // the tentacle strikes in this phase
        float AwaitingTimeBeforeAttack = 0.2f; // s of warning before a strike
        float AwaitingTimeAfterAttack = 1.0f;  // s of pause after a strike
        float AttackSpeed = 6.0f;             // a strike's movement lasts 1/AttackSpeed s
        float MoveToOffsetSpeed = 0.2f;       // a repositioning lasts 1/MoveToOffsetSpeed s
        engine::Vec2 OffsetSpider;            // world units, repositioning offset from where the tentacle stands
        float Damage = 50.0f;                 // of a tentacle hit
        float AvailableZone = 30.0f;          // world units, height of the band the borders leave the Spider
        float Cooldown = 0.0f;                // s between repositioning and the next warning
        bool IsAcidEnable = true;             // the gun throws acid in this phase
        float AwaitingTimeBeforeAcid = 0.2f;  // s of aiming before each throw
        float AwaitingTimeAfterAcid = 1.0f;   // s of pause after each throw
        float AcidZone = 0.0f;                // world units, radius of a splash
        float AcidDamage = 0.0f;              // of a splash that reaches the Spider
        float ProjectileDamage = 0.0f;        // of a direct acid hit
        durnhold::ProjectileDescription* ProjectileDescription = nullptr; // the acid
        float TimerSeconds = 30.0f;           // s of countdown before this phase
        float Health = 100.0f;                // the body's health in this phase
        int PainPointsQuantity = 2;           // pain points shown, at most the body's
        WaveSetting* BossWave = nullptr;      // repeated while the phase runs; none: no waves
        bool IsLockWaveTimer = true;          // the day restarts and holds while the phase runs

        // The override when one is set, else TimerSeconds.
        float GetTimerSeconds() const;

        template <class V>
        void Describe(V& v)
        {
            v("IsTentacleEnable", IsTentacleEnable);
            v("AwaitingTimeBeforeAttack", AwaitingTimeBeforeAttack);
            v("AwaitingTimeAfterAttack", AwaitingTimeAfterAttack);
            v("AttackSpeed", AttackSpeed);
            v("MoveToOffsetSpeed", MoveToOffsetSpeed);
            v("OffsetSpider", OffsetSpider);
            v("Damage", Damage);
            v("AvailableZone", AvailableZone);
            v("Cooldown", Cooldown);
            v("IsAcidEnable", IsAcidEnable);
            v("AwaitingTimeBeforeAcid", AwaitingTimeBeforeAcid);
            v("AwaitingTimeAfterAcid", AwaitingTimeAfterAcid);
            v("AcidZone", AcidZone);
            v("AcidDamage", AcidDamage);
            v("ProjectileDamage", ProjectileDamage);
            v("ProjectileDescription", ProjectileDescription);
            v("TimerSeconds", TimerSeconds);
            v("Health", Health);
            v("PainPointsQuantity", PainPointsQuantity);
            v("BossWave", BossWave);
            v("IsLockWaveTimer", IsLockWaveTimer);
        }
    };

    // Seconds every countdown lasts when not -1 (a developer switch between -1 and 30).
    static inline int overrideTimerSeconds = -1;

    float TimeLastPhase = 30.0f;                      // s of the final countdown after the last phase
    std::vector<BossPhase> Phases;                    // in order; at least one
    engine::LayerMask SpiderLayerMask = 0;            // what the tentacle and the acid hit
    SpiderCameraDescription* FarDescription = nullptr; // the far view while a phase runs
    engine::templates::Template* AttackView = nullptr; // the tentacle (a BossAttackTentacleView)
    engine::templates::Template* HealthView = nullptr; // the body with its pain points (a BossHealthView)
    engine::templates::Template* GunView = nullptr;    // the acid gun (a BossGunView)
    engine::Vec3 BodySpawnPosition;                    // its x is the column every boss position is taken from
    engine::templates::Template* AttetionZonePrefab = nullptr; // the warning marker of a strike
    engine::templates::Template* ZoneBorder = nullptr;          // one border of the band
    engine::templates::Template* BossEyeObject = nullptr;       // the eye; its second child is the laser's far end
    engine::templates::Template* BossEyeLaser = nullptr;        // the eye's laser (a LinkView)
    AudioClipContext Shot;                     // a tentacle hit
    AudioClipContext EyeAwaking;
    AudioClipContext EyeDestroying;
    AudioClipContext EyeLaser;
    AudioClipContext BossDeath;                // the final death
    AudioClipContext BossDamage;               // a phase's end
    AudioClipContext ProjectileThrowing;       // an acid throw
    AudioClipContext ProjectileDestroyPerWall; // acid hitting the wall
    AudioClipContext BossFightMusic;
    Stat* StatBossDefeated = nullptr;          // raised at the end of every phase

    // The override when one is set, else TimeLastPhase.
    float GetTimeLastPhase() const;

    template <class V>
    void Describe(V& v)
    {
        v("TimeLastPhase", TimeLastPhase);
        v("Phases", Phases);
        v("SpiderLayerMask", SpiderLayerMask);
        v("FarDescription", FarDescription);
        v("AttackView", AttackView);
        v("HealthView", HealthView);
        v("GunView", GunView);
        v("BodySpawnPosition", BodySpawnPosition);
        v("AttetionZonePrefab", AttetionZonePrefab);
        v("ZoneBorder", ZoneBorder);
        v("BossEyeObject", BossEyeObject);
        v("BossEyeLaser", BossEyeLaser);
        v("Shot", Shot);
        v("EyeAwaking", EyeAwaking);
        v("EyeDestroying", EyeDestroying);
        v("EyeLaser", EyeLaser);
        v("BossDeath", BossDeath);
        v("BossDamage", BossDamage);
        v("ProjectileThrowing", ProjectileThrowing);
        v("ProjectileDestroyPerWall", ProjectileDestroyPerWall);
        v("BossFightMusic", BossFightMusic);
        v("StatBossDefeated", StatBossDefeated);
    }
};

} // namespace durnhold
