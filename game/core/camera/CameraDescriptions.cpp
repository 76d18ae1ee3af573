// The three kinds of camera description share this file: each CameraPosition is one line.
#include "game/core/camera/ICameraTargets.h"
#include "game/core/camera/PlayerCameraDescription.h"
#include "game/core/camera/PointCameraDescription.h"
#include "game/core/camera/SpiderCameraDescription.h"

namespace durnhold {

engine::Vec2 PlayerCameraDescription::CameraPosition() const
{
    const std::optional<engine::Vec2> hero = View ? View->HeroPosition() : std::nullopt;
    return hero.value_or(engine::Vec2{}) + Offset;
}

engine::Vec2 SpiderCameraDescription::CameraPosition() const
{
    return (Spider ? Spider->Position() : engine::Vec2{}) + Offset;
}

engine::Vec2 PointCameraDescription::CameraPosition() const
{
    const engine::SceneObject* hub = CurrentHub.Get();
    return (hub ? hub->Position() : engine::Vec2{}) + CameraLocalPosition;
}

} // namespace durnhold
