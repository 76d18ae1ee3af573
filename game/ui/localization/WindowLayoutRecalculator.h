#pragma once
// Keeps a freshly made window's content invisible until its vertical layout has settled: every frame it
// rebuilds the layout and shows the content (alpha 1) once the control object inside has moved, or after
// 10 frames at the latest, so a layout that never moves the control object cannot hide a window for good.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"

namespace durnhold {

class WindowLayoutRecalculator final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(WindowLayoutRecalculator)

    static constexpr int MaxFrames = 10;

    // Paths from this object.
    std::string CanvasGroup;   // the group whose alpha hides the content
    std::string LayoutGroup;   // the object with the vertical layout group
    std::string ControlObject; // an object inside the layout whose movement shows the layout was applied

    bool IsSettled() const { return m_Settled; }

    template <class V>
    void Describe(V& v)
    {
        v("CanvasGroup", CanvasGroup);
        v("LayoutGroup", LayoutGroup);
        v("ControlObject", ControlObject);
    }

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void Recalculate();
    engine::async::Routine Settle();

    bool m_Settled = false;
    engine::async::RoutineHandle m_Routine;
};

} // namespace durnhold
