#pragma once
// What the audio manager reads of the porting layer's start-run activity: while a platform activity that
// starts a run is pending, the menu holds its theme. The porting layer registers its handler with
// AdvancedAudioManager::SetStartRunActivity; without one the theme plays at once.

namespace durnhold {

class IStartRunActivity {
public:
    virtual ~IStartRunActivity() = default;
    virtual bool ActivityWasCalled() const = 0;
    virtual bool ActivityFailed() const = 0;
};

} // namespace durnhold
