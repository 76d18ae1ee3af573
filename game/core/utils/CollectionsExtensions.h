#pragma once
// The game's list and sequence helpers: the centre-out walk that builds the middle of a list first and then
// works outwards pair by pair, a random pick, an in-place shuffle, a search by predicate, and the pair that
// pre-sizes a list with empty entries and later drops the ones that stayed empty.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Random.h"

namespace durnhold {

class CollectionsExtensions {
public:
    // Visits the middle element (step 0), then the pair at distance 1 (upper index first), and so on until
    // every index is visited once: 4 elements give indexes 2, 3, 1, 0 with steps 0, 1, 1, 2.
    // action(element, index, step). The count is read again before each visit, so an action that shrinks
    // the list never gets an index past its end; a throwing action stops the walk there.
    template <class List, class Action>
    static void RubicFor(List& source, Action&& action)
    {
        const int mid = Middle(Count(source));
        for (int step = 0; step <= mid; ++step) {
            const int upper = mid + step;
            if (upper < Count(source))
                std::invoke(action, source[static_cast<std::size_t>(upper)], upper, step);
            const int lower = mid - step;
            if (lower >= 0 && lower != upper && lower < Count(source))
                std::invoke(action, source[static_cast<std::size_t>(lower)], lower, step);
        }
    }

    // The same order with asynchronous work: action(element, index) returns a Task<void>. Both actions of a
    // pair are started before the pair is awaited; the next pair starts only once both have completed. A
    // failed task fails the walk with the first failure of its step (after the whole step finished) and no
    // later step starts; an action that throws ends the walk at once. The list must outlive the task.
    template <class List, class Action>
    static engine::async::Task<void> RubicForTask(List& source, Action action)
    {
        const int mid = Middle(Count(source));
        std::vector<engine::async::Task<void>> pending;
        pending.reserve(2);
        for (int step = 0; step <= mid; ++step) {
            const int upper = mid + step;
            if (upper < Count(source))
                pending.push_back(std::invoke(action, source[static_cast<std::size_t>(upper)], upper));
            const int lower = mid - step;
            if (lower >= 0 && lower != upper && lower < Count(source))
                pending.push_back(std::invoke(action, source[static_cast<std::size_t>(lower)], lower));
            co_await engine::async::WhenAll(std::exchange(pending, {}));
        }
    }

    // Position of the first element the predicate accepts (later ones are not tested), or -1.
    template <class Sequence, class Predicate>
    static int IndexOf(const Sequence& source, Predicate&& predicate)
    {
        int index = 0;
        for (auto&& element : source) {
            if (std::invoke(predicate, element))
                return index;
            ++index;
        }
        return -1;
    }

    // One element drawn uniformly, or a value-initialised one for an empty sequence. Every call seeds a new
    // source of its own, so worker threads may call it at once and rapid calls do not repeat each other.
    template <class Sequence>
    static auto Random(const Sequence& source) -> std::remove_cvref_t<decltype(*std::begin(source))>
    {
        using Element = std::remove_cvref_t<decltype(*std::begin(source))>;
        auto first = std::begin(source);
        const auto last = std::end(source);
        if (first == last)
            return Element{};
        const auto count = std::distance(first, last);
        engine::Random rnd(FreshSeed());
        const int pick = rnd.Range(0, static_cast<int>(std::min<decltype(count)>(count, INT_MAX)));
        std::advance(first, pick);
        return *first;
    }

    // Shuffles in place so that every order is equally likely (Fisher-Yates). rnd may be null: then a freshly
    // seeded source is used. A caller's own seeded source gives a reproducible order.
    template <class List>
    static void Randomize(List& source, engine::Random* rnd)
    {
        engine::Random local(rnd ? 0 : FreshSeed());
        engine::Random& random = rnd ? *rnd : local;
        for (int i = Count(source) - 1; i > 0; --i) {
            const int j = random.Range(0, i + 1);
            if (j != i) {
                using std::swap;
                swap(source[static_cast<std::size_t>(i)], source[static_cast<std::size_t>(j)]);
            }
        }
    }

    // Appends capacity empty entries, so the list can then be filled by index.
    template <class List>
    static void Init(List& source, int capacity)
    {
        for (int i = 0; i < capacity; ++i)
            source.emplace_back();
    }

    // Drops the entries that stayed empty (null), keeping the order of the rest. Lists of plain values have
    // no empty entry and are left alone.
    template <class List>
    static void Restore(List& source)
    {
        using Element = typename List::value_type;
        if constexpr (requires(const Element& e) { e == nullptr; }) {
            source.erase(std::remove_if(source.begin(), source.end(), [](const Element& e) { return e == nullptr; }),
                         source.end());
        }
    }

    // A seed for a one-off random source, different on every call and from every thread.
    static std::uint64_t FreshSeed();

private:
    template <class List>
    static int Count(const List& source)
    {
        const auto size = source.size();
        return size > static_cast<decltype(size)>(INT_MAX) ? INT_MAX : static_cast<int>(size);
    }

    // floor(n / 2): the index that goes first.
    static int Middle(int count) { return count / 2; }
};

} // namespace durnhold
