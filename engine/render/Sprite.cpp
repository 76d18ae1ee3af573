/*
 * Checks a sprite's fields and derives its world size, texture path and texture id from them.
 * Validate reports each bad value and puts a usable one in its place, which lets Size divide by
 * PixelsPerUnit. The id is looked up on first use and cached until Validate runs again.
 */
#include "engine/render/Sprite.h"

#include <filesystem>

#include "engine/render/TextureRegistry.h"

namespace engine {

void Sprite::Validate(assets::FieldReader& reader)
{
    m_Folder = std::filesystem::path(reader.File()).parent_path().string();
    // Drops the cached id, since the folder or texture name may have changed.
    m_TextureId = -1;
    const std::filesystem::path texture(Texture);
    bool escapes = texture.is_absolute();
    for (const auto& part : texture)
        escapes = escapes || part == "..";
    if (escapes) {
        reader.Error("Texture", "must name a file beside the sidecar, drawn as a plain rectangle");
        Texture.clear();
    }
    // Written as a negation so that NaN is rejected too.
    if (!(PixelsPerUnit > 0.0f)) {
        reader.Error("PixelsPerUnit", "must be above 0, 32 is used");
        PixelsPerUnit = 32.0f;
    }
    if (PixelSize.x < 0 || PixelSize.y < 0) {
        reader.Error("PixelSize", "must not be negative, 32 x 32 is used");
        PixelSize = {32, 32};
    }
    // Compared without adding the borders: two large ones would overflow and pass as a small sum.
    if (Border.x < 0 || Border.y < 0 || Border.x > PixelSize.x - Border.y) {
        // At a width of 32, borders of 20 and 20 fail because 20 > 12, while 16 and 16 just fit.
        reader.Error("Border", "must fit inside the picture's width, no border is used");
        Border = {0, 0};
    }
    if (VerticalBorder.x < 0 || VerticalBorder.y < 0 || VerticalBorder.x > PixelSize.y - VerticalBorder.y) {
        reader.Error("VerticalBorder", "must fit inside the picture's height, no border is used");
        VerticalBorder = {0, 0};
    }
}

Vec2 Sprite::Size() const
{
    // A 64 pixel side at 32 pixels per unit is 2 world units.
    return {static_cast<float>(PixelSize.x) / PixelsPerUnit, static_cast<float>(PixelSize.y) / PixelsPerUnit};
}

std::string Sprite::TextureFile() const
{
    if (Texture.empty())
        return {};
    return m_Folder.empty() ? Texture : (std::filesystem::path(m_Folder) / Texture).string();
}

int Sprite::TextureId() const
{
    if (m_TextureId < 0)
        m_TextureId = TextureRegistry::IdFor(TextureFile());
    return m_TextureId;
}

} // namespace engine
