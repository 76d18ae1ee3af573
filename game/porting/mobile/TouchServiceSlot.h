#pragma once
// A button's slot for a run service: weak, so once the service's object is gone the slot reads as empty and a
// new run's buttons never reach an ended run's service. A service that fills a slot is an engine object.
#include "engine/core/Object.h"
#include "engine/log/Log.h"

namespace durnhold {

template <class Service>
class TouchServiceSlot {
public:
    void Set(Service* service)
    {
        m_Service = service;
        m_Life = service ? dynamic_cast<engine::Object*>(service) : nullptr;
        if (service && !m_Life.Get())
            engine::Logger::Error("A touch button slot was given a service that is not an engine object; the slot stays empty");
    }
    void Clear() { Set(nullptr); }
    Service* Get() const { return m_Life.Get() ? m_Service : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    Service* operator->() const { return Get(); }

private:
    Service* m_Service = nullptr;
    engine::Ref<engine::Object> m_Life;
};

} // namespace durnhold
