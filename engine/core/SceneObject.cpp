/*
 * Keeps a tree of objects and works out world positions, rotations and the effective active state
 * by walking the parent links at each read, so a change to a parent shows in its descendants
 * without any update pass. Only local values are stored; the world setters convert into the
 * parent's space first. SetActive and SetParent both hand a flip of the effective state to
 * PropagateActivation, which runs the component hooks down the subtree.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/async/Scheduler.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
Vec2 Rotate(Vec2 v, float degrees)
{
    // Most objects are not rotated; their world positions are read every frame (UI navigation, layout).
    if (degrees == 0.0f)
        return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
} // namespace

SceneObject::SceneObject(Scene& scene, std::string name) : m_Scene(&scene), m_Name(std::move(name)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const
{
    for (const SceneObject* o = this; o; o = o->m_Parent)
        if (!o->m_Active)
            return false;
    return true;
}

void SceneObject::SetActive(bool active)
{
    if (m_Active == active)
        return;
    // Under an inactive ancestor the effective state stays off whatever this flag says, so the
    // flag is just stored and the hooks wait for that ancestor.
    const bool parentActive = !m_Parent || m_Parent->ActiveInHierarchy();
    m_Active = active;
    if (parentActive)
        PropagateActivation(active);
}

void SceneObject::PropagateActivation(bool nowActive)
{
    // Before the disabled hooks, so a throwing hook cannot leave a routine of this object running.
    if (!nowActive)
        async::Scheduler::StopForDeactivated(*this);
    // By index with the size reread on each pass: a hook that adds a component may reallocate the
    // list, which would leave an iterator dangling.
    for (size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i].get();
        if (nowActive)
            c->RunEnabled();
        else
            c->RunDisabled();
    }
    for (size_t i = 0; i < m_Children.size(); ++i)
        if (m_Children[i]->m_Active) // an inactive child keeps its subtree inactive either way
            m_Children[i]->PropagateActivation(nowActive);
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    Component* c = component.get();
    c->m_Owner = this;
    m_Components.push_back(std::move(component));
    ++m_ComponentsVersion;
    // Owner and list entry are set before any hook runs, so the component can already reach its
    // object.
    m_Scene->Register(*c);
    if (ActiveInHierarchy())
        c->RunEnabled();
}

Vec2 SceneObject::Position() const
{
    return m_Parent ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

Rect SceneObject::TransformRect(Vec2 min, Vec2 max) const
{
    // All four corners count, as a turn can make any of them the extreme: (0, 0)..(1, 1) turned by
    // 45 degrees gives x about -0.71, y 0, width and height about 1.41.
    const Vec2 c[4] = {TransformPoint(min), TransformPoint({max.x, min.y}), TransformPoint(max), TransformPoint({min.x, max.y})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void SceneObject::SetPosition(Vec2 world)
{
    m_LocalPosition = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
}

float SceneObject::Rotation() const
{
    return m_Parent ? m_Parent->Rotation() + m_LocalRotation : m_LocalRotation;
}

void SceneObject::SetRotation(float worldDegrees)
{
    m_LocalRotation = m_Parent ? worldDegrees - m_Parent->Rotation() : worldDegrees;
}

Vec2 SceneObject::TransformPoint(Vec2 local) const
{
    // Scale, turn, then offset: (1, 0) with scale 2, rotation 90 and position (5, 0) becomes (2,
    // 0), (0, 2), (5, 2).
    Vec2 p = Rotate({local.x * m_LocalScale.x, local.y * m_LocalScale.y}, m_LocalRotation) + m_LocalPosition;
    return m_Parent ? m_Parent->TransformPoint(p) : p;
}

Vec2 SceneObject::InverseTransformPoint(Vec2 world) const
{
    // Undoes TransformPoint in reverse order, outermost ancestor first. An axis scaled to 0 has no
    // inverse and gives 0 instead of a division by zero.
    Vec2 p = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
    p = Rotate(p - m_LocalPosition, -m_LocalRotation);
    return {m_LocalScale.x != 0.0f ? p.x / m_LocalScale.x : 0.0f, m_LocalScale.y != 0.0f ? p.y / m_LocalScale.y : 0.0f};
}

void SceneObject::DetachFromParent()
{
    if (m_Parent) {
        auto& siblings = m_Parent->m_Children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        m_Parent = nullptr;
    } else {
        m_Scene->RemoveRoot(*this);
    }
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld)
{
    if (parent == m_Parent)
        return;
    for (SceneObject* p = parent; p; p = p->m_Parent)
        if (p == this)
            return; // would make a cycle
    // Read before the detach, since all three depend on the old parent chain.
    const bool wasActive = ActiveInHierarchy();
    const Vec2 world = Position();
    const float worldRotation = Rotation();
    DetachFromParent();
    if (parent && &parent->OwnerScene() != m_Scene) {
        // Children live in their parent's scene: the subtree moves over first, so it goes with that scene.
        m_Scene->m_Roots.push_back(this);
        m_Scene->MoveRootTo(*this, parent->OwnerScene());
        m_Scene->RemoveRoot(*this);
    }
    m_Parent = parent;
    if (parent)
        parent->m_Children.push_back(this);
    else
        m_Scene->m_Roots.push_back(this);
    // Needs the new m_Parent in place, as the setters convert through it. The local scale is not
    // adjusted.
    if (keepWorld) {
        SetPosition(world);
        SetRotation(worldRotation);
    }
    const bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive)
        PropagateActivation(nowActive);
}

void SceneObject::SetSiblingIndex(int index)
{
    auto& list = m_Parent ? m_Parent->m_Children : m_Scene->m_Roots;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end())
        return;
    list.erase(it);
    // Clamped to the size after the removal: in a list of 4, index 3 or more lands at the end.
    const int at = index < 0 ? 0 : (index > static_cast<int>(list.size()) ? static_cast<int>(list.size()) : index);
    list.insert(list.begin() + at, this);
}

int SceneObject::SiblingIndex() const
{
    const auto& list = m_Parent ? m_Parent->m_Children : m_Scene->Roots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

SceneObject* SceneObject::FindChild(std::string_view path) const
{
    const SceneObject* current = this;
    // One name per pass; among equal names the first sibling wins. An empty path gives this
    // object, a missing name ends the loop with null.
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto* child : current->m_Children)
            if (child->m_Name == head && !child->m_DestroyRequested) {
                next = child;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

} // namespace engine
