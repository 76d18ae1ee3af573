#pragma once
// Shows its window only the first time after each launch: the first showing stores "Showing" + the window's
// id in the engine's preference store (without a save) and deletes it when the application quits; a later
// showing in the same launch opens the next window and closes its own 10 ms later.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/ui/windows/WindowAsset.h"

namespace durnhold {

class OneShotSessionWindow final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(OneShotSessionWindow)

    static constexpr const char* PREFS = "Showing";

    const WindowAsset* NextWindow = nullptr;

    template <class V>
    void Describe(V& v)
    {
        v("NextWindow", NextWindow);
    }

protected:
    void OnEnabled() override;

private:
    engine::async::Task<void> MoveOn(std::string ownId);
};

} // namespace durnhold
