#pragma once
// The key-hint panel: for the Spider's current status, one row per tip of that status's tip asset, each with
// the icons of its keys and its localized text. The tips and icon set follow the input mode (Touch keeps what
// was chosen before it); the rows are made anew when the panel starts and on each status, binding or language
// change.
#include "engine/templates/Template.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/interfaces/ISpiderStatusSource.h"
#include "game/input/prompts/InputIconSpriteData.h"
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/core/SceneObject.h"
#include "engine/async/Routine.h"
#include "engine/async/Scheduler.h"
#include "game/input/mode/InputMode.h"
#include "game/input/tips/SpiderStatusNames.h"
#include "game/input/tips/TipStateDescription.h"

namespace engine::templates {
class Template;
}

namespace durnhold {

class ISpiderStatusSource;
class InjectedCreatingPrefabsFactory;
class InputIconSpriteData;
class InputsStateButtonUI;
class PlayerInputSystemHandler;

struct StateInput {
    SpiderStatus Status = SpiderStatus::Waiting;
    TipStateDescription* Description = nullptr;

    template <class V>
    void Describe(V& v)
    {
        v("Status", Status);
        v("Description", Description);
    }
};

class InputsStateUI final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(InputsStateUI)

    std::vector<StateInput> Inputs;        // keyboard and mouse, each status at most once
    std::vector<StateInput> InputsGamepad; // pads
    InputIconSpriteData* InputIconKeyboardAndMouse = nullptr;
    InputIconSpriteData* InputIconPlaystation = nullptr;
    InputIconSpriteData* InputIconXbox = nullptr;
    std::string Content = "Rows"; // the rows' layout container, a path from the panel's object
    const engine::templates::Template* PrefabInputs = nullptr;

    // The Spider's status (none: the hero's walk outside it), the dispatcher whose bindings are shown, and the
    // factory the rows are made through.
    void Inject(ISpiderStatusSource* spider, PlayerInputSystemHandler* playerInput, InjectedCreatingPrefabsFactory* prefabsFactory);

    void OnInputModeChanged(InputMode mode);
    void UpdateData();
    void OnChangeSpiderStatus(SpiderStatus status);
    void OnLanguageChanged(const std::string& language);

    const std::map<SpiderStatus, TipStateDescription*>& Descriptions() const { return *m_Descriptions; }
    const InputIconSpriteData* CurrentSpriteData() const { return m_CurrentSpriteData; }
    // The rows on show, in order.
    std::vector<InputsStateButtonUI*> Rows() const;

    template <class V>
    void Describe(V& v)
    {
        v("Inputs", Inputs);
        v("InputsGamepad", InputsGamepad);
        v("InputIconKeyboardAndMouse", InputIconKeyboardAndMouse);
        v("InputIconPlaystation", InputIconPlaystation);
        v("InputIconXbox", InputIconXbox);
        v("Content", Content);
        v("PrefabInputs", PrefabInputs);
    }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void RebuildRows();
    SpiderStatus CurrentStatus() const;
    engine::SceneObject* ContentObject() const;
    engine::async::Routine ForceRebuildLayoutWithDelay();

    ISpiderStatusSource* m_Spider = nullptr;
    PlayerInputSystemHandler* m_PlayerInput = nullptr;
    InjectedCreatingPrefabsFactory* m_PrefabsFactory = nullptr;
    const std::vector<StateInput>* m_CurrentInputs = nullptr;
    const InputIconSpriteData* m_CurrentSpriteData = nullptr;
    // Each list's tips by status, built once when the panel starts: a switch of the input mode in the middle
    // of play only points at the other one.
    std::map<SpiderStatus, TipStateDescription*> m_KeyboardDescriptions;
    std::map<SpiderStatus, TipStateDescription*> m_GamepadDescriptions;
    const std::map<SpiderStatus, TipStateDescription*>* m_Descriptions = &m_KeyboardDescriptions;
    SpiderStatus m_Status = SpiderStatus::Waiting;
    std::vector<engine::Ref<engine::SceneObject>> m_Rows;
    engine::ScopedConnection m_StatusChanged;
    engine::ScopedConnection m_ModeChanged;
    engine::ScopedConnection m_ButtonChanged;
    engine::ScopedConnection m_LanguageChanged;
    engine::async::RoutineHandle m_Rebuild;
};

} // namespace durnhold
