/*
 * Puts the generator's state on screen and into sound: switching fires one of two animator
 * triggers, and ruin spawns an effect and plays a sound where the object stands.
 */
#include "game/abilities/gadgets/SeismicGenerator.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/templates/Instantiate.h"
#include "game/core/audio/AdvancedAudioManager.h"

namespace durnhold {

void SeismicGenerator::Init(engine::SceneObject& spawnPoint, const SeismicGeneratorDescription& description)
{
    m_Description = &description;
    InitGadget(spawnPoint);
}

void SeismicGenerator::SetActive(bool state)
{
    if (engine::Animator* animator = Owner().GetComponent<engine::Animator>())
        animator->SetTrigger(state ? OnActivate : OnDeactivate);
}

void SeismicGenerator::ShowRuinFx()
{
    const engine::Vec2 at = Position();
    // The effect is optional; the ruin sound is requested with or without it.
    if (FxRuin)
        engine::templates::Instantiate(*FxRuin, Owner().OwnerScene(), at, 0.0f, nullptr);
    AdvancedAudioManager::Play(FxRuinSound, AudioContext(at, true));
}

} // namespace durnhold
