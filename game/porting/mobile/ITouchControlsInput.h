#pragma once
// The touch entry points of the gameplay input dispatcher, which the on-screen buttons call: each runs the
// handler its input action runs, behind the same lock and pause test. The dispatcher implements it.

namespace durnhold {

class ITouchControlsInput {
public:
    virtual ~ITouchControlsInput() = default;
    virtual void ConnectOrDisconnectFromSpider() = 0;
    virtual void DockOrUndockFromWall() = 0;
    virtual void OpenShop() = 0;
    virtual void OpenConstructionWindow() = 0;
    virtual void TriggerHeroDash() = 0;
    virtual void SwitchBetweenDiggingAndVacuuming() = 0;
    // Which tool the aim stick drives: true the drill, false the vacuum.
    virtual bool Dig() const = 0;
};

} // namespace durnhold
