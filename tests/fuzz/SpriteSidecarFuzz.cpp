// A sprite's JSON sidecar as the registry loads it. Whatever the file says, the sprite that comes out has a
// size the drawing code can divide by and borders inside its picture, and names no picture outside its folder.
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "engine/assets/AssetRegistry.h"
#include "engine/render/Sprite.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using durnhold::fuzz::Require;
    const std::filesystem::path file = durnhold::fuzz::WriteScratchFile("content/Input.json", data, size);
    engine::assets::AssetRegistry registry(file.parent_path());
    registry.RegisterType<engine::Sprite>();
    const engine::Sprite* sprite = registry.Load<engine::Sprite>("Input");
    if (!sprite)
        return 0;
    Require(sprite->PixelsPerUnit > 0.0f, "pixels per unit above 0");
    Require(sprite->PixelSize.x >= 0 && sprite->PixelSize.y >= 0, "a picture size of at least 0");
    Require(sprite->Border.x >= 0 && sprite->Border.y >= 0 && sprite->Border.x <= sprite->PixelSize.x - sprite->Border.y,
            "borders inside the picture's width");
    const std::filesystem::path texture(sprite->Texture);
    Require(!texture.is_absolute(), "a picture beside the sidecar");
    for (const auto& part : texture)
        Require(part != "..", "a picture beside the sidecar");
    return 0;
}
