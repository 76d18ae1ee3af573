/*
 * Makes, caches and hands out services and runs their per-frame and shutdown calls. A resolve
 * walks from this container up its parents, and the binding that matches returns its cached object
 * or runs its factory, which may resolve further services in turn. Initialize makes the eager
 * objects and fills the lists with raw pointers into them; the tick methods and the dispose list
 * then walk those pointers. The bindings own the objects, so the lists have to be emptied before
 * the instances are dropped.
 */
#include "engine/di/Container.h"

#include <exception>
#include <typeinfo>

#include "engine/async/FailureText.h"
#include "engine/log/Log.h"

namespace engine::di {

std::string detail::TypeName(std::type_index type) { return async::ReadableTypeName(type); }

// The service types are polymorphic, so typeid(*service) names the concrete class rather than the
// interface. Because nothing escapes, the loops that call this carry on with the next entry.
template <class Service, class Call>
void Container::RunGuarded(const char* step, Service* service, Call&& call) noexcept
{
    try {
        call();
    } catch (...) {
        Logger::Error(std::string(step) + " of " + detail::TypeName(typeid(*service)) + " in container \"" + m_Name + "\" failed: "
                      + async::FailureText(std::current_exception()));
    }
}

Container::Container(std::string name, Container* parent) : m_Name(std::move(name)), m_Parent(parent)
{
    if (!parent)
        return;
    // The copy happens once, here, so a binding added to the parent later does not reach this
    // child.
    for (auto& b : parent->m_Bindings) {
        if (!b->copyIntoChildren)
            continue;
        auto copy = std::make_unique<Binding>(*b);
        // A copied binding made from a factory gets its own instance; one made from an instance shares it.
        if (!copy->fromInstance)
            copy->instance.reset();
        copy->creating = false;
        // Clearing both flags makes the copy answer in this container and stops it from being
        // passed on to a grandchild.
        copy->copyIntoChildren = false;
        copy->onlyInChildren = false;
        m_Bindings.push_back(std::move(copy));
    }
}

Container::~Container() { Dispose(); }

std::shared_ptr<void> Container::Instantiate(Binding& b, size_t contract, bool shared)
{
    // The aliasing constructor shares ownership of the whole object while pointing at the
    // contract's subobject, which can sit at a different address under multiple inheritance.
    const auto alias = [&](const std::shared_ptr<void>& object) { return std::shared_ptr<void>(object, b.casts[contract](object.get())); };
    if (b.single && b.instance)
        return alias(b.instance);
    if (!b.single && !shared) {
        const std::string name = detail::TypeName(b.contracts[0]);
        throw ResolveError(name + " is made fresh for every resolve and the container keeps none: ask for std::shared_ptr<" + name
                           + "> in container " + m_Name);
    }
    if (!b.factory)
        throw ResolveError("binding of " + detail::TypeName(b.contracts[0]) + " without a source in container " + m_Name);
    // If A's factory resolves B and B's resolves A, the second entry for A finds the flag set and
    // throws instead of recursing until the stack runs out.
    if (b.creating)
        throw ResolveError("circular dependency while creating " + detail::TypeName(b.contracts[0]) + " in container " + m_Name);
    b.creating = true;
    std::shared_ptr<void> made;
    try {
        made = b.factory(*this);
    } catch (...) {
        // Without this reset, one failed attempt would make every later resolve report a circular
        // dependency.
        b.creating = false;
        throw;
    }
    b.creating = false;
    // A component lookup that found nothing stores a null pointer, which the check for a cached
    // instance treats as absent, so the next resolve searches again.
    if (b.single)
        b.instance = made;
    return alias(made);
}

std::shared_ptr<void> Container::Find(std::type_index type, const std::string& id, bool shared)
{
    // A binding that yields null does not end the search; the parent is asked next. A parent's
    // factory runs with the parent itself, so it cannot see bindings of the child that asked.
    for (Container* c = this; c; c = c->m_Parent)
        if (std::shared_ptr<void> found = c->FindLocal(type, id, shared))
            return found;
    return nullptr;
}

std::shared_ptr<void> Container::FindLocal(std::type_index type, const std::string& id, bool shared)
{
    // The first match in binding order wins, so a later duplicate is not reached. Ids must be
    // equal: a request without one skips bindings that have one.
    for (auto& b : m_Bindings) {
        if (b->id != id || b->onlyInChildren)
            continue;
        for (size_t i = 0; i < b->contracts.size(); ++i)
            if (b->contracts[i] == type)
                return Instantiate(*b, i, shared);
    }
    return nullptr;
}

ResolveError Container::NothingBound(std::type_index type, const std::string& id) const
{
    return ResolveError("nothing bound for " + detail::TypeName(type) + (id.empty() ? "" : " with id " + id) + " in container " + m_Name);
}

void Container::CollectAll(std::type_index type, const std::function<void(void*)>& out)
{
    if (m_Parent)
        m_Parent->CollectAll(type, out);
    for (auto& b : m_Bindings)
        for (size_t i = 0; i < b->contracts.size() && !b->onlyInChildren; ++i)
            if (b->contracts[i] == type)
                out(Instantiate(*b, i, false).get());
}

void Container::Initialize()
{
    if (m_Initialized)
        return;
    // Set before anything is made, so a factory or service that calls Initialize again returns at
    // once.
    m_Initialized = true;
    std::vector<IInitializable*> initializables;
    // Indexing stays valid if a factory binds more services while the vector grows, and those are
    // picked up too. The reference below holds because each Binding is a separate heap object.
    for (size_t i = 0; i < m_Bindings.size(); ++i) {
        Binding& b = *m_Bindings[i];
        const bool lifecycle = b.asInitializable || b.asTickable || b.asFixedTickable || b.asLateTickable || b.asDisposable;
        if (!b.single || b.onlyInChildren || !(b.nonLazy || lifecycle))
            continue;
        void* self = nullptr;
        try {
            self = Instantiate(b, 0, false).get();
        } catch (...) {
            // One binding that cannot be made must not keep the others, and the run they bring up, from starting.
            Logger::Error("Creating " + detail::TypeName(b.contracts[0]) + " in container \"" + m_Name + "\" failed: "
                          + async::FailureText(std::current_exception()));
            continue;
        }
        if (!self)
            continue; // a component looked up in a scene that has none yet
        if (b.asInitializable)
            initializables.push_back(static_cast<IInitializable*>(b.asInitializable(self)));
        if (b.asTickable)
            m_Tickables.push_back(static_cast<ITickable*>(b.asTickable(self)));
        if (b.asFixedTickable)
            m_FixedTickables.push_back(static_cast<IFixedTickable*>(b.asFixedTickable(self)));
        if (b.asLateTickable)
            m_LateTickables.push_back(static_cast<ILateTickable*>(b.asLateTickable(self)));
        if (b.asDisposable)
            m_Disposables.push_back(static_cast<IDisposable*>(b.asDisposable(self)));
    }
    // This second pass starts only after every object has been attempted, so an Initialize can use
    // services bound later than its own.
    for (auto* i : initializables)
        RunGuarded("Initialize", i, [i] { i->Initialize(); });
}

void Container::Tick()
{
    // The size is read again on each pass, so a service that disposes the container during its
    // tick empties the list and ends the loop.
    for (size_t i = 0; i < m_Tickables.size(); ++i) {
        ITickable* t = m_Tickables[i];
        RunGuarded("FrameTick", t, [t] { t->FrameTick(); });
    }
}

void Container::FixedTick()
{
    for (size_t i = 0; i < m_FixedTickables.size(); ++i) {
        IFixedTickable* t = m_FixedTickables[i];
        RunGuarded("FixedTick", t, [t] { t->FixedTick(); });
    }
}

void Container::LateTick()
{
    for (size_t i = 0; i < m_LateTickables.size(); ++i) {
        ILateTickable* t = m_LateTickables[i];
        RunGuarded("LateTick", t, [t] { t->LateTick(); });
    }
}

void Container::Dispose()
{
    RunDisposeList();
    ReleaseInstances();
}

void Container::RunDisposeList()
{
    if (m_Disposed)
        return;
    // Set before the loop, so a service that calls Dispose again cannot clear the list while it is
    // being walked.
    m_Disposed = true;
    for (auto* d : m_Disposables)
        RunGuarded("Dispose", d, [d] { d->Dispose(); });
    m_Tickables.clear();
    m_FixedTickables.clear();
    m_LateTickables.clear();
    m_Disposables.clear();
}

void Container::ReleaseInstances()
{
    RunDisposeList(); // never drop what the dispose list still points at
    if (m_Released)
        return;
    m_Released = true;
    // Drop in reverse binding order, so later services go before what they were built on.
    for (auto it = m_Bindings.rbegin(); it != m_Bindings.rend(); ++it)
        (*it)->instance.reset();
}

} // namespace engine::di
