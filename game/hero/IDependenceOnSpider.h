#pragma once
// An ability that needs the Spider service, once the machine is created during the run's start.
namespace durnhold {

class SpiderEntity;

class IDependenceOnSpider {
public:
    virtual ~IDependenceOnSpider() = default;
    virtual void SetSpider(SpiderEntity* spider) = 0;
};

} // namespace durnhold
