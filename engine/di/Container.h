#pragma once
// The dependency-injection container: a project container for the process and one child per scene.
// Bindings are by type, by interfaces and the type itself, from an instance, a factory or a constructor
// whose parameters are resolved from the container; one instance per binding (or a fresh one per
// resolve, owned by whoever asked: the container keeps none), optionally by id, optionally copied into
// every direct child container. A service that fails in one of the lists (initialise, tick, dispose) is
// reported in one error line naming it and the container, and the others go on.
// Objects state what they need in one place: their constructor (FromNew<Deps...>) or one public
// Inject(...) method, which the container calls with each parameter resolved (see Inject below).
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/di/Lifecycle.h"

namespace engine {
class Component;
class Scene;
} // namespace engine

namespace engine::di {

class Container;

// An injected parameter asked for by binding id: Inject(Id<"Up", DashDownDescription&> up).
// Id<"Up", T&> must be bound with that id; Id<"Up", T*> reads null when nothing is.
template <std::size_t N>
struct IdText {
    char text[N]{};
    constexpr IdText(const char (&s)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            text[i] = s[i];
    }
    std::string Str() const { return std::string(text, N - 1); }
};
template <IdText Name, class T>
struct Id;
template <IdText Name, class T>
struct Id<Name, T&> {
    T& value;
    operator T&() const { return value; }
    T* operator->() const { return &value; }
};
template <IdText Name, class T>
struct Id<Name, T*> {
    T* value;
    operator T*() const { return value; }
    T* operator->() const { return value; }
};

// A class whose Inject is overloaded names the parameters of the one the container calls:
// using InjectParameters = engine::di::Parameters<engine::di::Container&>;
template <class... A>
struct Parameters {};

class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
template <class T>
struct ArgResolver;
// The type's name as the code spells it, for error lines.
std::string TypeName(std::type_index type);
// The first component in the scene's hierarchy, inactive objects and disabled components included, for
// which cast answers non-null; that answer, or null.
void* FindInHierarchy(Scene& scene, void* (*cast)(Component&));
} // namespace detail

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
        // A fresh object for every resolve. The container keeps none of them, so it is asked for as
        // std::shared_ptr<T> (ResolveShared, or an injected parameter of that type); asking for T& or T*
        // throws ResolveError, since nothing would own the object.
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
                auto made = std::make_shared<T>(detail::ArgResolver<Args>::Get(c)...);
                c.Inject(*made);
                return std::static_pointer_cast<void>(made);
            };
            return *this;
        }
        // A component already in the scene's hierarchy, inactive objects included, looked up at the first
        // resolve. It must live as long as the container; until one exists the binding answers nothing.
        Builder& FromComponentInHierarchy(Scene& scene)
        {
            m_Binding.factory = [&scene](Container&) {
                auto* found = static_cast<T*>(detail::FindInHierarchy(scene, [](Component& c) -> void* { return dynamic_cast<T*>(&c); }));
                return std::static_pointer_cast<void>(std::shared_ptr<T>(std::shared_ptr<T>{}, found));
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
            binding->factory = [](Container& c) {
                auto made = std::make_shared<T>();
                c.Inject(*made);
                return std::static_pointer_cast<void>(made);
            };
        m_Bindings.push_back(std::move(binding));
        return Builder<T>(*this, *m_Bindings.back());
    }

    // Looks in this container, then its parents. Null when nothing answers to T (with that id).
    template <class T>
    T* TryResolve(const std::string& id = {})
    {
        return static_cast<T*>(Find(typeid(T), id, false).get());
    }

    template <class T>
    T& Resolve(const std::string& id = {})
    {
        if (T* p = TryResolve<T>(id))
            return *p;
        throw NothingBound(typeid(T), id);
    }

    // As TryResolve, sharing the object: a single binding's instance, or a fresh one the caller alone owns.
    template <class T>
    std::shared_ptr<T> TryResolveShared(const std::string& id = {})
    {
        return std::static_pointer_cast<T>(Find(typeid(T), id, true));
    }

    template <class T>
    std::shared_ptr<T> ResolveShared(const std::string& id = {})
    {
        if (std::shared_ptr<T> p = TryResolveShared<T>(id))
            return p;
        throw NothingBound(typeid(T), id);
    }

    // Every object answering to T: the parents' first, then this container's, each in binding order.
    template <class T>
    std::vector<T*> ResolveAll()
    {
        std::vector<T*> out;
        CollectAll(typeid(T), [&](void* p) { out.push_back(static_cast<T*>(p)); });
        return out;
    }

    // Calls the object's public Inject(...) with every parameter resolved from this container, left to right:
    // T& must be bound (ResolveError otherwise), T* may be null, std::shared_ptr<T> shares the object (and
    // owns a fresh one) or is null, std::vector<T*> gets every T, Container& is this container,
    // Id<"id", T&> asks by id. Objects without an Inject are left as they are.
    // Objects this container creates are injected right after construction.
    template <class T>
    void Inject(T& object);

    // Creates every non-lazy and every lifecycle-bearing single binding, then runs Initialize in binding order.
    // A binding that cannot be made (a dependency that is not bound, say) is logged and left out; the
    // others are still made and initialised.
    void Initialize();
    void Tick();
    void FixedTick();
    void LateTick();
    // Runs Dispose in binding order, once; then drops the instances this container made.
    void Dispose();
    // The two halves of Dispose, for a scene: its services end while its objects are whole, then the objects
    // go (their handlers may still reach the services), then the instances are dropped.
    void RunDisposeList();
    void ReleaseInstances();
    bool IsInitialized() const { return m_Initialized; }

private:
    // An alias of the object as the contract asked for; owning a fresh one only when shared is set.
    std::shared_ptr<void> Find(std::type_index type, const std::string& id, bool shared);
    std::shared_ptr<void> FindLocal(std::type_index type, const std::string& id, bool shared);
    std::shared_ptr<void> Instantiate(Binding& binding, size_t contract, bool shared);
    void CollectAll(std::type_index type, const std::function<void(void*)>& out);
    ResolveError NothingBound(std::type_index type, const std::string& id) const;
    // Runs one entry of a list; a failure is logged naming the service and this container.
    template <class Service, class Call>
    void RunGuarded(const char* step, Service* service, Call&& call) noexcept;

    std::string m_Name;
    Container* m_Parent;
    std::vector<std::unique_ptr<Binding>> m_Bindings;
    std::vector<ITickable*> m_Tickables;
    std::vector<IFixedTickable*> m_FixedTickables;
    std::vector<ILateTickable*> m_LateTickables;
    std::vector<IDisposable*> m_Disposables;
    bool m_Initialized = false;
    bool m_Disposed = false;
    bool m_Released = false;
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
struct ArgResolver<std::shared_ptr<T>> {
    static std::shared_ptr<T> Get(Container& c) { return c.TryResolveShared<std::remove_cv_t<T>>(); }
};
template <class T>
struct ArgResolver<std::vector<T*>> {
    static std::vector<T*> Get(Container& c) { return c.ResolveAll<T>(); }
};
template <IdText Name, class T>
struct ArgResolver<Id<Name, T&>> {
    static Id<Name, T&> Get(Container& c) { return {c.Resolve<std::remove_cv_t<T>>(Name.Str())}; }
};
template <IdText Name, class T>
struct ArgResolver<Id<Name, T*>> {
    static Id<Name, T*> Get(Container& c) { return {c.TryResolve<std::remove_cv_t<T>>(Name.Str())}; }
};

template <class T>
concept HasInjectMethod = requires { &T::Inject; };
template <class T>
concept NamesInjectParameters = requires { typename T::InjectParameters; };

template <class T, class C, class R, class... Args>
void CallInject(Container& c, T& object, R (C::*method)(Args...))
{
    // Braced initialisation resolves the parameters left to right.
    std::tuple<Args...> args{ArgResolver<Args>::Get(c)...};
    std::apply([&](auto&&... a) { (object.*method)(std::forward<decltype(a)>(a)...); }, args);
}

template <class T, class... Args>
void CallNamedInject(Container& c, T& object, Parameters<Args...>)
{
    CallInject(c, object, static_cast<void (T::*)(Args...)>(&T::Inject));
}
} // namespace detail

template <class T>
void Container::Inject(T& object)
{
    if constexpr (detail::NamesInjectParameters<T>)
        detail::CallNamedInject(*this, object, typename T::InjectParameters{});
    else if constexpr (detail::HasInjectMethod<T>)
        detail::CallInject(*this, object, &T::Inject);
}

} // namespace engine::di
