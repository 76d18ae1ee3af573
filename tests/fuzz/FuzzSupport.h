#pragma once
// What the fuzz targets share: a scratch folder for loaders that read only from files, and a check that
// stops the run the way a sanitizer would, so libFuzzer keeps the input that broke it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace durnhold::fuzz {

// A folder of this process's own under the system's temporary folder, removed when the process ends normally.
const std::filesystem::path& ScratchFolder();

// Writes the input to a file of the scratch folder (a relative path), replacing what it held; answers its path.
std::filesystem::path WriteScratchFile(std::string_view name, const std::uint8_t* data, std::size_t size);

// Aborts with the broken expectation on stderr.
void Require(bool condition, const char* expectation);

} // namespace durnhold::fuzz
