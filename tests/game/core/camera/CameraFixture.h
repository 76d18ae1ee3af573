/*
 * Builds a camera scene that a test steps by hand, with fakes whose positions and health changes
 * the test sets directly. CameraScene resets the global clock and overrides the global screen size
 * before it makes the camera and the CameraEntity, and its destructor undoes both so that one
 * test's settings do not reach the next. Frame moves time forward first and ticks the entity
 * second, so the tick works with the new delta.
 */
#pragma once
// A camera in a scene, the camera service driving it, and stand-ins for the hero and the Spider.
#include <memory>
#include <optional>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "game/core/camera/CameraEntity.h"
#include "game/core/camera/ICameraTargets.h"
#include "game/core/camera/PointCameraDescription.h"

namespace cameratest {

struct FakeHero : durnhold::IPlayerCameraTarget {
    std::optional<engine::Vec2> position;
    std::optional<engine::Vec2> HeroPosition() const override { return position; }
};

struct FakeHealth : durnhold::IHealthChangeSource {
    void Change(float delta)
    {
        durnhold::HealthChangeContext context;
        context.Delta = delta;
        OnChanged.Raise(context);
    }
};

struct FakeSpider : durnhold::ISpiderCameraTarget {
    engine::Vec2 position;
    // Held by pointer so a test can destroy the shield outright, while the hull lives as long as
    // the fake itself.
    std::unique_ptr<FakeHealth> shield = std::make_unique<FakeHealth>();
    FakeHealth hull;
    bool shieldAlive = true;
    engine::Vec2 Position() const override { return position; }
    durnhold::IHealthChangeSource* Health() const override
    {
        // The hull takes over when shieldAlive is cleared or the shield pointer is empty. The
        // method is const but hands out a mutable source, hence the cast.
        return shieldAlive && shield ? static_cast<durnhold::IHealthChangeSource*>(shield.get()) : const_cast<FakeHealth*>(&hull);
    }
};

// A fixed-place description with the given priority, size and speeds.
inline std::unique_ptr<durnhold::PointCameraDescription> Point(int priority, int size = 5, engine::Vec2 at = {}, float speed = 10.0f)
{
    auto d = std::make_unique<durnhold::PointCameraDescription>();
    d->Priority = priority;
    d->Size = size;
    d->CameraLocalPosition = at;
    d->ChangeCameraDataSpeed = speed;
    d->ChangeCameraSizeSpeed = 1.0f;
    return d;
}

class CameraScene {
public:
    CameraScene()
    {
        engine::Time::Reset();
        engine::Screen::SetOverride(1920, 1080);
        camera = &scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
        camera->IsMain = true;
        camera->SetOrthographicSize(5.0f);
        entity = std::make_unique<durnhold::CameraEntity>(camera);
    }
    ~CameraScene()
    {
        // The entity was built on a raw pointer to the scene's camera, so it is released while the
        // scene still exists.
        entity.reset();
        engine::Screen::ClearOverride();
        engine::Time::Reset();
    }
    // One frame of dt seconds (unscaled), ticking the service.
    void Frame(float dt = 0.1f)
    {
        engine::Time::BeginFrame(dt);
        engine::Time::AdvanceRealTime(dt);
        entity->FrameTick();
    }

    engine::Scene scene{"Game", 3};
    engine::Camera* camera = nullptr;
    std::unique_ptr<durnhold::CameraEntity> entity;
};

} // namespace cameratest
