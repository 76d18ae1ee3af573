/*
 * Splits Dust payments into particles and steers each one until its portion is credited. Flying
 * launches the first particle and queues the rest; OnUpdate launches one more for each waiting
 * payment, then advances the flights begun in earlier frames. A flight is a chain of short
 * straight moves: NextStep picks a target, Advance runs the move and asks for the next. Arrive and
 * Expire both end in Credit, and Finish frees the slot after the linger. Callbacks run in the
 * middle of this and may call Flying, which can grow both vectors, so references into them must
 * not be used after a callback.
 */
#include "game/spider/dust/DustMoving.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplatePool.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/components/StartAnimationOnCollision.h"
#include "game/core/routines/CoroutineHelper.h"
#include "game/core/utils/BezierUtils.h"
#include "game/core/utils/CollectionsExtensions.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/IUnitEntity.h"
#include "game/wall/world/IPlayerEntity.h"

namespace durnhold {
namespace {
// Room for the flights and payments of a busy moment, so the first blocks broken allocate nothing either.
constexpr std::size_t ReservedFlights = 64;
constexpr std::size_t ReservedPayments = 16;
} // namespace

void DustMoving::OnCreated()
{
    m_Flights.reserve(ReservedFlights);
    m_Payments.reserve(ReservedPayments);
}

int DustMoving::Portion(int remaining, int maxValueOnProjectile)
{
    // With a maximum of 5, a payment of 12 leaves as 5, 5 and 2. The inner floor of 1 makes the
    // remainder shrink with every particle.
    return std::min(remaining, std::max(1, maxValueOnProjectile));
}

int DustMoving::MaxValue() const { return Description ? std::max(1, Description->MaxValueOnProjectile) : 5; }

std::array<engine::Vec3, 4> DustMoving::SwingPoints(engine::Vec3 start, engine::Vec2 hero, engine::Vec2 direction,
                                                    engine::Vec2 offset, engine::Random& random)
{
    // The first bend lies above or below the hero: with the hero at y 10 and an offset of (1, 3),
    // y1 falls in 11 to 13 or in 7 to 9. The second bend stays between the hero's height and y1,
    // so the curve closes in from that same side.
    const float y1 = random.Range(0, 2) == 0 ? random.Range(hero.y + offset.x, hero.y + offset.y)
                                             : random.Range(hero.y - offset.y, hero.y - offset.x);
    return {start, engine::Vec3{(start.x + hero.x) / 3.0f, y1, 0.0f},
            engine::Vec3{hero.x - direction.x, random.Range(hero.y, y1), 0.0f}, engine::Vec3{hero.x, hero.y, 0.0f}};
}

engine::Vec2 DustMoving::ChaseTarget(engine::Vec2 hero, engine::Vec2 direction, SpiderStatus status, float moveDirection,
                                     float spiderSpeed)
{
    // With a move direction of 1 and a speed of 2 the aim is 2.2 units along y from the hero.
    if (status == SpiderStatus::Immobilized)
        return hero + engine::Vec2{0.0f, moveDirection * (spiderSpeed + 0.2f)};
    return hero + engine::Vec2{direction.x / 5.0f, direction.y / 5.0f};
}

float DustMoving::DrawSpeed(engine::Vec2 speed, engine::Random& random)
{
    // For a range of 18 to 20 half is 1, so the sum can run from 17 to 21, beyond the range at
    // both ends.
    const float half = (speed.y - speed.x) / 2.0f;
    const float drawn = random.Range(speed.x, speed.y) + random.Range(-half, half);
    return std::max(MinSpeed, drawn);
}

IUnitEntity* DustMoving::Hero() const
{
    // A hero set through SetHero takes precedence over the player's.
    if (m_Hero)
        return m_Hero;
    return m_Player ? m_Player->HeroEntity() : nullptr;
}

engine::Vec2 DustMoving::HeroPosition() const
{
    // Without a hero the default vector stands in, so flights still run and credit their amounts.
    const IUnitEntity* hero = Hero();
    return hero ? hero->Position() : engine::Vec2{};
}

engine::Vec2 DustMoving::HeroDirection() const
{
    const IUnitEntity* hero = Hero();
    return hero ? hero->MovingDirection() : engine::Vec2{};
}

int DustMoving::InFlight() const
{
    int count = 0;
    for (const Flight& flight : m_Flights)
        count += flight.inUse && !flight.Credited() ? 1 : 0;
    return count;
}

int DustMoving::PendingPayments() const { return static_cast<int>(m_Payments.size()); }

void DustMoving::Flying(engine::Vec3 position, int count, AdditiveCallback additiveCallback)
{
    if (count < 1)
        return;
    const int portion = Portion(count, MaxValue());
    // The remainder is stamped with the current frame, so OnUpdate cannot send a second particle
    // in the frame of the first. A count of 12 at 5 per particle launches 5 here and queues 7.
    if (count > portion)
        m_Payments.push_back(Payment{position, count - portion, additiveCallback, engine::Time::FrameCount()});
    Launch(position, portion, additiveCallback);
}

void DustMoving::Launch(engine::Vec3 position, int portion, const AdditiveCallback& callback)
{
    if (!m_Seeded) {
        // Drawn at the first payment, not when the scene loads: the run's world is generated from the seeds
        // drawn before it, and a seeded run must build the same wall with or without Dust.
        m_Random.Seed(CollectionsExtensions::FreshSeed());
        m_Seeded = true;
    }
    std::size_t slot = 0;
    while (slot < m_Flights.size() && m_Flights[slot].inUse)
        ++slot;
    if (slot == m_Flights.size())
        m_Flights.emplace_back();
    // Taken only after emplace_back, which may move the slots. The reset below clears what the
    // slot's previous flight left behind, such as its credited flags and age.
    Flight& flight = m_Flights[slot];
    flight = Flight{};
    flight.inUse = true;
    flight.callback = callback;
    flight.count = portion;
    flight.position = {position.x, position.y};
    flight.startFrame = engine::Time::FrameCount();
    // Without a template the flight has no object, yet it moves and credits in the same way.
    if (Description && Description->ProjectilePrefab) {
        flight.object = &OwnerScene().Pools().Take(*Description->ProjectilePrefab, flight.position, 0.0f);
        flight.hadObject = true;
    }
    const engine::Vec2 offset = Description ? Description->Offset : engine::Vec2{};
    flight.points = SwingPoints(position, HeroPosition(), HeroDirection(), offset, m_Random);
    flight.speed = DrawSpeed(Description ? Description->Speed : engine::Vec2{18.0f, 20.0f}, m_Random);
    // The first step of the flight runs at once, as the particle appears.
    NextStep(flight);
}

void DustMoving::OnUpdate()
{
    const float deltaTime = engine::Time::DeltaTime();
    const unsigned long long frame = engine::Time::FrameCount();
    for (std::size_t i = 0; i < m_Payments.size();) {
        Payment& payment = m_Payments[i];
        if (payment.lastFrame >= frame) {
            ++i;
            continue;
        }
        const int portion = Portion(payment.remaining, MaxValue());
        payment.remaining -= portion;
        payment.lastFrame = frame;
        // Position and callback are copied out because the erase, or a payment added during
        // Launch, would leave the reference dangling.
        const engine::Vec3 position = payment.position;
        const AdditiveCallback callback = payment.callback;
        // After an erase the next payment slides into index i, so i stays put.
        if (payment.remaining < 1)
            m_Payments.erase(m_Payments.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
        Launch(position, portion, callback);
    }
    // Walked by index because a callback may append flights. Those carry the current frame as
    // startFrame and are skipped, as Launch has already run their first step.
    for (std::size_t i = 0; i < m_Flights.size(); ++i)
        if (m_Flights[i].inUse && m_Flights[i].startFrame < frame)
            Advance(m_Flights[i], deltaTime);
}

void DustMoving::Advance(Flight& flight, float deltaTime)
{
    if (flight.Credited()) {
        flight.linger -= deltaTime;
        if (flight.linger <= 0.0)
            Finish(flight);
        return;
    }
    flight.age += deltaTime;
    // Tested before the object check and the movement, so a flight whose object is gone still
    // credits its amount.
    if (flight.age + CoroutineHelper::TimerSlack >= DUST_LIFE_TIME) {
        Expire(flight);
        return;
    }
    if (flight.hadObject && !flight.object.Get())
        return; // gone: only the lifetime is left to credit it
    if (flight.moving) {
        // Speed counts moves, not distance: at 18 moves per second and a frame of 1/60 s, progress
        // gains 0.3 a frame whether the move is long or short.
        flight.progress += deltaTime * flight.speed;
        if (flight.progress < 1.0f) {
            SetPosition(flight, flight.from + (flight.to - flight.from) * flight.progress);
            return;
        }
        flight.moving = false;
    }
    NextStep(flight);
}

void DustMoving::NextStep(Flight& flight)
{
    const int numPoints = Description ? Description->NumPoints : 20;
    if (!flight.chasing) {
        // The fraction runs from 0 to 0.95 for 20 points, never reaching 1; the chase covers what
        // is left. A count of 0 or less skips this branch, and with it the division.
        if (flight.step < numPoints) {
            const engine::Vec2 hero = HeroPosition();
            // The curve's end follows the hero, while the other three points stay as drawn at
            // launch.
            flight.points[3] = {hero.x, hero.y, 0.0f};
            const float fraction = static_cast<float>(flight.step) / static_cast<float>(numPoints);
            const float t = Description ? Description->SpeedCurve.Evaluate(fraction) : fraction;
            const engine::Vec3 target = BezierUtils::CalculatePoint(t, flight.points);
            ++flight.step;
            StartMove(flight, {target.x, target.y});
            return;
        }
        flight.chasing = true;
    }
    const engine::Vec2 hero = HeroPosition();
    // Reached only between moves and after the swing, so a particle passing close to the hero
    // during the swing does not arrive yet.
    if (engine::Vec2::Distance(flight.position, hero) > ReachDistance) {
        const engine::Vec2 target = m_Spider ? ChaseTarget(hero, HeroDirection(), m_Spider->CurrentStatus(), m_Spider->MoveDirection(),
                                                           m_Spider->Speed())
                                             : ChaseTarget(hero, HeroDirection(), SpiderStatus::Waiting, 0.0f, 0.0f);
        StartMove(flight, target);
        return;
    }
    Arrive(flight);
}

void DustMoving::StartMove(Flight& flight, engine::Vec2 target)
{
    flight.from = flight.position;
    flight.to = target;
    flight.progress = 0.0f;
    flight.moving = true;
    SetPosition(flight, flight.from);
}

void DustMoving::SetPosition(Flight& flight, engine::Vec2 position)
{
    flight.position = position;
    if (engine::SceneObject* object = flight.object.Get())
        object->SetPosition(position);
}

void DustMoving::StartAnimation(Flight& flight)
{
    engine::SceneObject* object = flight.object.Get();
    if (!object)
        return;
    if (auto* animation = object->GetComponent<StartAnimationOnCollision>())
        animation->StartAnimation();
}

void DustMoving::Arrive(Flight& flight)
{
    // Set before Credit runs the callback, so anything that looks at this flight meanwhile sees it
    // as credited.
    flight.IsCollision = true;
    SetPosition(flight, HeroPosition());
    StartAnimation(flight);
    Credit(flight);
}

void DustMoving::Expire(Flight& flight)
{
    if (flight.IsCollision)
        return;
    // Unlike an arrival, an expired particle stays where it is; it plays the same animation and
    // credits the same amount.
    flight.IsLifeTimeEnd = true;
    StartAnimation(flight);
    Credit(flight);
}

void DustMoving::Credit(Flight& flight)
{
    flight.moving = false;
    // Both callers have set their flag by now, so from the next frame Advance only counts this
    // linger down and then calls Finish.
    flight.linger = ArrivalLinger;
    if (Triggered.Clip)
        AdvancedAudioManager::Play(Triggered);
    // The callback may start another payment, which may move the flights: nothing of this one is read after.
    const AdditiveCallback callback = flight.callback;
    const int count = flight.count;
    if (callback)
        callback(count);
}

void DustMoving::Finish(Flight& flight)
{
    // The object may have gone during the flight; only one that still exists is released to the
    // pool.
    if (engine::SceneObject* object = flight.object.Get())
        engine::TemplatePool::Release(*object);
    flight.object = nullptr;
    // Dropping the callback frees whatever it captured, while the slot stays in the vector for the
    // next Launch.
    flight.callback = nullptr;
    flight.inUse = false;
}

void DustMoving::OnDestroyed()
{
    // The scene is going with Dust in the air: it is the player's all the same, so it is credited now rather
    // than lost with the flights.
    std::vector<Payment> payments;
    // Swapped out first, so a callback that queues a new payment cannot disturb the loop over
    // these.
    payments.swap(m_Payments);
    for (std::size_t i = 0; i < m_Flights.size(); ++i) {
        Flight& flight = m_Flights[i];
        // Particles still lingering have paid already and are passed over.
        if (!flight.inUse || flight.Credited())
            continue;
        // Marked as credited and emptied before its callback runs, so this flight cannot pay
        // twice.
        flight.IsLifeTimeEnd = true;
        const AdditiveCallback callback = flight.callback;
        flight.callback = nullptr;
        flight.inUse = false;
        if (callback)
            callback(flight.count);
    }
    // Only the unsent part is left here: of a payment of 12 with one particle of 5 in the air, the
    // loop above credits 5 and this one 7.
    for (const Payment& payment : payments)
        if (payment.callback)
            payment.callback(payment.remaining);
}

} // namespace durnhold
