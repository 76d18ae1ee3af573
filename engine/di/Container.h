#pragma once
// The dependency-injection container: a project container for the process and one child per scene.
// Bindings are by type, by interfaces and the type itself, from an instance, a factory or a constructor
// whose parameters are resolved from the container; one instance per binding (or a fresh one per
// resolve), optionally by id, optionally copied into every direct child container.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/di/Lifecycle.h"

namespace engine::di {

class Container;

class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
template <class T>
struct ArgResolver;
}

class Container {
public:
    explicit Container(std::string name, Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    const std::string& Name() const { return m_Name; }
    Container* Parent() const { return m_Parent; }

    struct Binding {
        std::vector<std::type_index> contracts;
        std::vector<void* (*)(void*)> casts; // one per contract, from the stored object to the contract
        std::function<std::shared_ptr<void>(Container&)> factory;
        std::shared_ptr<void> instance;
        std::string id;
        bool single = true;
        bool nonLazy = false;
        bool copyIntoChildren = false;
        bool onlyInChildren = false;
        bool creating = false;
        bool fromInstance = false; // copies share the instance instead of making their own
        void* (*asInitializable)(void*) = nullptr;
        void* (*asTickable)(void*) = nullptr;
        void* (*asFixedTickable)(void*) = nullptr;
        void* (*asLateTickable)(void*) = nullptr;
        void* (*asDisposable)(void*) = nullptr;
    };

    template <class T>
    class Builder {
    public:
        Builder(Container& c, Binding& b) : m_Container(c), m_Binding(b) {}
        // Adds an interface the binding answers to.
        template <class I>
        Builder& As()
        {
            static_assert(std::is_base_of_v<I, T> || std::is_same_v<I, T>);
            m_Binding.contracts.emplace_back(typeid(I));
            m_Binding.casts.push_back([](void* p) -> void* { return static_cast<I*>(static_cast<T*>(p)); });
            return *this;
        }
        Builder& WithId(std::string id) { m_Binding.id = std::move(id); return *this; }
        Builder& AsTransient() { m_Binding.single = false; return *this; }
        Builder& NonLazy() { m_Binding.nonLazy = true; return *this; }
        Builder& CopyIntoDirectSubContainers() { m_Binding.copyIntoChildren = true; return *this; }
        // Only the direct child containers get the binding; this container does not answer to it.
        Builder& MoveIntoDirectSubContainers()
        {
            m_Binding.copyIntoChildren = true;
            m_Binding.onlyInChildren = true;
            return *this;
        }
        Builder& FromInstance(std::shared_ptr<T> instance)
        {
            m_Binding.instance = instance;
            m_Binding.fromInstance = true;
            m_Binding.factory = [instance](Container&) { return std::static_pointer_cast<void>(instance); };
            return *this;
        }
        // An object the container does not own (a loaded asset, a scene component).
        Builder& FromExisting(T* instance)
        {
            std::shared_ptr<T> alias(std::shared_ptr<T>{}, instance);
            return FromInstance(alias);
        }
        Builder& FromMethod(std::function<std::shared_ptr<T>(Container&)> make)
        {
            m_Binding.factory = [make = std::move(make)](Container& c) { return std::static_pointer_cast<void>(make(c)); };
            return *this;
        }
        // Constructs T from the listed parameter types, each resolved from the container resolving this binding.
        template <class... Args>
        Builder& FromNew()
        {
            m_Binding.factory = [](Container& c) {
                return std::static_pointer_cast<void>(std::make_shared<T>(detail::ArgResolver<Args>::Get(c)...));
            };
            return *this;
        }

    private:
        Container& m_Container;
        Binding& m_Binding;
    };

    // Binds T as itself; add interfaces with As<I>(). Default source: FromNew<>() when T is default-constructible.
    template <class T>
    Builder<T> Bind()
    {
        auto binding = std::make_unique<Binding>();
        binding->contracts.emplace_back(typeid(T));
        binding->casts.push_back([](void* p) { return p; });
        if constexpr (std::is_base_of_v<IInitializable, T>)
            binding->asInitializable = [](void* p) -> void* { return static_cast<IInitializable*>(static_cast<T*>(p)); };
        if constexpr (std::is_base_of_v<ITickable, T>)
            binding->asTickable = [](void* p) -> void* { return static_cast<ITickable*>(static_cast<T*>(p)); };
        if constexpr (std::is_base_of_v<IFixedTickable, T>)
            binding->asFixedTickable = [](void* p) -> void* { return static_cast<IFixedTickable*>(static_cast<T*>(p)); };
        if constexpr (std::is_base_of_v<ILateTickable, T>)
            binding->asLateTickable = [](void* p) -> void* { return static_cast<ILateTickable*>(static_cast<T*>(p)); };
        if constexpr (std::is_base_of_v<IDisposable, T>)
            binding->asDisposable = [](void* p) -> void* { return static_cast<IDisposable*>(static_cast<T*>(p)); };
        if constexpr (std::is_default_constructible_v<T>)
            binding->factory = [](Container&) { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        m_Bindings.push_back(std::move(binding));
        return Builder<T>(*this, *m_Bindings.back());
    }

    // Looks in this container, then its parents. Null when nothing answers to T (with that id).
    template <class T>
    T* TryResolve(const std::string& id = {})
    {
        for (Container* c = this; c; c = c->m_Parent)
            if (void* p = c->FindLocal(typeid(T), id, *this))
                return static_cast<T*>(p);
        return nullptr;
    }

    template <class T>
    T& Resolve(const std::string& id = {})
    {
        if (T* p = TryResolve<T>(id))
            return *p;
        throw ResolveError("nothing bound for " + std::string(typeid(T).name()) + (id.empty() ? "" : " with id " + id)
                           + " in container " + m_Name);
    }

    // Every object answering to T: the parents' first, then this container's, each in binding order.
    template <class T>
    std::vector<T*> ResolveAll()
    {
        std::vector<T*> out;
        CollectAll(typeid(T), [&](void* p) { out.push_back(static_cast<T*>(p)); });
        return out;
    }

    // Creates every non-lazy and every lifecycle-bearing single binding, then runs Initialize in binding order.
    void Initialize();
    void Tick();
    void FixedTick();
    void LateTick();
    // Runs Dispose in binding order, once; then drops the instances this container made.
    void Dispose();
    bool IsInitialized() const { return m_Initialized; }

private:
    void* FindLocal(std::type_index type, const std::string& id, Container& requester);
    void* Instantiate(Binding& binding, size_t contract);
    void CollectAll(std::type_index type, const std::function<void(void*)>& out);

    std::string m_Name;
    Container* m_Parent;
    std::vector<std::unique_ptr<Binding>> m_Bindings;
    std::vector<std::shared_ptr<void>> m_Transients; // keeps fresh copies alive with the container
    std::vector<ITickable*> m_Tickables;
    std::vector<IFixedTickable*> m_FixedTickables;
    std::vector<ILateTickable*> m_LateTickables;
    std::vector<IDisposable*> m_Disposables;
    bool m_Initialized = false;
    bool m_Disposed = false;
};

namespace detail {
template <class T>
struct ArgResolver<T&> {
    static T& Get(Container& c)
    {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, Container>)
            return c;
        else
            return c.Resolve<std::remove_cv_t<T>>();
    }
};
template <class T>
struct ArgResolver<T*> {
    static T* Get(Container& c) { return c.TryResolve<std::remove_cv_t<T>>(); }
};
template <class T>
struct ArgResolver<std::vector<T*>> {
    static std::vector<T*> Get(Container& c) { return c.ResolveAll<T>(); }
};
} // namespace detail

} // namespace engine::di
