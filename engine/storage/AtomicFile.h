#pragma once
// Every file the game writes goes through WriteFileAtomically, so a crash or a kill at any moment leaves
// either the old content or the new one, whole: the bytes go to a temporary file beside the target, are
// flushed to the disk, renamed over the target, and the folder is flushed so the rename itself is durable.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes bytes to path. With keepPreviousAs set and an existing file at path, that file is renamed to
// keepPreviousAs just before the new one takes its place (the rename keeps it whole; nothing is copied).
// Returns false with the cause in error (when given); the file at path is then unchanged.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr,
                         const std::filesystem::path& keepPreviousAs = {});

// The temporary file WriteFileAtomically uses for path in this process; a stale one is left only by a crash
// mid-write, and is never mistaken for a save (its extension is the process id).
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

enum class ReadResult { Ok, Missing, TooLarge, Failed };

// Reads a whole file, refusing before any allocation one larger than maxBytes.
ReadResult ReadFileCapped(const std::filesystem::path& path, std::size_t maxBytes, std::string& out, std::string* error = nullptr);

} // namespace engine
