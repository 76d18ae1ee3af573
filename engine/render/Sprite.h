#pragma once
// A picture as designers describe it: a JSON sidecar in content/ naming the PNG beside it, the picture's size
// in pixels, pixels per world unit, the pivot and the borders kept unstretched when drawn sliced.
// Sizes come from the sidecar, never from the pixels, so bounds are known in runs that draw nothing.
// A sprite without a picture is drawn as a rectangle of its placeholder colour.
#include <string>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Math.h"

namespace engine {

class Sprite : public assets::Asset {
public:
    DURN_DESCRIBABLE(Sprite)

    std::string Texture;              // PNG file name, relative to the sidecar's folder; empty: a plain rectangle
    Vec2Int PixelSize{32, 32};        // px, width and height of the picture
    float PixelsPerUnit = 32.0f;      // px per world unit; must be above 0
    Vec2 Pivot{0.5f, 0.5f};           // the picture's origin, as a fraction of its size from the bottom-left
    Vec2Int Border{0, 0};             // px kept unstretched at the left and right when drawn sliced
    Vec2Int VerticalBorder{0, 0};     // px kept unstretched at the bottom and top when a UI image is sliced
    Color PlaceholderColor{1.0f, 0.0f, 1.0f, 1.0f}; // drawn when there is no picture

    template <class V>
    void Describe(V& v)
    {
        v("Texture", Texture);
        v("PixelSize", PixelSize);
        v("PixelsPerUnit", PixelsPerUnit);
        v("Pivot", Pivot);
        v("Border", Border);
        v("VerticalBorder", VerticalBorder);
        v("PlaceholderColor", PlaceholderColor);
        if constexpr (std::is_same_v<V, assets::FieldReader>)
            Validate(v);
    }

    // World units.
    Vec2 Size() const;
    float UnitsPerPixel() const { return 1.0f / PixelsPerUnit; }
    // The picture's id for the back ends (0 when the sprite has no picture). Resolved on first use.
    int TextureId() const;
    // The full path of the picture file, or empty.
    std::string TextureFile() const;
    // Where relative picture paths start; set from the sidecar's folder when loaded.
    void SetFolder(std::string folder) { m_Folder = std::move(folder); m_TextureId = -1; }

private:
    void Validate(assets::FieldReader& reader);

    std::string m_Folder;
    mutable int m_TextureId = -1;
};

} // namespace engine
