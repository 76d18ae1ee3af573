#pragma once
// The ears of the scene: positional sounds are attenuated and panned by their place relative to it.
// One listener hears at a time; a second enabled one waits until the first goes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::audio {

class AudioListener final : public Component {
public:
    // The listener that hears, or null.
    static AudioListener* Main();

    // World units in front of the scene plane (negative z looks onto it), so a sound right under the
    // listener is not infinitely loud.
    float PositionZ() const { return m_PositionZ; }
    void SetPositionZ(float z) { m_PositionZ = z; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float m_PositionZ = 0.0f;
    static inline std::vector<Ref<AudioListener>> s_Enabled;
};

} // namespace engine::audio
