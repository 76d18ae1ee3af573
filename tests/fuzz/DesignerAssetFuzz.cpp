// A designer data file as the registry loads it, with the world's classes registered: the wall's world, tiers,
// biomes, zones, rooms, blocks, loot kinds and tile rules, whose files nest lists, inline objects of several
// types, references, enumerations and room grids. The input is the file "Input"; a reference to itself
// resolves to the asset being read, any other names a missing file.
#include <cstdint>
#include <filesystem>

#include "engine/assets/AssetRegistry.h"
#include "game/core/data/Tag.h"
#include "game/worldgen/WorldgenAssetTypes.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path file = durnhold::fuzz::WriteScratchFile("content/Input.json", data, size);
    engine::assets::AssetRegistry registry(file.parent_path());
    registry.RegisterType<durnhold::Tag>();
    registry.RegisterType<durnhold::ResourceTag>();
    durnhold::RegisterWorldgenAssetTypes(registry);
    registry.Load("Input");
    return 0;
}
