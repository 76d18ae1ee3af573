#pragma once
// The cell codes of every world grid and the small draws the generators share.
#include <cstdint>
#include <span>
#include <string_view>

namespace engine {
class Random;
}

namespace durnhold {

class MetadataExtentions {
public:
    static constexpr std::uint8_t EmptyBlockId = 0;       // outside every room of the branch
    static constexpr std::uint8_t UnbreakableBlockId = 1; // room walls and every enter or exit not chosen
    static constexpr std::uint8_t EnterBlockId = 2;       // an enter candidate (room designer data only)
    static constexpr std::uint8_t ExitBlockId = 3;        // an exit candidate (room designer data only)
    static constexpr std::uint8_t FirstBlockId = 4;       // the zone's first block type; also opened passages
    static constexpr std::uint8_t SecondBlockId = 5;
    static constexpr std::uint8_t ThirdBlockId = 6;
    static constexpr std::uint8_t CustomBlockId = 7;      // a location's relic or scheme cell; never generated
    static constexpr std::uint8_t ContainsBlockId = 9;    // a free cell inside a room; also a broken block

    // Weighted pick: value = (sum of weights) x a uniform draw in [0, 1), all in single precision; the result
    // is the first index whose running sum reaches value, or 0 when none does (all weights 0 give 0).
    static int Weight(engine::Random& random, float& value, std::span<const float> weights);
    // A uniform draw in [0, 1) is at most the chance.
    static bool Roll(engine::Random& random, float chance);
    // Empty or only white space: such a grid name means no room.
    static bool IsBlank(std::string_view text);
};

} // namespace durnhold
