#pragma once
// A platform's save storage (a console's save manager). The game tells it how to describe a save.
#include <functional>
#include <string>
#include <vector>

namespace durnhold {

enum class StorageDetail { Title = 0, SubTitle = 1, Description = 2 };

// The text the platform shows for one detail of a save.
using StorageInformationDelegate =
    std::function<std::string(const std::string& SaveName, int UserIndex, StorageDetail detail, const std::vector<unsigned char>& Data)>;

class IStorageProvider {
public:
    virtual ~IStorageProvider() = default;
    virtual void SetInformationProvider(StorageInformationDelegate callback) = 0;
};

} // namespace durnhold
