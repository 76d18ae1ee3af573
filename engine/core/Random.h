#pragma once
// The one seedable random source of the game (xoshiro128** seeded through splitmix64). Integer ranges are
// half-open [min, max), float ranges closed [min, max]; a fresh source can be derived from another one.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed)
    {
        std::uint64_t x = seed;
        for (auto& s : m_State) {
            x += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = x;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            s = static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
        }
        if ((m_State[0] | m_State[1] | m_State[2] | m_State[3]) == 0)
            m_State[0] = 1;
    }

    std::uint32_t NextUInt()
    {
        const std::uint32_t result = Rotl(m_State[1] * 5, 7) * 9;
        const std::uint32_t t = m_State[1] << 9;
        m_State[2] ^= m_State[0];
        m_State[3] ^= m_State[1];
        m_State[1] ^= m_State[2];
        m_State[0] ^= m_State[3];
        m_State[2] ^= t;
        m_State[3] = Rotl(m_State[3], 11);
        return result;
    }

    // [0, 1)
    double NextDouble() { return (NextUInt() >> 8) * (1.0 / 16777216.0); }

    // [min, max); returns min when the range is empty.
    int Range(int min, int max)
    {
        if (max <= min)
            return min;
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(min + static_cast<std::int64_t>((static_cast<std::uint64_t>(NextUInt()) * span) >> 32));
    }

    // [min, max) as the generators draw it: an empty range (max == min) gives min, a reversed one throws
    // std::out_of_range, so bad designer ranges fail the generation step that drew them.
    int RangeChecked(int min, int max)
    {
        if (max < min)
            throw std::out_of_range("Random range [" + std::to_string(min) + ", " + std::to_string(max) + ") is reversed");
        return Range(min, max);
    }

    // [min, max]
    float Range(float min, float max) { return min + static_cast<float>(NextUInt() * (1.0 / 4294967295.0)) * (max - min); }

    // [0, max)
    int Next(int max) { return Range(0, max); }

    // A new independent source whose seed is drawn from this one.
    Random Derive() { return Random((static_cast<std::uint64_t>(NextUInt()) << 32) | NextUInt()); }

    // The process-wide source seeded by --seed.
    static Random& Global()
    {
        static Random global(0x6475726E686F6C64ull);
        return global;
    }

    // --seed: seeds the global source and every source the game seeds afresh, so a run can be reproduced.
    static void SetProcessSeed(std::uint64_t seed)
    {
        s_ProcessSeed = seed;
        s_HasProcessSeed = true;
        ++s_ProcessSeedGeneration;
        Global().Seed(seed);
    }
    static bool HasProcessSeed() { return s_HasProcessSeed; }
    static std::uint64_t ProcessSeed() { return s_ProcessSeed; }
    // Changes whenever the process seed is set, so seeded counters can start over.
    static std::uint64_t ProcessSeedGeneration() { return s_ProcessSeedGeneration; }

private:
    static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    std::uint32_t m_State[4] = {};
    static inline std::uint64_t s_ProcessSeed = 0;
    static inline bool s_HasProcessSeed = false;
    static inline std::uint64_t s_ProcessSeedGeneration = 0;
};

} // namespace engine
