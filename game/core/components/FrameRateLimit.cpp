/*
 * Disabling sets DefaultRate rather than restoring an earlier target; with no current application,
 * neither change is made.
 */
#include "game/core/components/FrameRateLimit.h"

#include "engine/app/Application.h"

namespace durnhold {

void FrameRateLimit::OnEnabled()
{
    if (engine::Application* app = engine::Application::Current())
        app->SetTargetFrameRate(FrameQuantity);
}

void FrameRateLimit::OnDisabled()
{
    if (engine::Application* app = engine::Application::Current())
        app->SetTargetFrameRate(DefaultRate);
}

} // namespace durnhold
