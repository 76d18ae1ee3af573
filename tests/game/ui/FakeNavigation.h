/*
 * Lets a test play the part of the navigation input. Each interface accessor hands back a
 * reference to one public event member, so a handler subscribed through INavigationInput is
 * reached when the test raises that member directly. The events without a context are raised as
 * they are; the stick has a helper that builds the context its handlers read.
 */
#pragma once
// A navigation input driven by hand: each event raised by the test as the input service would raise it.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/InputCallbackContext.h"
#include "game/input/interfaces/INavigationInput.h"

namespace durnhold::testing {

struct FakeNavigation final : INavigationInput {
    // The accessors return references to these members, so such a reference is valid only while
    // this object lives.
    engine::Event<const engine::input::InputCallbackContext&> select, selectAlternative;
    engine::Event<engine::Vec2> dpad;
    engine::Event<> tabNext, tabPrev, confirm, alternativeConfirm, second, third, cancel, start;
    engine::Event<const engine::input::InputCallbackContext&>& OnSelect() override { return select; }
    engine::Event<const engine::input::InputCallbackContext&>& OnSelectAlternative() override { return selectAlternative; }
    engine::Event<engine::Vec2>& OnSelectDPad() override { return dpad; }
    engine::Event<>& OnTabNext() override { return tabNext; }
    engine::Event<>& OnTabPrev() override { return tabPrev; }
    engine::Event<>& OnConfirm() override { return confirm; }
    engine::Event<>& OnAlternativeConfirm() override { return alternativeConfirm; }
    engine::Event<>& OnConfirm2ndAction() override { return second; }
    engine::Event<>& OnConfirm3ndAction() override { return third; }
    engine::Event<>& OnCancel() override { return cancel; }
    engine::Event<>& OnStart() override { return start; }

    // A stick push as the input service delivers it.
    void Stick(engine::Vec2 value, engine::input::InputActionPhase phase = engine::input::InputActionPhase::Started)
    {
        // isVector is set along with the value, so a released stick, (0, 0) with Canceled, still
        // arrives as a vector.
        engine::input::InputCallbackContext c;
        c.phase = phase;
        c.value.value = value;
        c.value.isVector = true;
        select.Raise(c);
    }
};

} // namespace durnhold::testing
