#pragma once
// A spring between the body on this object and a connected body: a distance joint that keeps the two about
// Distance apart, springing at Frequency with DampingRatio. It breaks when the force it had to apply in a
// step exceeds BreakForce: checked after each physics step, it then raises OnJointBreak and removes itself.
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class b2Joint;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class SpringJoint : public Component {
public:
    ~SpringJoint() override;

    Rigidbody* ConnectedBody() const { return m_Connected.Get(); }
    // Connects (again) to another body; none leaves the joint unconnected.
    void SetConnectedBody(Rigidbody* body);

    float Distance = 0.4f;       // world units
    float Frequency = 5.0f;      // Hz
    float DampingRatio = 0.3f;
    float BreakForce = std::numeric_limits<float>::infinity(); // N
    // Applies the fields to a joint that exists already.
    void Apply();

    bool IsConnected() const { return m_Joint != nullptr; }
    // The force the joint applied in the last step, N.
    float LastForce() const { return m_LastForce; }

    // Raised once when the joint breaks, before it removes itself.
    Event<> OnJointBreak;

    // Called by the world after each step with the step's length.
    static void AfterStep(PhysicsWorld& world, float seconds);
    // The world is letting go of a Box2D joint (its body went).
    static void Forget(b2Joint& joint);
    // The world itself is going, with every joint in it.
    static void ForgetWorld(PhysicsWorld& world);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Connect();
    void Disconnect();

    Ref<Rigidbody> m_Connected;
    b2Joint* m_Joint = nullptr;
    PhysicsWorld* m_World = nullptr;
    float m_LastForce = 0.0f;
    bool m_Listed = false;
};

} // namespace engine
