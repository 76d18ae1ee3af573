// The preference file as the game opens it at start: any bytes, from a damaged disk or a hand edit. A damaged
// file is set aside and the store starts empty; what the store kept must be written and read back whole.
#include <cstdint>
#include <filesystem>

#include "engine/storage/PreferenceStore.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path file = durnhold::fuzz::WriteScratchFile(engine::PreferenceStore::FileName, data, size);
    std::filesystem::path aside = file;
    aside += ".corrupted";
    std::error_code ec;
    std::filesystem::remove(aside, ec);

    engine::PreferenceStore store(file);
    if (store.Count() == 0)
        return 0;
    durnhold::fuzz::Require(store.Save(), "the values read are saved again");
    const engine::PreferenceStore reread(file);
    durnhold::fuzz::Require(reread.Count() == store.Count(), "every value saved is read back");
    return 0;
}
