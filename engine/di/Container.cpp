#include "engine/di/Container.h"

namespace engine::di {

Container::Container(std::string name, Container* parent) : m_Name(std::move(name)), m_Parent(parent)
{
    if (!parent)
        return;
    for (auto& b : parent->m_Bindings) {
        if (!b->copyIntoChildren)
            continue;
        auto copy = std::make_unique<Binding>(*b);
        // A copied binding made from a factory gets its own instance; one made from an instance shares it.
        if (!copy->fromInstance)
            copy->instance.reset();
        copy->creating = false;
        copy->copyIntoChildren = false;
        copy->onlyInChildren = false;
        m_Bindings.push_back(std::move(copy));
    }
}

Container::~Container() { Dispose(); }

void* Container::Instantiate(Binding& b, size_t contract)
{
    if (b.single && b.instance)
        return b.casts[contract](b.instance.get());
    if (!b.factory)
        throw ResolveError("binding without a source in container " + m_Name);
    if (b.creating)
        throw ResolveError("circular dependency while creating " + std::string(b.contracts[0].name()) + " in container " + m_Name);
    b.creating = true;
    std::shared_ptr<void> made;
    try {
        made = b.factory(*this);
    } catch (...) {
        b.creating = false;
        throw;
    }
    b.creating = false;
    if (b.single)
        b.instance = made;
    else
        m_Transients.push_back(made);
    return b.casts[contract](made.get());
}

void* Container::FindLocal(std::type_index type, const std::string& id, Container& requester)
{
    (void)requester;
    for (auto& b : m_Bindings) {
        if (b->id != id || b->onlyInChildren)
            continue;
        for (size_t i = 0; i < b->contracts.size(); ++i)
            if (b->contracts[i] == type)
                return Instantiate(*b, i);
    }
    return nullptr;
}

void Container::CollectAll(std::type_index type, const std::function<void(void*)>& out)
{
    if (m_Parent)
        m_Parent->CollectAll(type, out);
    for (auto& b : m_Bindings)
        for (size_t i = 0; i < b->contracts.size() && !b->onlyInChildren; ++i)
            if (b->contracts[i] == type)
                out(Instantiate(*b, i));
}

void Container::Initialize()
{
    if (m_Initialized)
        return;
    m_Initialized = true;
    std::vector<IInitializable*> initializables;
    for (size_t i = 0; i < m_Bindings.size(); ++i) {
        Binding& b = *m_Bindings[i];
        const bool lifecycle = b.asInitializable || b.asTickable || b.asFixedTickable || b.asLateTickable || b.asDisposable;
        if (!b.single || b.onlyInChildren || !(b.nonLazy || lifecycle))
            continue;
        void* self = Instantiate(b, 0);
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
    for (auto* i : initializables)
        i->Initialize();
}

void Container::Tick()
{
    for (size_t i = 0; i < m_Tickables.size(); ++i)
        m_Tickables[i]->FrameTick();
}

void Container::FixedTick()
{
    for (size_t i = 0; i < m_FixedTickables.size(); ++i)
        m_FixedTickables[i]->FixedTick();
}

void Container::LateTick()
{
    for (size_t i = 0; i < m_LateTickables.size(); ++i)
        m_LateTickables[i]->LateTick();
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
    m_Disposed = true;
    for (auto* d : m_Disposables)
        d->Dispose();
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
    m_Transients.clear();
}

} // namespace engine::di
