#include "game/core/utils/CollectionsExtensions.h"

#include <atomic>
#include <chrono>
#include <random>

namespace durnhold {
namespace {
std::uint64_t Mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t BaseSeed()
{
    try {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    } catch (...) {
        // No entropy device on this platform: the clock still separates one process from the next.
        return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
}
} // namespace

std::uint64_t CollectionsExtensions::FreshSeed()
{
    static const std::uint64_t entropy = BaseSeed();
    static std::atomic<std::uint64_t> counter{0};
    static std::atomic<std::uint64_t> generation{0};
    // A run started with --seed draws the same fresh seeds in the same order, so it can be reproduced.
    if (const std::uint64_t g = engine::Random::ProcessSeedGeneration(); generation.exchange(g) != g)
        counter.store(0);
    const std::uint64_t base = engine::Random::HasProcessSeed() ? engine::Random::ProcessSeed() : entropy;
    // Mixed, not just counted: the random source spreads its seed over consecutive states, so nearby raw
    // seeds would give overlapping streams.
    return Mix(base + counter.fetch_add(1, std::memory_order_relaxed) * 0xD1B54A32D192ED03ull);
}

} // namespace durnhold
