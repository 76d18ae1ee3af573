#pragma once
// What the handheld-layout scaling components share: they follow the chosen profile's handheld flag,
// enlarging by their multiplier while it is on and going back to their authored size when it is off (a
// second switch-on changes nothing). Game-scene elements listen from their first frame until they are
// destroyed; menu elements while they are enabled. Without a chosen profile an element does nothing and
// waits for its next enabling.
#include <memory>

#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"

namespace durnhold {

class ProfileEntity;
class ProfileEntityContainer;

class SteamDeckScaling : public engine::Component {
public:
    void Inject(ProfileEntityContainer* container) { Container = container; }

    bool IsSessionGameElement = true;
    ProfileEntityContainer* Container = nullptr;
    std::weak_ptr<ProfileEntity> CurrentEntity;
    bool IsFirstUpper = false;

    void OnChangeSteamDeckInfo(bool isSteamDeck) { Apply(isSteamDeck); }
    bool IsSubscribed() const { return m_Subscribed; }

protected:
    template <class V>
    void DescribeScaling(V& v)
    {
        v("IsSessionGameElement", IsSessionGameElement);
    }
    // The menu rectangle follows a switch-on only when the flag was on when it was enabled.
    virtual bool SubscribesOnlyWhenOn() const { return false; }
    // Takes the element (its label or rectangle) and its authored size.
    virtual void Capture() = 0;
    // on: authored size times the multiplier; off: the authored size.
    virtual void Scale(bool on) = 0;

    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Apply(bool on);
    void Subscribe(ProfileEntity& profile);

    engine::ScopedConnection m_Changed;
    bool m_Subscribed = false;
};

} // namespace durnhold
