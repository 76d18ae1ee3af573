#pragma once
// The statistics facet of a back end.
namespace durnhold {

class Stat;

class ISdkStats {
public:
    virtual ~ISdkStats() = default;
    virtual int StatGet(const Stat* stat) = 0;
    virtual void StatSet(const Stat* stat, int value) = 0;
    virtual void StatsStore() = 0;
    virtual void StatsReset() = 0;
};

} // namespace durnhold
