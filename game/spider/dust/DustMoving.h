#pragma once
// The flight of Dust from a broken block to the hero: a payment leaves as particles of at most
// MaxValueOnProjectile, one per frame; each swings toward the hero on a Bezier curve, chases it, and credits
// its amount once, on reaching the hero or when its lifetime of DUST_LIFE_TIME seconds of game time ends,
// whichever comes first. Particles are pooled copies of the description's template and the flights live in
// slots kept for reuse, so once the game has seen its busiest moment a payment allocates nothing and a frame
// without one does no work beyond the flights in the air.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/porting/mobile/SpiderStatus.h"
#include "game/spider/dust/DustDescription.h"
#include "game/spider/machine/SpiderEntity.h" // complete: injected
#include "game/wall/world/IPlayerEntity.h"

namespace engine {
class SceneObject;
}

namespace durnhold {

class IUnitEntity;

class DustMoving final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(DustMoving)

    static constexpr double DUST_LIFE_TIME = 3.0; // s of game time
    static constexpr double ArrivalLinger = 0.5;  // s an arrived particle stays out for its arrival animation
    static constexpr float MinSpeed = 0.1f;       // moves per second: a drawn speed below it would never end a move
    static constexpr float ReachDistance = 1.0f;  // units from the hero at which a particle has arrived

    using AdditiveCallback = std::function<void(int)>;

    DustDescription* Description = nullptr;
    AudioClipContext Triggered; // the arrival sound, flat

    template <class V>
    void Describe(V& v)
    {
        v("Description", Description);
        v("Triggered", Triggered);
    }

    void Inject(IPlayerEntity* player, SpiderEntity* spider)
    {
        m_Player = player;
        m_Spider = spider;
    }
    // The hero to fly to when no hero service is given (tests).
    void SetHero(IUnitEntity* hero) { m_Hero = hero; }

    // Sends count Dust from the position as particles, the first at once and one more every frame, and
    // credits each particle's amount through the callback as it arrives. Nothing for a count below 1.
    void Flying(engine::Vec3 position, int count, AdditiveCallback additiveCallback);

    // One flight, as the tests and the debug view read it.
    struct Flight {
        engine::Ref<engine::SceneObject> object;
        AdditiveCallback callback;
        std::array<engine::Vec3, 4> points{};
        int count = 0;
        float speed = 0.0f;
        int step = 0;             // swing steps begun
        bool chasing = false;
        bool moving = false;
        engine::Vec2 position;    // where the particle is (its object follows when it has one)
        bool hadObject = false;   // it was made with an object: once that is gone, the flight stops
        unsigned long long startFrame = 0;
        engine::Vec2 from, to;    // the running move
        float progress = 0.0f;    // of the running move, 0..1
        double age = 0.0;         // s of game time since the flight began
        double linger = 0.0;      // s left before an arrived particle goes back to the pool
        bool IsCollision = false; // arrived
        bool IsLifeTimeEnd = false;
        bool inUse = false;
        bool Credited() const { return IsCollision || IsLifeTimeEnd; }
    };
    std::span<const Flight> Flights() const { return m_Flights; }
    // Flights that have not credited their amount yet.
    int InFlight() const;
    // Payments that still have particles to send.
    int PendingPayments() const;

    // The portion the next particle of a payment carries.
    static int Portion(int remaining, int maxValueOnProjectile);
    // The four control points of the swing from start, with the hero at hero moving in direction.
    static std::array<engine::Vec3, 4> SwingPoints(engine::Vec3 start, engine::Vec2 hero, engine::Vec2 direction,
                                                   engine::Vec2 offset, engine::Random& random);
    // Where a chasing particle aims: above or below the hero by the machine's speed while the machine walks
    // it along (Immobilized), else a little ahead of the hero.
    static engine::Vec2 ChaseTarget(engine::Vec2 hero, engine::Vec2 direction, SpiderStatus status, float moveDirection,
                                    float spiderSpeed);
    // The particle's speed: a value of the range plus a jitter of half its width, at least MinSpeed.
    static float DrawSpeed(engine::Vec2 speed, engine::Random& random);

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    struct Payment {
        engine::Vec3 position;
        int remaining = 0;
        AdditiveCallback callback;
        unsigned long long lastFrame = 0; // the frame its last particle left in
    };

    void Launch(engine::Vec3 position, int portion, const AdditiveCallback& callback);
    void NextStep(Flight& flight);
    void StartMove(Flight& flight, engine::Vec2 target);
    void SetPosition(Flight& flight, engine::Vec2 position);
    void Credit(Flight& flight);
    void Advance(Flight& flight, float deltaTime);
    void Expire(Flight& flight);
    void Arrive(Flight& flight);
    void StartAnimation(Flight& flight);
    void Finish(Flight& flight);
    IUnitEntity* Hero() const;
    engine::Vec2 HeroPosition() const;
    engine::Vec2 HeroDirection() const;
    int MaxValue() const;

    IPlayerEntity* m_Player = nullptr;
    SpiderEntity* m_Spider = nullptr;
    IUnitEntity* m_Hero = nullptr;
    std::vector<Flight> m_Flights;
    std::vector<Payment> m_Payments;
    engine::Random m_Random;
    bool m_Seeded = false;
};

} // namespace durnhold
