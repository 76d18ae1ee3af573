#pragma once
// Fades and switches a whole branch of user interface: its alpha multiplies every graphic below it, and
// clearing interactable or blocks-raycasts turns them off for every control and raycast target below it,
// unless a group further down ignores the groups above it.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

// What the groups above an object (and on it) leave it.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class CanvasGroup : public Component, public assets::Describable {
public:
    DURN_DESCRIBABLE(CanvasGroup)

    float Alpha = 1.0f;          // 0..1
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;

    void SetAlpha(float alpha) { Alpha = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }

    // The state below the enabled groups on this object, given the state of its parent.
    static GroupState Apply(GroupState parent, const SceneObject& object);
    // The state of an object from every group on it and above it.
    static GroupState StateOf(const SceneObject& object);

    template <class V>
    void Describe(V& v)
    {
        v("Alpha", Alpha);
        v("Interactable", Interactable);
        v("BlocksRaycasts", BlocksRaycasts);
        v("IgnoreParentGroups", IgnoreParentGroups);
    }
};

} // namespace engine::ui
