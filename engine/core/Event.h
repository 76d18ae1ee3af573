#pragma once
// A multicast event: handlers run in subscription order, a handler added twice runs twice, removing a handler
// takes out its last registration, and a raise walks the handler list as it was when the raise began, so
// handlers may subscribe or unsubscribe while it runs. Raising allocates nothing; only changes copy the list.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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

    // A callable without identity: keep the connection to remove it.
    EventConnection Add(Function fn)
    {
        Handler h;
        h.id = ++m_NextId;
        h.fn = std::move(fn);
        Append(std::move(h));
        return {m_NextId};
    }

    // A member function of an object: removable by the same pair.
    template <class T>
    void Add(T* target, void (T::*method)(Args...))
    {
        Handler h;
        h.id = ++m_NextId;
        h.target = target;
        StoreMethod(h, method);
        h.fn = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        Append(std::move(h));
    }

    void Add(void (*function)(Args...))
    {
        Handler h;
        h.id = ++m_NextId;
        StoreMethod(h, function);
        h.fn = function;
        Append(std::move(h));
    }

    void Remove(EventConnection connection)
    {
        RemoveLast([&](const Handler& h) { return h.id == connection.id; });
    }

    template <class T>
    void Remove(T* target, void (T::*method)(Args...))
    {
        Handler key;
        key.target = target;
        StoreMethod(key, method);
        RemoveLast([&](const Handler& h) { return h.SameIdentity(key); });
    }

    void Remove(void (*function)(Args...))
    {
        Handler key;
        StoreMethod(key, function);
        RemoveLast([&](const Handler& h) { return h.SameIdentity(key); });
    }

    void Clear() { m_Handlers.reset(); }
    size_t Count() const { return m_Handlers ? m_Handlers->size() : 0; }
    bool Empty() const { return Count() == 0; }

    void Raise(Args... args) const
    {
        auto snapshot = m_Handlers; // keeps this list alive even if a handler changes the event
        if (!snapshot)
            return;
        for (const Handler& h : *snapshot)
            h.fn(args...);
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

private:
    struct Handler {
        std::uint64_t id = 0;
        const void* target = nullptr;
        unsigned char method[2 * sizeof(void*)] = {};
        size_t methodSize = 0;
        Function fn;

        bool SameIdentity(const Handler& other) const
        {
            return methodSize != 0 && methodSize == other.methodSize && target == other.target
                && std::memcmp(method, other.method, methodSize) == 0;
        }
    };

    template <class M>
    static void StoreMethod(Handler& h, M method)
    {
        static_assert(sizeof(M) <= sizeof(h.method), "member pointer too large");
        std::memcpy(h.method, &method, sizeof(M));
        h.methodSize = sizeof(M);
    }

    void Append(Handler h)
    {
        auto next = m_Handlers ? std::make_shared<std::vector<Handler>>(*m_Handlers) : std::make_shared<std::vector<Handler>>();
        next->push_back(std::move(h));
        m_Handlers = std::move(next);
    }

    template <class Pred>
    void RemoveLast(Pred pred)
    {
        if (!m_Handlers)
            return;
        for (size_t i = m_Handlers->size(); i-- > 0;) {
            if (pred((*m_Handlers)[i])) {
                auto next = std::make_shared<std::vector<Handler>>(*m_Handlers);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                m_Handlers = std::move(next);
                return;
            }
        }
    }

    std::shared_ptr<const std::vector<Handler>> m_Handlers;
    std::uint64_t m_NextId = 0;
};

} // namespace engine
