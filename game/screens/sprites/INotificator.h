#pragma once
// Something that shows a message and hides it again.
#include <string>

namespace durnhold {

class INotificator {
public:
    virtual ~INotificator() = default;
    virtual void Notify(const std::string& message) = 0;
    virtual void CloseNotify() = 0;
};

} // namespace durnhold
