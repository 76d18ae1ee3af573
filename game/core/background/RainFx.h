#pragma once
// A rain effect: when enabled it sets its animator's float parameter, and sets it once more after a random
// delay of up to a second of game time, so that neighbouring rain effects fall out of step.
#include <string>

#include "engine/core/Component.h"

namespace durnhold {

class RainFx : public engine::Component {
public:
    std::string AnimationKey;    // the animator's float parameter
    float AnimationDelay = 1.0f;

    bool IsWaiting() const { return m_Waiting; }

protected:
    void OnEnabled() override;
    void OnDisabled() override { m_Waiting = false; }
    void OnUpdate() override;

private:
    void Apply();
    bool m_Waiting = false;
    float m_Left = 0.0f; // s of game time
};

} // namespace durnhold
