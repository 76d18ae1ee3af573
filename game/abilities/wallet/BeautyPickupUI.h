#pragma once
// One credit popup: the resource's wallet icon, the amount, and the producer's name when there is one. It
// rises from the Spider and follows it while it flies, on unscaled time, so it ends its flight during a
// pause too; destroying it ends the flight.
#include <functional>
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace durnhold {

struct ResourcePickData;

class BeautyPickupUI final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(BeautyPickupUI)

    static constexpr double FlightStep = 0.015; // s of real time between moves

    std::string IconPath = "Icon";
    std::string ValueOutlinePath = "ValueOutline";
    std::string ValuePath = "Value";
    std::string ChangerOutlinePath = "ChangerOutline";
    std::string ChangerPath = "Changer";

    template <class V>
    void Describe(V& v)
    {
        v("Icon", IconPath);
        v("ValueOutline", ValueOutlinePath);
        v("Value", ValuePath);
        v("ChangerOutline", ChangerOutlinePath);
        v("Changer", ChangerPath);
    }

    // Shows the credit and starts the flight: speed in canvas units per second, time in seconds.
    void Init(const ResourcePickData& data, float speed, float time);
    // Where to follow: the canvas position above the Spider.
    void SetSpiderPosition(std::function<engine::Vec2()> position) { m_SpiderPosition = std::move(position); }
    bool IsFlying() const { return m_Flying; }
    engine::Vec2 Offset() const { return m_Offset; }

private:
    engine::async::Task<void> Fly(float speed, float time);
    void Place();

    std::function<engine::Vec2()> m_SpiderPosition;
    engine::async::Task<void> m_Flight;
    engine::Vec2 m_Offset;
    bool m_Flying = false;
};

} // namespace durnhold
