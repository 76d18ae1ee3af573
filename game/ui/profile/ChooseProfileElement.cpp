/*
 * Drives a row whose three buttons and label are found by path on creation and held as references.
 * SetProfile decides what the row shows and Init supplies what its clicks do; the two are
 * independent and can be repeated as slots change. Each click handler reads the stored callback at
 * the moment of the click, so replacing a callback needs no new subscription.
 */
#include "game/ui/profile/ChooseProfileElement.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntity.h"

namespace durnhold {

// The field name serves only the log message. A failed lookup gives null, which callers have to
// accept.
engine::ui::Button* ChooseProfileElement::FindButton(const std::string& path, const char* field) const
{
    engine::SceneObject* object = engine::ui::PersistentCall::Resolve(Owner(), path);
    engine::ui::Button* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
    if (!button)
        Log::e("ChooseProfileElement on \"" + Owner().Name() + "\": field '" + field + "': no button at \"" + path + "\"");
    return button;
}

void ChooseProfileElement::OnCreated()
{
    m_Create = FindButton(CreateButton, "CreateButton");
    m_Choose = FindButton(ChooseButton, "ChooseButton");
    m_Remove = FindButton(RemoveButton, "RemoveButton");
    engine::SceneObject* text = engine::ui::PersistentCall::Resolve(Owner(), ProfileText);
    m_Text = text ? text->GetComponent<engine::ui::Label>() : nullptr;
    if (!m_Text)
        Log::e("ChooseProfileElement on \"" + Owner().Name() + "\": field 'ProfileText': no label at \"" + ProfileText + "\"");
    // The handlers are connected once, before any callback is known, and test it first: a click
    // before Init does nothing.
    if (engine::ui::Button* b = Create())
        m_Clicks[0] = b->OnClick.AddScoped([this] { if (OnCreateCallback) OnCreateCallback(); });
    if (engine::ui::Button* b = Choose())
        m_Clicks[1] = b->OnClick.AddScoped([this] { if (OnChooseCallback) OnChooseCallback(); });
    if (engine::ui::Button* b = Remove()) {
        m_Clicks[2] = b->OnClick.AddScoped([this] { if (OnRemoveCallback) OnRemoveCallback(); });
        // Hidden until SetProfile brings a profile, as a fresh row has nothing to remove.
        Show(b, false);
        b->Owner().SetLocalScale({1.5f, 1.5f});
    }
}

void ChooseProfileElement::OnDestroyed()
{
    // Clicks are cut first, then the callbacks are dropped, which releases whatever they captured.
    for (engine::ScopedConnection& click : m_Clicks)
        click.Disconnect();
    OnCreateCallback = nullptr;
    OnChooseCallback = nullptr;
    OnRemoveCallback = nullptr;
}

engine::ui::Button* ChooseProfileElement::Create() const { return m_Create.Get(); }
engine::ui::Button* ChooseProfileElement::Choose() const { return m_Choose.Get(); }
engine::ui::Button* ChooseProfileElement::Remove() const { return m_Remove.Get(); }
engine::ui::Label* ChooseProfileElement::Text() const { return m_Text.Get(); }

// Switches the button's whole object, not just the component. Null is ignored, so one missing
// button does not stop the rest of SetProfile.
void ChooseProfileElement::Show(engine::ui::Button* button, bool shown)
{
    if (button)
        button->Owner().SetActive(shown);
}

// Passing null empties the row. NewGameText is translated at this moment, so a later language
// change is picked up here at the next call.
void ChooseProfileElement::SetProfile(std::shared_ptr<ProfileEntity> profile)
{
    m_Profile = std::move(profile);
    const bool filled = m_Profile != nullptr;
    if (engine::ui::Label* text = Text())
        text->SetText(filled ? m_Profile->Name : NewGameText.GetTranslation());
    Show(Create(), !filled);
    Show(Choose(), filled);
    Show(Remove(), filled);
}

// Replaces all three actions together; an empty function makes its button do nothing.
void ChooseProfileElement::Init(std::function<void()> onCreateCallback, std::function<void()> onChooseCallback,
                                std::function<void()> onRemoveCallback)
{
    OnCreateCallback = std::move(onCreateCallback);
    OnChooseCallback = std::move(onChooseCallback);
    OnRemoveCallback = std::move(onRemoveCallback);
}

} // namespace durnhold
