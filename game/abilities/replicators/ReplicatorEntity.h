#pragma once
// One replicator kind at run time: its talents, the replicators of this kind built so far (in build order),
// the price of the next build and the limit. The kind starts locked; when its description is unlocked it
// registers with the talent injector, so talents reach it from then on.
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/hero/talents/ResouceData.h"
#include "game/hero/talents/TalentContainer.h"

namespace engine {
class SceneObject;
}

namespace durnhold {

class InjectedCreatingPrefabsFactory;
class ReplicatorDescription;
class TalentInjector;

class ReplicatorEntity : public TalentContainer {
public:
    ~ReplicatorEntity() override = default;

    virtual float ReduceCostModifier() const = 0;
    virtual int ReplicatorLimit() const = 0;
    virtual void Tick() = 0;
    virtual void OnBuildCompleted(engine::SceneObject& built) = 0;

    // None until the kind is injected with its description.
    ReplicatorDescription* Description() const { return m_Description; }
    // The price of the next build: entry min(count, entries - 1); empty without entries.
    std::span<const ResouceData> NextCost() const;
    bool IsUnlocked() const;
    int ReplicatorCount() const { return static_cast<int>(m_Replicators.size()); }
    bool CanBuildOneMore() const { return ReplicatorCount() < ReplicatorLimit(); }
    // What a build of count spends of each cost entry: the whole part of count x the cost modifier.
    int SpentAmount(int count) const;
    // Makes one replicator of this kind at the point and completes its build; none (logged) without a
    // template or when the copy cannot be made.
    engine::SceneObject* Build(engine::Vec2 position, InjectedCreatingPrefabsFactory& factory);
    const std::vector<engine::Ref<engine::SceneObject>>& Replicators() const { return m_Replicators; }
    // The end of the run: a later unlock of the description no longer reaches this kind.
    void StopListening() { m_UnlockConnection = {}; }

protected:
    // Stores the description and listens for its unlock.
    void SetReplicatorDescription(ReplicatorDescription* description, TalentInjector* injector);
    // Finds the first description of type T among the hero's ability descriptions; logs when there is none.
    template <class T, class List>
    static T* Find(const List& descriptions, const char* kind)
    {
        for (auto* description : descriptions)
            if (auto* typed = dynamic_cast<T*>(description))
                return typed;
        ReportMissing(kind);
        return nullptr;
    }

private:
    static void ReportMissing(const char* kind);
    void OnOwnUnlock();

    ReplicatorDescription* m_Description = nullptr;
    TalentInjector* m_Injector = nullptr;
    std::vector<engine::Ref<engine::SceneObject>> m_Replicators;
    engine::ScopedConnection m_UnlockConnection;
};

} // namespace durnhold
