#pragma once
// A stand-in for the hero service as the wall sees it: a hero unit two units left of the origin whose
// position the test sets, made at once or only when the test says so.
#include <memory>
#include <span>
#include <string_view>

#include "game/units/IUnitEntity.h"
#include "game/wall/world/IPlayerEntity.h"

namespace walltest {

class StandInHero final : public durnhold::IUnitEntity {
public:
    engine::Vec2 Position() const override { return position; }
    void SetPosition(engine::Vec2 p) override { position = p; }
    // The rest of the unit model, which the wall does not use.
    engine::Vec2 MovingDirection() const override { return {}; }
    std::span<const engine::ContactPoint> Contacts() override { return {}; }
    std::span<const engine::Ref<durnhold::Waypoint>> UnitWaypoints() const override { return {}; }
    float MovingSpeedModifier() const override { return 0.0f; }
    engine::Vec2 Velocity() const override { return {}; }
    std::string_view Name() const override { return "Hero"; }
    bool IsDead() const override { return false; }
    durnhold::CollisionTriggerBase* Collision() const override { return nullptr; }
    void Move(engine::Vec2) override {}
    void RotateDirection(engine::Vec2) override {}
    void ReflectY(float) override {}
    void Stop() override {}
    void Slow(float) override {}
    void SetMovingSpeedModifier(float) override {}
    void Tick() override {}
    void Push(engine::Vec2, float, float, engine::AnimationCurve) override {}
    void SetActive(bool) override {}
    void SetState(std::string_view) override {}
    void SetState(std::string_view, bool) override {}
    void Destroy() override {}

    engine::Vec2 position{-2.0f, 0.0f};
};

class StandInPlayer final : public durnhold::IPlayerEntity {
public:
    explicit StandInPlayer(bool withHero = true)
    {
        if (withHero)
            MakeHero();
    }
    void MakeHero() { m_Hero = std::make_unique<StandInHero>(); }

    durnhold::IUnitEntity* HeroEntity() const override { return m_Hero.get(); }
    void SetWorld(durnhold::WorldEntity* w) override
    {
        world = w;
        ++setWorldCalls;
    }
    StandInHero* Hero() const { return m_Hero.get(); }

    durnhold::WorldEntity* world = nullptr;
    int setWorldCalls = 0;

private:
    std::unique_ptr<StandInHero> m_Hero;
};

} // namespace walltest
