#pragma once
// The hero's gun, shared by the drill and the vacuum: every physics step it aims at the cursor (with a
// mouse) or eases toward the last stick direction, turning its sprites and mirroring them when aiming left.
// It shows the drill rays and their flashes and the suction effect, reports loot entering its suction zone
// and its touching the machine's unloading point, carries at most one latched item, and holds the tool state
// that keeps drilling and sucking apart: a tool that starts makes the other stop through OnResetState.
#include <stop_token>
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/Sprite.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
// complete: the container resolves the injected services by type
#include "game/hero/PlayerEntity.h"
#include "game/input/cursor/CursorEntity.h"

namespace engine {
class Animator;
class SceneObject;
class SpriteRenderer;
} // namespace engine

namespace durnhold {

class CollisionTriggerBase;
class HooverItem;
class IUnitEntity;

// The gun's back and front pictures of one vacuum level.
struct SpriteFrontBack {
    const engine::Sprite* Back = nullptr;
    const engine::Sprite* Front = nullptr;

    template <class V>
    void Describe(V& v)
    {
        v("Back", Back);
        v("Front", Front);
    }
};

class DrillGun final : public engine::Component, public engine::assets::Describable, public ICollisionTriggerEnter {
public:
    DURN_DESCRIBABLE(DrillGun)

    enum class DrillGunState { Free = 0, Drilling = 1, Sucking = 2 };

    static constexpr const char* SuckTriggerKey = "IsSuck";
    static constexpr const char* DrillTriggerKey = "Drill";
    static constexpr const char* DestroyTriggerKey = "Destroy";
    static constexpr float GamepadAimLerpCoef = 10.0f;
    static constexpr float StickDeadZone = 0.1f;

    // Children by path, from the gun's object; empty: none.
    std::string SuckTriggerPath;          // the suction zone's contact relay
    std::string ScrapTriggerPath;         // the gun's contact zone, for the unloading point
    std::string DrillGunViewBackPath;
    std::string DrillGunViewFrontPath;
    std::vector<std::string> DrillRayPaths;   // one sprite per ray, drawn along its local x
    std::vector<std::string> DrillFlashPaths; // the impact flash of the ray with the same index
    std::vector<SpriteFrontBack> DrillGunLevels;
    std::string SuckFxPath;
    std::string GunBarrelPointPath;
    engine::LayerMask ResourceMask = 0;         // suckable loot
    engine::LayerMask ResourceComputerMask = 0; // the machine's unloading point
    AudioClipContext SuckingClipContext;

    template <class V>
    void Describe(V& v)
    {
        v("SuckTrigger", SuckTriggerPath);
        v("ScrapTrigger", ScrapTriggerPath);
        v("DrillGunViewBack", DrillGunViewBackPath);
        v("DrillGunViewFront", DrillGunViewFrontPath);
        v("DrillRays", DrillRayPaths);
        v("DrillFlashes", DrillFlashPaths);
        v("DrillGunLevels", DrillGunLevels);
        v("SuckFx", SuckFxPath);
        v("GunBarrelPoint", GunBarrelPointPath);
        v("ResourceMask", ResourceMask);
        v("ResourceComputerMask", ResourceComputerMask);
        v("SuckingClipContext", SuckingClipContext);
    }

    void Inject(CursorEntity* cursor, PlayerEntity* player)
    {
        m_Cursor = cursor;
        m_Player = player;
    }

    DrillGunState State() const { return m_State; }
    void SetState(DrillGunState state) { m_State = state; }
    float Angle() const { return m_Angle; }
    engine::Vec2 GunDirection() const { return m_GunDirection; }
    void SetGunDirection(engine::Vec2 direction) { m_GunDirection = direction; }
    bool IsMirrored() const;
    bool CanSucking() const;
    engine::Vec2 GunBarrelPosition() const;
    // The latched item; none once it is gone.
    durnhold::HooverItem* HooverItem() const;
    void SetHooverItem(durnhold::HooverItem* item);

    // Raises OnResetState with the current state: the running tool stops.
    void ResetState();
    void StopDrilling();
    // Ray index: shown with the length; its flash at the point, shown only when point.x is above -200.
    void ShowRays(int index, float length, engine::Vec2 point);
    void HideRays();
    void Animate(int rayCount);
    void DestroyBlock();
    void UpdateRayAngle(int index, float angle);
    void StartSucking();
    void StopSucking();
    void SetGunLevel(int level);
    // Unlatches a carried item; false when there was none.
    bool TryDropHooverItem();

    // One aim step: what the gun does every physics step.
    void Aim(float stepTime);
    // Turns the gun toward the angle (degrees): upright, mirrored beyond +-90.
    void TurnTo(float angle);
    // The signed angle in degrees from (1, 0) to the direction; 0 for a direction too short to tell.
    static float SignedAngle(engine::Vec2 direction);

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override;

    engine::Event<engine::SceneObject&> OnItemSuck;
    engine::Event<> OnStartUnloading;
    engine::Event<engine::Vec2> OnGunBarrelPositionChanged;
    engine::Event<DrillGunState> OnResetState;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFixedUpdate() override;
    void OnDestroyed() override;

private:
    engine::SceneObject* Find(const std::string& path) const;
    float ParentSign() const;
    engine::SpriteRenderer* Renderer(const std::string& path) const;
    engine::SpriteRenderer* Ray(int index) const;
    engine::SceneObject* Flash(int index) const;
    engine::Animator* Animator() const;
    void SetSuckZone(bool active);

    CursorEntity* m_Cursor = nullptr;   // the scene's run services outlive its objects
    PlayerEntity* m_Player = nullptr;
    engine::Ref<IUnitEntity> m_Hero;
    DrillGunState m_State = DrillGunState::Free;
    std::stop_source m_SuckingClipToken;
    float m_Angle = 0.0f;
    float m_TurnedSign = 1.0f; // the parents' mirroring the gun was last turned under
    engine::Vec2 m_GunDirection{1.0f, 0.0f};
    engine::Ref<durnhold::HooverItem> m_HooverItem;
    engine::Vec2 m_AimDirection{1.0f, 0.0f};
    engine::Vec2 m_CursorPosition;
    engine::Ref<CollisionTriggerBase> m_SuckTrigger, m_ScrapTrigger;
    std::vector<engine::Ref<engine::SpriteRenderer>> m_Rays;
    std::vector<engine::Ref<engine::SceneObject>> m_Flashes;
};

} // namespace durnhold
