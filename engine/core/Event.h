#pragma once
// A multicast event: handlers run in subscription order, a handler added twice runs twice, removing a handler
// takes out its last registration, and a raise walks the handler list as it was when the raise began, so
// handlers may subscribe or unsubscribe while it runs: one added during a raise waits for the next raise, and
// one removed during a raise (or whose tied object is destroyed, or whose event is) is not called by it.
// Raising allocates nothing, nor does a removal outside a raise; adding, or removing during a raise, copies the list.
//
// Tie a handler to what it points at: a handler tied to an Object or a Ref is skipped once that object is gone
// and dropped from the list at the next change; a ScopedConnection removes its handler when it is destroyed.
// A bare Add needs its Remove in the owner's destroyed hook.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"

namespace engine {

// Identifies one registration made with a plain callable; needed to remove it again.
struct EventConnection {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // A raise still walking the list calls nothing more, and scoped connections see the event gone.
    ~Event() { Clear(); }

    // A callable without identity: keep the connection to remove it.
    EventConnection Add(Function fn)
    {
        Handler h;
        h.fn = std::move(fn);
        return {Append(std::move(h))};
    }

    // A callable tied to owner: skipped once the owner is destroyed, so it never runs on a freed object.
    EventConnection Add(const Object& owner, Function fn) { return AddTied(owner.Handle(), std::move(fn)); }

    // The same for an object known by its handle; an empty or stale handle adds nothing.
    template <class T>
    EventConnection Add(const Ref<T>& owner, Function fn)
    {
        return owner ? AddTied(owner.Handle(), std::move(fn)) : EventConnection{};
    }

    // A member function of an object: removable by the same pair.
    template <class T>
    void Add(T* target, void (T::*method)(Args...))
    {
        Handler h;
        h.target = target;
        StoreMethod(h, method);
        h.fn = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        Append(std::move(h));
    }

    void Add(void (*function)(Args...))
    {
        Handler h;
        StoreMethod(h, function);
        h.fn = function;
        Append(std::move(h));
    }

    // A registration removed when the returned connection is destroyed; keep it in the subscribing object.
    [[nodiscard]] ScopedConnection AddScoped(Function fn)
    {
        const std::uint64_t id = Add(std::move(fn)).id;
        return ScopedConnection(std::weak_ptr<detail::EventLink>(m_State), id);
    }

    void Remove(EventConnection connection)
    {
        if (m_State && connection.id != 0)
            m_State->Disconnect(connection.id);
    }

    template <class T>
    void Remove(T* target, void (T::*method)(Args...))
    {
        Handler key;
        key.target = target;
        StoreMethod(key, method);
        if (m_State)
            m_State->RemoveLast([&](const Handler& h) { return h.SameIdentity(key); });
    }

    void Remove(void (*function)(Args...))
    {
        Handler key;
        StoreMethod(key, function);
        if (m_State)
            m_State->RemoveLast([&](const Handler& h) { return h.SameIdentity(key); });
    }

    // Whether the member function of an object is registered (and not removed).
    template <class T>
    bool Contains(T* target, void (T::*method)(Args...)) const
    {
        Handler key;
        key.target = target;
        StoreMethod(key, method);
        if (m_State && m_State->handlers)
            for (const auto& h : *m_State->handlers)
                if (!h->removed && h->SameIdentity(key))
                    return true;
        return false;
    }

    void Clear()
    {
        if (!m_State || !m_State->handlers)
            return;
        const std::shared_ptr<const List> old = std::exchange(m_State->handlers, nullptr);
        for (const auto& h : *old)
            h->removed = true;
    }

    // Handlers that would run now: tied ones whose object is gone do not count.
    size_t Count() const
    {
        size_t count = 0;
        if (m_State && m_State->handlers)
            for (const auto& h : *m_State->handlers)
                count += h->Live() ? 1 : 0;
        return count;
    }
    bool Empty() const { return Count() == 0; }

    void Raise(Args... args) const
    {
        if (!m_State)
            return;
        // Keeps this list and its handlers alive even if a handler changes or destroys the event.
        const std::shared_ptr<const List> snapshot = m_State->handlers;
        if (!snapshot)
            return;
        for (const auto& h : *snapshot)
            if (h->Live())
                h->fn(args...);
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

private:
    struct Handler {
        const void* target = nullptr;
        unsigned char method[2 * sizeof(void*)] = {};
        size_t methodSize = 0;
        ObjectHandle owner;   // slot 0: tied to nothing
        std::uint64_t id = 0;
        bool removed = false; // taken out of the list; raises already walking an older copy skip it
        Function fn;

        bool Tied() const { return owner.slot != 0; }
        bool Live() const { return !removed && (!Tied() || Object::Resolve(owner)); }
        bool SameIdentity(const Handler& other) const
        {
            return methodSize != 0 && methodSize == other.methodSize && target == other.target
                && std::memcmp(method, other.method, methodSize) == 0;
        }
    };
    using List = std::vector<std::shared_ptr<Handler>>;

    // Shared so that scoped connections can hold it weakly; made on the first subscription.
    struct State final : detail::EventLink {
        std::shared_ptr<const List> handlers;
        std::uint64_t nextId = 0;

        void Disconnect(std::uint64_t id) override
        {
            RemoveLast([id](const Handler& h) { return h.id == id; });
        }

        // A copy of the list without the handlers of objects that are gone.
        std::shared_ptr<List> LiveCopy(size_t extra) const
        {
            auto next = std::make_shared<List>();
            next->reserve((handlers ? handlers->size() : 0) + extra);
            if (handlers)
                for (const auto& h : *handlers)
                    if (!h->Tied() || Object::Resolve(h->owner))
                        next->push_back(h);
            return next;
        }

        template <class Pred>
        void RemoveLast(Pred pred)
        {
            if (!handlers)
                return;
            for (size_t i = handlers->size(); i-- > 0;) {
                const std::shared_ptr<Handler>& found = (*handlers)[i];
                if (!pred(*found))
                    continue;
                found->removed = true;
                if (handlers.use_count() == 1) {
                    // No raise walks this list: take the handler out in place, without a new list. The list was
                    // made mutable by this state; it is only handed out as const to raises.
                    List& list = const_cast<List&>(*handlers);
                    // Its destruction may re-enter this event: it runs once the list is whole again.
                    const std::shared_ptr<Handler> gone = std::move(list[i]);
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    return;
                }
                auto next = LiveCopy(0);
                std::erase(*next, found);
                // The old list may hold the last reference to a handler whose destruction re-enters this event.
                const std::shared_ptr<const List> old = std::exchange(handlers, std::move(next));
                return;
            }
        }
    };

    template <class M>
    static void StoreMethod(Handler& h, M method)
    {
        static_assert(sizeof(M) <= sizeof(h.method), "member pointer too large");
        std::memcpy(h.method, &method, sizeof(M));
        h.methodSize = sizeof(M);
    }

    EventConnection AddTied(ObjectHandle owner, Function fn)
    {
        if (!Object::Resolve(owner))
            return {};
        Handler h;
        h.owner = owner;
        h.fn = std::move(fn);
        return {Append(std::move(h))};
    }

    std::uint64_t Append(Handler h)
    {
        if (!m_State)
            m_State = std::make_shared<State>();
        h.id = ++m_State->nextId;
        auto next = m_State->LiveCopy(1);
        next->push_back(std::make_shared<Handler>(std::move(h)));
        const std::shared_ptr<const List> old = std::exchange(m_State->handlers, std::move(next));
        return m_State->nextId;
    }

    std::shared_ptr<State> m_State;
};

} // namespace engine
