#pragma once
// A font file as designers name it: a JSON sidecar in content/ naming the TrueType or collection file beside
// it and the face to use in a collection. Glyphs are made from it at the sizes labels ask for.
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldReader.h"

namespace engine::ui {

class Font : public assets::Asset {
public:
    DURN_DESCRIBABLE(Font)

    std::string File;  // relative to the sidecar's folder
    int FaceIndex = 0; // the face of a font collection; 0 for a single font

    std::string FilePath() const;
    // The glyph cache's number for this face, resolved on first use.
    int FaceId() const;
    void SetFolder(std::string folder) { m_Folder = std::move(folder); m_FaceId = -1; }

    template <class V>
    void Describe(V& v)
    {
        v("File", File);
        v("FaceIndex", FaceIndex);
        if constexpr (std::is_same_v<V, assets::FieldReader>)
            Validate(v);
    }

private:
    void Validate(assets::FieldReader& reader);

    std::string m_Folder;
    mutable int m_FaceId = -1;
};

} // namespace engine::ui
