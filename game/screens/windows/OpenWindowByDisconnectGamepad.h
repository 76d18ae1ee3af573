#pragma once
// Opens a window when a gamepad disconnects, while its own window has the focus and the Spider lives (the
// pause menu when the pad's battery dies). Keyboards, mice and touch screens going away change nothing.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/ui/windows/WindowAsset.h"
#include "engine/core/ScopedConnection.h"
#include "game/ui/windows/components/AbstractWindowInternalBehaviour.h"

namespace engine::input {
class InputDevice;
enum class InputDeviceChange;
} // namespace engine::input

namespace durnhold {

class SpiderEntity;


class OpenWindowByDisconnectGamepad final : public AbstractWindowInternalBehaviour, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(OpenWindowByDisconnectGamepad)

    const WindowAsset* WindowAsset_ = nullptr;
    bool IsNeedCloseWindow = false;

    void Inject(SpiderEntity* spider) { Spider = spider; }
    void OnDeviceChange(engine::input::InputDevice& device, engine::input::InputDeviceChange change);
    virtual void OpenWindow();

    template <class V>
    void Describe(V& v)
    {
        DescribeWindowControl(v);
        v("WindowAsset", WindowAsset_);
        v("IsNeedCloseWindow", IsNeedCloseWindow);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override { m_DeviceChange.Disconnect(); }

private:
    SpiderEntity* Spider = nullptr;
    engine::ScopedConnection m_DeviceChange;
};

} // namespace durnhold
