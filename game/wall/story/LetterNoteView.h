#pragma once
// The plain letter of a story room: the note's text in a label, closed by the interaction or skip input.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/wall/story/ILetterView.h"

// complete: the container resolves the injected services by type
#include "game/input/interfaces/IInteractInput.h"

namespace durnhold {

class IInteractInput;

class LetterNoteView final : public engine::Component, public engine::assets::Describable, public ILetterView {
public:
    DURN_DESCRIBABLE(LetterNoteView)

    std::string TextPath; // the note's label (a LocalizedCanvasText), by path; empty: the object's own

    template <class V>
    void Describe(V& v)
    {
        v("Text", TextPath);
    }

    void Inject(IInteractInput* input) { m_Input = input; }
    void Init(const std::string& noteLocalizationKey) override;
    const std::string& NoteKey() const { return m_NoteKey; }
    void Close();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    IInteractInput* m_Input = nullptr;
    std::string m_NoteKey;
    engine::ScopedConnection m_Skip, m_Quit;
};

} // namespace durnhold
