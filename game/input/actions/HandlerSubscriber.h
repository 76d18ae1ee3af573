#pragma once
// Adds or removes one object's handlers on action callbacks, so a class that holds its subscriptions for its
// whole life lists them once and runs the list with add in its constructor and without it in its destructor.
// A handler is on at most once: adding one that is on already, or removing one that is off, does nothing, so a
// press never runs a handler twice.
#include "engine/core/Event.h"

namespace durnhold {

template <class T>
struct HandlerSubscriber {
    T* target;
    bool add;

    template <class... Args>
    void operator()(engine::Event<Args...>& callback, void (T::*handler)(Args...)) const
    {
        if (add) {
            if (!callback.Contains(target, handler))
                callback.Add(target, handler);
        } else {
            callback.Remove(target, handler);
        }
    }
};

} // namespace durnhold
