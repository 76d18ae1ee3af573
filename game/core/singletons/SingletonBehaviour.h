#pragma once
// The base of every component of which the process keeps exactly one (the audio manager, the porting
// layer's root and services). Instance finds or creates it; a later duplicate destroys its own object when
// created; unless DestroyOnLoad answers true the instance survives scene switches.
// T is the concrete component: class AdvancedAudioManager : public SingletonBehaviour<AdvancedAudioManager>.
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "game/core/singletons/SingletonBehaviourBase.h"

namespace durnhold {

template <class T>
class SingletonBehaviour : public SingletonBehaviourBase {
public:
    // Never none: the live instance, else the first active T in a loaded scene, else a new object named
    // after T with " (Singleton)" carrying a new T.
    static T& Instance()
    {
        if (T* live = Live())
            return *live;
        T* found = nullptr;
        for (engine::Scene* scene : LoadedScenes())
            if ((found = scene->FindFirst<T>(/*includeInactive*/ false)))
                break;
        if (!found) {
            engine::SceneObject& object = SceneForNewInstance().CreateObject(SingletonObjectName(typeid(T)));
            found = &object.template AddComponent<T>(); // its creation handler runs at once and takes the slot
        }
        InstanceCached = found;
        if (!static_cast<SingletonBehaviour*>(found)->DestroyOnLoad())
            KeepAcrossLoads(found->Owner());
        return *found;
    }

protected:
    // Runs at the end of the creation handler of the instance that keeps the role.
    virtual void OnSingletonCreated() {}
    // True leaves the instance to die with its scene.
    virtual bool DestroyOnLoad() const { return false; }

    // Final: a duplicate must never get further than destroying itself. Subclasses use OnSingletonCreated.
    void OnCreated() final
    {
        T* self = static_cast<T*>(this);
        T* live = Live();
        if (live == self) {
            OnSingletonCreated();
            return;
        }
        if (live) {
            OwnerScene().Destroy(Owner());
            return;
        }
        InstanceCached = self;
        if (!DestroyOnLoad())
            KeepAcrossLoads(Owner());
        OnSingletonCreated();
    }

private:
    // The slot reads as empty once its instance is destroyed or on its way out.
    static T* Live()
    {
        T* cached = InstanceCached.Get();
        return cached && !cached->IsDestroyed() ? cached : nullptr;
    }

    static inline engine::Ref<T> InstanceCached;
};

} // namespace durnhold
