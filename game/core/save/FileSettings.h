#pragma once
// How profile save files are written: the extension and data format of the first file setting, and
// whether the write runs on a background thread.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/RecordEnvelope.h"
#include "game/core/data/BalanceObject.h"

template <>
struct engine::assets::EnumNames<engine::RecordFormat> {
    static constexpr std::array<std::string_view, 2> Names{"Binary", "JSON"};
};

namespace durnhold {

// One file setting: the extension (with its leading dot and no other) and the data format.
struct SaveFileSettings {
    std::string FileFormat = ".sav";
    engine::RecordFormat DataFormat = engine::RecordFormat::Binary;

    template <class V>
    void Describe(V& v)
    {
        v("FileFormat", FileFormat);
        v("DataFormat", DataFormat);
    }
};

class FileSettings : public BalanceObject {
public:
    DURN_ASSET(FileSettings)

    bool SaveOtherThread = false;
    std::vector<SaveFileSettings> File;      // only the first entry is used
    std::vector<std::string> SaveFileNames;  // read by no code

    template <class V>
    void Describe(V& v)
    {
        v("SaveOtherThread", SaveOtherThread);
        v("File", File);
        v("SaveFileNames", SaveFileNames);
    }
};

} // namespace durnhold
