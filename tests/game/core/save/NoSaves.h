#pragma once
// A save repository that holds nothing and keeps nothing, for profile containers in tests that write no saves:
// its list of saves is answered at once, empty.
#include <memory>
#include <string>

#include "game/core/save/ISaveRepository.h"

namespace durnhold::testing {

class NoSaves final : public ISaveRepository {
public:
    void Save(const std::string&, GameSave&) override {}
    void UpdateAllSaveData(const SavesCallback& callback) override { callback({}); }
    std::shared_ptr<GameSave> GetOrLoad(const std::string&) override { return nullptr; }
    void Delete(const std::string&) override {}
    void WaitForPendingWrites() override {}
};

} // namespace durnhold::testing
