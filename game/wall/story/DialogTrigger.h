#pragma once
// A conversation zone of a story room: the interaction input starts it at its first line, each skip input
// shows the next line in the speech bubble (at the hero for his lines, at the other speaker's point for the
// rest), and the last skip or leaving the zone ends it. Ending records the first line's key in the run's
// profile; the room's statistic is raised once per zone and run, however often the hero walks through.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/templates/Template.h"
#include "game/wall/story/InteractionTriggerView.h"
#include "game/worldgen/settings/StoryLocationDescription.h"


// complete: the container resolves the injected services by type
#include "game/wall/world/IPlayerEntity.h"
#include "game/wall/world/WorldEntity.h"
#include "game/wall/story/DialogView.h"

namespace durnhold {

class DialogView;
class IPlayerEntity;
class Stat;
class WorldEntity;

class DialogTrigger final : public InteractionTriggerView, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(DialogTrigger)

    const engine::templates::Template* ViewPrefab = nullptr; // the bubble
    std::string NpcTextPositionPath;                          // the other speaker's point, by path
    engine::Vec2 Offset;                                      // the hero's bubble from the hero, units
    const Stat* StatStreamerRoom = nullptr;                   // optional
    std::vector<StoryLocationDescription::Dialog> Dialog;

    template <class V>
    void Describe(V& v)
    {
        DescribeZone(v);
        v("ViewPrefab", ViewPrefab);
        v("NpcTextPosition", NpcTextPositionPath);
        v("Offset", Offset);
        v("StatStreamerRoom", StatStreamerRoom);
        v("Dialog", Dialog);
    }

    void Inject(PlayerInputSystemHandler* input, InjectedCreatingPrefabsFactory* factory, IPlayerEntity* player, WorldEntity* world)
    {
        InjectZone(input, factory);
        m_Player = player;
        m_World = world;
    }

    // source: what the lines come from, named in the log when they are missing (the story location).
    void Init(const std::vector<StoryLocationDescription::Dialog>& dialog, std::string source = {})
    {
        Dialog = dialog;
        m_Source = std::move(source);
    }
    void OnInteract() override;
    void OnSkip();
    void OnExitZone() override;

    bool IsInteraction() const { return m_IsInteraction; }
    int CurrentDialogIndex() const { return m_CurrentDialogIndex; }
    DialogView* View() const { return m_View.Get(); }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    engine::async::Task<void> Interact();
    void ShowLine(int index);
    void EndInteract();
    bool CheckDialog() const;

    IPlayerEntity* m_Player = nullptr; // run services outlive the scene's objects
    WorldEntity* m_World = nullptr;
    engine::Ref<DialogView> m_View;
    engine::ScopedConnection m_SkipConnection;
    bool m_IsInteraction = false;
    int m_CurrentDialogIndex = -1;
    bool m_IsStatRaised = false;
    std::string m_Source;
};

} // namespace durnhold
