#pragma once
// Generic walk and dictionary helpers shared across the game: walk a sequence with an action, read a
// dictionary value with a neutral fallback, and write one whether or not the key is there yet.
#include <functional>
#include <utility>

namespace durnhold {

class CollectionExtensions {
public:
    // Calls action on every element in the sequence's order. A throwing action stops the walk there and the
    // failure goes to the caller.
    template <class Sequence, class Action>
    static void ForEach(Sequence&& enumerable, Action&& action)
    {
        for (auto&& element : enumerable)
            std::invoke(action, element);
    }

    // The stored value, or a value-initialised one (null, zero, empty); the dictionary is left as it was.
    template <class Dictionary, class Key>
    static typename Dictionary::mapped_type TryGetOrDefault(const Dictionary& dict, const Key& key)
    {
        const auto it = dict.find(key);
        if (it == dict.end())
            return typename Dictionary::mapped_type{};
        return it->second;
    }

    template <class Dictionary, class Key, class Value>
    static void SetOrCreate(Dictionary& dict, Key&& key, Value&& value)
    {
        dict.insert_or_assign(std::forward<Key>(key), std::forward<Value>(value));
    }
};

} // namespace durnhold
