#pragma once
// A factory of one run: makes a T from a parameter and hands it to the caller, who keeps it.
#include <memory>

namespace durnhold {

template <class T, class TParam>
class ISessionFactory {
public:
    virtual ~ISessionFactory() = default;
    // None when it cannot be made (the reason is logged).
    virtual std::unique_ptr<T> Create(TParam param) = 0;
};

} // namespace durnhold
