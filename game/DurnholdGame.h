#pragma once
// The game as the engine runs it: the designer data registry, the project container composed by the
// project file's installers, and the first scene of the build list.
#include <memory>

#include "engine/app/Application.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/di/Container.h"

namespace engine {
class PhysicsWorld;
class RenderSystem;
}

namespace engine::input {
class InputRuntime;
}

namespace engine::ui {
class EventSystem;
class UiSystem;
} // namespace engine::ui

namespace durnhold {

class DurnholdGame final : public engine::IGame {
public:
    DurnholdGame();
    ~DurnholdGame() override;

    void Boot(engine::Application& app) override;
    void Shutdown(engine::Application& app) override;

    engine::di::Container* ProjectContainer() const { return m_Project.get(); }
    engine::assets::AssetRegistry* Assets() const { return m_Assets.get(); }

    // The master settings asset of a run.
    static constexpr const char* SettingsContainerPath = "Settings/SettingsContainer";
    // The installers of the project container.
    static constexpr const char* ProjectContextPath = "Scenes/ProjectContext";
    // The scenes in build-index order, and the one the process starts in.
    static constexpr const char* BuildListPath = "Scenes/BuildList";
    static constexpr const char* StartSceneFallback = "Menu";

private:
    std::unique_ptr<engine::assets::AssetRegistry> m_Assets;
    std::unique_ptr<engine::PhysicsWorld> m_Physics; // outlives the scenes, which the application unloads last
    std::unique_ptr<engine::di::Container> m_Project;
    std::unique_ptr<engine::input::InputRuntime> m_Input;
    std::size_t m_TickStage = 0;
    std::unique_ptr<engine::RenderSystem> m_Renderer;
    std::size_t m_DrawStage = 0;
    std::unique_ptr<engine::ui::UiSystem> m_Ui;
    std::unique_ptr<engine::ui::EventSystem> m_UiEvents;
    std::size_t m_UiInputStage = 0;
    std::size_t m_UiLayoutStage = 0;
    std::size_t m_UiDrawStage = 0;
    std::size_t m_SceneOptionStage = 0;
    bool m_SceneOptionAsked = false;
};

} // namespace durnhold
