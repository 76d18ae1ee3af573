#pragma once
// The menu's profile screen: three rows, one per profile slot, kept in step with the slots while the window
// is enabled. Creating a profile chooses it and opens the difficulty window; choosing one opens the next
// window; removing one asks first on the confirmation panel, which takes the gamepad from the rows until it
// is answered. One confirmation at a time: a remove click while the panel is up is ignored.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/templates/Template.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/ui/gamepad/GamepadSelectableGroup.h"
#include "game/ui/profile/ChooseProfileElement.h"
#include "game/ui/windows/WindowAsset.h"

namespace engine::ui {
class Button;
}

namespace durnhold {


class ChooseProfileWindow final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ChooseProfileWindow)

    // How long after the panel shows the gamepad focus goes to No, in seconds of real time.
    static constexpr double FocusNoDelay = 0.02;

    void Inject(ProfileEntityContainer* profiles, InjectedCreatingPrefabsFactory* factory)
    {
        ProfilesContainer = profiles;
        Factory = factory;
    }

    const engine::templates::Template* ElementPrefab = nullptr; // the row
    std::string Parent;                                         // path from the window to the rows' parent
    const WindowAsset* RoomWindow = nullptr;                    // opened after choosing
    const WindowAsset* DifficultyWindow = nullptr;              // opened after creating
    std::string DeletePanel;                                    // paths from the window
    std::string YesButton;
    std::string NoButton;

    template <class V>
    void Describe(V& v)
    {
        v("ElementPrefab", ElementPrefab);
        v("Parent", Parent);
        v("RoomWindow", RoomWindow);
        v("DifficultyWindow", DifficultyWindow);
        v("DeletePanel", DeletePanel);
        v("YesButton", YesButton);
        v("NoButton", NoButton);
    }

    // The rows in slot order; a row that is gone reads as none.
    ChooseProfileElement* Row(int slot) const;
    bool IsConfirming() const { return m_PendingRemove >= 0; }
    GamepadSelectableGroup* MainGroup() const { return mainSlectableGroup.Get(); }
    GamepadSelectableGroup* DeleteGroup() const { return m_DeleteGroup.Get(); }

    void OnProfilesUpdate(const ProfileEntityContainer::ProfileSlots& profiles);
    void Create(int slot);
    void Choose(int slot);
    void Remove(int slot);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    engine::ui::Button* FindButton(const std::string& path, const char* field) const;
    void Answer(bool yes);
    void EndConfirmation();
    static void OpenWindow(const WindowAsset* window, const char* field);
    engine::async::Task<void> FocusNo(int confirmation);

    ProfileEntityContainer* ProfilesContainer = nullptr;
    InjectedCreatingPrefabsFactory* Factory = nullptr;
    std::vector<engine::Ref<ChooseProfileElement>> Buttons;
    ProfileEntityContainer::ProfileSlots m_Shown; // as passed to the last refresh
    engine::Ref<GamepadSelectableGroup> mainSlectableGroup;
    engine::Ref<GamepadSelectableGroup> m_DeleteGroup;
    engine::Ref<engine::SceneObject> m_DeletePanel;
    engine::Ref<engine::ui::Button> m_Yes;
    engine::Ref<engine::ui::Button> m_No;
    engine::ScopedConnection m_Answers[2];
    engine::ScopedConnection m_Updates;
    int m_PendingRemove = -1; // the slot being confirmed, or -1
    int m_Confirmation = 0;   // counts confirmations, so a late focus step knows its own
};

} // namespace durnhold
