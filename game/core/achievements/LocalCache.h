#pragma once
// Statistics and achievements held in memory by a back end without a service of its own.
#include <map>

namespace durnhold {

class Achievement;
class Stat;

class LocalCache {
public:
    std::map<const Stat*, int> Stats;
    std::map<const Achievement*, bool> Achievements;
};

} // namespace durnhold
