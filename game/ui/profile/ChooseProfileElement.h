#pragma once
// One row of the profile screen: a profile slot. An empty slot shows the "new game" text and offers creating
// a profile; a filled one shows the profile's name and offers choosing it or removing it. The window sets the
// row's actions; a click runs the matching one.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/ui/localization/LocalizedString.h"

namespace engine::ui {
class Button;
class Label;
} // namespace engine::ui

namespace durnhold {

class ProfileEntity;

class ChooseProfileElement final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ChooseProfileElement)

    // Paths from the row's object.
    std::string CreateButton;
    std::string ChooseButton;
    std::string RemoveButton;
    std::string ProfileText;
    LocalizedString NewGameText; // the label of an empty slot

    template <class V>
    void Describe(V& v)
    {
        v("CreateButton", CreateButton);
        v("ChooseButton", ChooseButton);
        v("RemoveButton", RemoveButton);
        v("ProfileText", ProfileText);
        v("NewGameText", NewGameText);
    }

    void SetProfile(std::shared_ptr<ProfileEntity> profile);
    void Init(std::function<void()> onCreateCallback, std::function<void()> onChooseCallback, std::function<void()> onRemoveCallback);

    const std::shared_ptr<ProfileEntity>& Profile() const { return m_Profile; }
    engine::ui::Button* Create() const;
    engine::ui::Button* Choose() const;
    engine::ui::Button* Remove() const;
    engine::ui::Label* Text() const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    engine::ui::Button* FindButton(const std::string& path, const char* field) const;
    static void Show(engine::ui::Button* button, bool shown);

    std::function<void()> OnCreateCallback;
    std::function<void()> OnChooseCallback;
    std::function<void()> OnRemoveCallback;
    std::shared_ptr<ProfileEntity> m_Profile;
    engine::Ref<engine::ui::Button> m_Create;
    engine::Ref<engine::ui::Button> m_Choose;
    engine::Ref<engine::ui::Button> m_Remove;
    engine::Ref<engine::ui::Label> m_Text;
    engine::ScopedConnection m_Clicks[3];
};

} // namespace durnhold
