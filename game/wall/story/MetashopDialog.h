#pragma once
// The hub's one-time conversations: when its scene starts, each prediction whose condition holds and which the
// profile has not read plays line by line in the bubble, advanced by the skip input, and is marked read after
// its last line. They play one after the other, in their order.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
// complete: the container resolves the injected services by type
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/input/interfaces/IInteractInput.h"
#include "game/wall/story/DialogPredictionBase.h"

namespace durnhold {

class DialogView;

class MetashopDialog final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(MetashopDialog)

    std::vector<std::unique_ptr<DialogPredictionBase>> Predictions; // in play order
    std::string DialogViewPath;                                      // the bubble, by path
    std::string PlayerDialogPointPath, NpcDialogPointPath;

    template <class V>
    void Describe(V& v)
    {
        v("Predictions", Predictions);
        v("DialogView", DialogViewPath);
        v("PlayerDialogPoint", PlayerDialogPointPath);
        v("NpcDialogPoint", NpcDialogPointPath);
    }

    void Inject(InjectedCreatingPrefabsFactory* factory, IInteractInput* input)
    {
        m_Factory = factory;
        m_Input = input;
    }

    void OnSkip();
    void SetDialog(const StoryLocationDescription::Dialog& line);
    engine::async::Task<void> PredictionAsync(IDialogPrediction& prediction);

    bool IsInteracted() const { return m_IsInteracted; }
    int CurrentDialogIndex() const { return m_CurrentDialogIndex; }
    DialogView* View();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    engine::async::Task<void> Play();
    void Subscribe();

    InjectedCreatingPrefabsFactory* m_Factory = nullptr;
    IInteractInput* m_Input = nullptr; // the process's dispatcher outlives every scene
    engine::ScopedConnection m_SkipConnection;
    engine::Ref<DialogView> m_View;
    const std::vector<StoryLocationDescription::Dialog>* m_CurrentDialogs = nullptr;
    engine::async::Task<void> m_Playing;
    bool m_IsSubscribed = false;
    bool m_IsInteracted = false;
    int m_CurrentDialogIndex = -1;
};

} // namespace durnhold
