/*
 * Checks the fields of a font once they are read, and turns them into a file path and, on demand,
 * a glyph cache number.
 */
#include "engine/ui/Font.h"

#include <filesystem>
#include <system_error>

#include "engine/ui/GlyphCache.h"

namespace engine::ui {

void Font::Validate(assets::FieldReader& reader)
{
    SetFolder(std::filesystem::path(reader.File()).parent_path().string());
    const std::filesystem::path file(File);
    // Absolute paths, empty names and names with a ".." part are refused; "sub/a.ttf" passes. File
    // is then cleared, which makes FilePath empty and FaceId 0.
    bool escapes = file.is_absolute() || File.empty();
    for (const auto& part : file)
        escapes = escapes || part == "..";
    if (escapes) {
        reader.Error(reader.FieldPath("File"), "must name a font file beside the sidecar, no glyphs come from this font");
        File.clear();
        return;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(FilePath(), ec))
        reader.Error(reader.FieldPath("File"), "no such font file: " + FilePath());
    if (FaceIndex < 0) {
        reader.Error(reader.FieldPath("FaceIndex"), "must not be negative, 0 is used");
        FaceIndex = 0;
    }
}

std::string Font::FilePath() const
{
    if (File.empty())
        return {};
    return m_Folder.empty() ? File : (std::filesystem::path(m_Folder) / File).string();
}

int Font::FaceId() const
{
    // A value of -1 means not resolved yet; SetFolder restores it because the path changes with
    // the folder.
    if (m_FaceId < 0)
        m_FaceId = GlyphCache::Main().FaceIdFor(FilePath(), FaceIndex);
    return m_FaceId;
}

} // namespace engine::ui
