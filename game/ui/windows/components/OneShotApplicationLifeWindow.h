#pragma once
// Shows its window only the first time ever: the first showing stores "ShowingLife" + the window's id in the
// preferences and saves them; every later one skips the window (its SkippableWindow first), opens the next
// window and closes its own 10 ms later.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/ui/windows/WindowAsset.h"

namespace durnhold {

class OneShotApplicationLifeWindow final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(OneShotApplicationLifeWindow)

    static constexpr const char* PREFS = "ShowingLife";

    const WindowAsset* NextWindow = nullptr;
    std::string SkippableWindow; // path from this object to a SkippableWindow; empty: none

    template <class V>
    void Describe(V& v)
    {
        v("NextWindow", NextWindow);
        v("SkippableWindow", SkippableWindow);
    }

protected:
    void OnEnabled() override;

private:
    engine::async::Task<void> MoveOn(std::string ownId);
};

} // namespace durnhold
