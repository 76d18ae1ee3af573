/*
 * Ties a Box2D distance joint to the lifetime of a component and breaks it under load. Connect
 * makes the joint and Disconnect destroys it; enabling, disabling, destruction and a change of
 * body go through these two. A shared list of springs lets AfterStep measure forces and
 * ForgetWorld clear pointers, while Forget reaches its spring through the joint's user data.
 * m_Joint and m_World are set and cleared together.
 */
#include "engine/physics/SpringJoint.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
std::vector<SpringJoint*>& Joints()
{
    static std::vector<SpringJoint*> joints;
    return joints;
}
} // namespace

SpringJoint::~SpringJoint()
{
    Disconnect();
    if (m_Listed)
        std::erase(Joints(), this);
}

void SpringJoint::SetConnectedBody(Rigidbody* body)
{
    // Connect returns early while a joint exists, so the old one has to go first.
    Disconnect();
    m_Connected = body;
    if (IsActiveAndEnabled())
        Connect();
}

void SpringJoint::OnEnabled()
{
    // Disabling leaves the spring listed, so enabling it again must not add it twice.
    if (!m_Listed) {
        Joints().push_back(this);
        m_Listed = true;
    }
    Connect();
}

void SpringJoint::OnDisabled() { Disconnect(); }

void SpringJoint::OnDestroyed()
{
    Disconnect();
    if (m_Listed) {
        std::erase(Joints(), this);
        m_Listed = false;
    }
}

void SpringJoint::Connect()
{
    if (m_Joint)
        return;
    Rigidbody* own = Owner().GetComponent<Rigidbody>();
    Rigidbody* other = m_Connected.Get();
    PhysicsWorld* world = PhysicsWorld::Current();
    // Box2D needs two different bodies. If something is absent, the spring stays unconnected until
    // it is enabled again or given a body.
    if (!own || !other || !world || !own->Native() || !other->Native() || own == other)
        return;
    b2DistanceJointDef def;
    def.Initialize(own->Native(), other->Native(), own->Native()->GetWorldCenter(), other->Native()->GetWorldCenter());
    def.collideConnected = true;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_Joint = world->Native().CreateJoint(&def);
    m_World = world;
    Apply();
}

void SpringJoint::Apply()
{
    auto* joint = static_cast<b2DistanceJoint*>(m_Joint);
    if (!joint)
        return;
    float stiffness = 0.0f, damping = 0.0f;
    b2LinearStiffness(stiffness, damping, std::max(Frequency, 0.0f), std::max(DampingRatio, 0.0f), joint->GetBodyA(), joint->GetBodyB());
    // Initialize sets both limits to the current length, which makes the joint rigid; opening the
    // range lets it spring. The minimum drops first because Box2D keeps the maximum at or above
    // it. Distance 0.4 gives a maximum of 2.6.
    joint->SetMinLength(0.0f);
    joint->SetMaxLength(std::max(Distance, 0.0f) * 4.0f + 1.0f);
    joint->SetLength(std::max(Distance, 0.0f));
    joint->SetStiffness(stiffness);
    joint->SetDamping(damping);
}

void SpringJoint::Disconnect()
{
    if (m_Joint && m_World) {
        b2Joint* joint = std::exchange(m_Joint, nullptr);
        joint->GetUserData().pointer = 0;
        m_World->Native().DestroyJoint(joint);
    }
    m_Joint = nullptr;
    m_World = nullptr;
}

void SpringJoint::ForgetWorld(PhysicsWorld& world)
{
    for (SpringJoint* spring : Joints())
        if (spring->m_World == &world) {
            // Box2D frees the joints along with their world, so the pointers are dropped without a
            // DestroyJoint call.
            spring->m_Joint = nullptr;
            spring->m_World = nullptr;
        }
}

void SpringJoint::Forget(b2Joint& joint)
{
    if (auto* spring = reinterpret_cast<SpringJoint*>(joint.GetUserData().pointer)) {
        spring->m_Joint = nullptr;
        spring->m_World = nullptr;
    }
}

void SpringJoint::AfterStep(PhysicsWorld& world, float seconds)
{
    if (!(seconds > 0.0f))
        return;
    // A break handler may add or remove joints: work on a copy of the list, checking each is still listed.
    static std::vector<Ref<SpringJoint>> snapshot; // kept, so a step allocates nothing once warm
    snapshot.clear();
    for (SpringJoint* joint : Joints())
        if (joint->m_World == &world && joint->m_Joint)
            snapshot.emplace_back(joint);
    for (const Ref<SpringJoint>& ref : snapshot) {
        SpringJoint* spring = ref.Get();
        if (!spring || !spring->m_Joint)
            continue;
        // Box2D keeps impulses, and the inverse step turns them into force: 0.2 N s over 0.02 s is
        // 10 N.
        spring->m_LastForce = spring->m_Joint->GetReactionForce(1.0f / seconds).Length();
        if (!(spring->m_LastForce > spring->BreakForce))
            continue;
        spring->Disconnect();
        try {
            spring->OnJointBreak.Raise();
        } catch (const std::exception& e) {
            Logger::Error(spring->Describe() + " OnJointBreak failed: " + e.what());
        }
        if (Ref<SpringJoint>(spring) && !spring->IsDestroyed())
            spring->OwnerScene().Destroy(*spring);
    }
}

} // namespace engine
