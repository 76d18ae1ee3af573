#pragma once
// The game's designer data in a headless application, a run service with a chosen profile, the hero's input
// dispatcher, and zones made by hand on objects of the scene: enough to walk the hero into a story room's
// zones and talk, read and pick up there.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Template.h"
#include "game/core/contacts/Trigger.h"
#include "game/core/preferences/PreferencesDefaultStrategy.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/save/FileSettings.h"
#include "game/core/save/Saver.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/wall/world/WorldEntity.h"
#include "tests/game/core/save/PersistenceTestSupport.h"
#include "tests/game/wall/WallFixture.h"

namespace storytest {

class StoryFixture : public walltest::WallFixture {
protected:
    static constexpr int HeroLayer = 8;
    static constexpr engine::LayerMask HeroMask = 1u << HeroLayer;

    StoryFixture() : m_Folder(durnhold::testing::MakeTempFolder("story"))
    {
        m_Previous = engine::DataFolder::Path();
        engine::DataFolder::SetPath(m_Folder);
        durnhold::testing::ResetProcessState();
        durnhold::PreferencesDefaultStrategy::Init();
        service = std::make_unique<durnhold::WorldEntity>(*world, nullptr, player, factory, slots);
        profile = std::make_shared<durnhold::ProfileEntity>("Tamsin", 0);
        slots.ChooseEntity = profile;
        heroBody = &scene->CreateObject("HeroBody");
        heroBody->SetLayer(HeroLayer);
        heroCollider = &heroBody->AddComponent<engine::BoxCollider>();
        otherBody = &scene->CreateObject("Crate");
        otherBody->SetLayer(HeroLayer + 1);
        otherCollider = &otherBody->AddComponent<engine::BoxCollider>();
    }
    ~StoryFixture() override
    {
        service.reset();
        durnhold::testing::ResetProcessState();
        engine::DataFolder::SetPath(m_Previous); // this process's own folder, not the working directory
        std::error_code ec;
        std::filesystem::remove_all(m_Folder, ec);
    }

    const engine::templates::Template* Template(const std::string& path) { return assets->Load<engine::templates::Template>(path); }

    // A zone object with its contact relay; the zone component T is added, its fields set by fill, and the
    // object started with a frame.
    template <class T, class Fill>
    T& Zone(const std::string& name, Fill fill)
    {
        engine::SceneObject& o = scene->CreateObject(name);
        relay = &o.AddComponent<durnhold::Trigger>();
        engine::SceneObject& prompt = scene->CreateObject(name + "Prompt", &o);
        (void)prompt;
        T& zone = o.AddComponent<T>();
        fill(zone);
        Frames(1);
        return zone;
    }

    // Headless frames run at the application's fixed frame time.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f) + 1); }

    void Enter() { relay->InvokeEnter(*heroCollider); }
    void Exit() { relay->InvokeExit(*heroCollider); }

    durnhold::FileSettings settings;
    durnhold::ProfileEntity::Factory profiles;
    durnhold::Saver saver{&settings};
    durnhold::ProfileEntityContainer slots{profiles, saver};
    walltest::StandInPlayer player;
    std::unique_ptr<durnhold::WorldEntity> service;
    std::shared_ptr<durnhold::ProfileEntity> profile;
    durnhold::PlayerInputSystemHandler input;
    durnhold::Trigger* relay = nullptr;
    engine::SceneObject* heroBody = nullptr;
    engine::SceneObject* otherBody = nullptr;
    engine::BoxCollider* heroCollider = nullptr;
    engine::BoxCollider* otherCollider = nullptr;

private:
    std::filesystem::path m_Previous;
    std::filesystem::path m_Folder;
};

} // namespace storytest
