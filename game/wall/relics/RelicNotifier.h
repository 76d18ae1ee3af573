#pragma once
// The relic window of the game scene: a relic handed in at the machine pauses the game, plays the opening
// animation (on unscaled time) and shows the relics that arrived one after the other, each granting what it
// carries (a key, a turret, a secret talent, a relic-shop plan or an ability) and confirmed with a button.
// The pause lasts from the first arrival to the last confirm.
#include <array>
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/components/IStateMachineExitReceiver.h"
#include "game/core/data/Tag.h"
// complete: the container resolves the injected services by type
#include "game/core/time/TimeEntity.h"
#include "game/wall/relics/IRelicGrants.h"
#include "game/wall/scrap/ScrapProvider.h"
#include "game/wall/world/WorldEntity.h"

namespace engine {
class Animator;
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace engine

namespace durnhold {

class DraggingRelicDescription;
class LocalizedCanvasText;


class RelicNotifier final : public engine::Component, public engine::assets::Describable, public IStateMachineExitReceiver {
public:
    DURN_DESCRIBABLE(RelicNotifier)

    static constexpr const char* StartTriggerKey = "OnStart";
    static constexpr const char* OpenedTag = "Opened";

    std::string AnimationImagePath, RelicIconImagePath, AnimatorPath, PanelPath;
    std::string Title1Path, Title2Path, DescPath, ConfirmButtonPath;
    AudioClipContext ScrapRelictSound;
    AudioClipContext OpenRelictDescriptionSound;
    std::vector<ResourceTag*> KeyTags;

    template <class V>
    void Describe(V& v)
    {
        v("AnimationImage", AnimationImagePath);
        v("RelicIconImage", RelicIconImagePath);
        v("Animator", AnimatorPath);
        v("Panel", PanelPath);
        v("Title1", Title1Path);
        v("Title2", Title2Path);
        v("Desc", DescPath);
        v("\xD0\xA1onfirmButton", ConfirmButtonPath); // the first letter is the Cyrillic Es
        v("ScrapRelictSound", ScrapRelictSound);
        v("OpenRelictDescriptionSound", OpenRelictDescriptionSound);
        v("KeyTags", KeyTags);
    }

    void Inject(ScrapProvider* provider, IRelicGrants* grants, WorldEntity* world, TimeEntity* time)
    {
        m_Provider = provider;
        m_Grants = grants;
        m_World = world;
        m_Time = time;
    }

    void OnDragRelic(const DraggingRelicDescription* relic);
    void UnlockRelic(const DraggingRelicDescription* relic);
    void OnAnimatorExitState(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    // The relic-shop plans the profile has not found, in shop order: every locked tier's, or only the first
    // locked tier of each shop relic.
    std::vector<const DraggingRelicDescription*> GetLockedBluePrints(bool all) const;
    // The confirm button's click.
    void Confirm();

    const std::vector<const DraggingRelicDescription*>& LastList() const { return m_LastList; }
    bool IsShowing() const { return m_IsShowing; }
    int Openings() const { return m_Openings; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    // The developers' relic keys, while the cheats allow them.
    void OnUpdate() override;

private:
    bool Pressed(const std::string& keyName);
    bool PressedScancode(int scancode);
    engine::async::Task<void> OnExitAnimation();
    void Subscribe();
    engine::SceneObject* Resolve(const std::string& path);
    template <class T>
    T* Find(const std::string& path);
    void SetAnimationAlpha(float alpha);
    void SetText(const std::string& path, const std::string& term);
    void SetIcon(const engine::Sprite* icon);
    bool HasOpenedState();

    ScrapProvider* m_Provider = nullptr; // the run services outlive the scene's objects
    IRelicGrants* m_Grants = nullptr;
    WorldEntity* m_World = nullptr;
    TimeEntity* m_Time = nullptr;
    std::vector<const DraggingRelicDescription*> m_LastList;
    engine::ScopedConnection m_ScrapConnection, m_ClickConnection;
    std::unique_ptr<engine::async::TaskCompletionSource<>> m_Click;
    engine::async::Task<void> m_Showing;
    bool m_IsSubscribed = false;
    bool m_IsOpening = false;
    bool m_IsShowing = false;
    int m_Openings = 0;
    // By scancode: the state read in the frame m_KeyFrames names, and the one before it.
    std::array<bool, 512> m_KeysDown{}, m_KeysWere{};
    std::array<unsigned long long, 512> m_KeyFrames{};
};

} // namespace durnhold
