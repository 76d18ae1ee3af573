#pragma once
// A designer's turret: the template it is made from, its name and icon, its sounds, the attack tree it runs
// when it fires, where it sits on the mount circle and how fast it turns and reloads. A kind of turret reads
// the description kind of its own (the gun a plain one).
#include <memory>

#include "engine/render/Sprite.h"     // complete: the field list resolves references by type
#include "engine/templates/Template.h" // complete: the field list resolves references by type
#include "game/core/audio/AudioClipContext.h"
#include "game/hero/talents/AbilityDescription.h"
#include "game/spider/attacks/ITurretInputAction.h"
#include "game/ui/localization/LocalizedString.h"

namespace durnhold {

class ITurret;
class TurretPoint;

class TurretDescription : public AbilityDescription {
public:
    DURN_ASSET(TurretDescription)

    engine::templates::Template* Prefab = nullptr; // a template with a turret kind on its root
    LocalizedString Name;
    engine::Sprite* Icon = nullptr;
    AudioClipContext AttackSound;
    AudioClipContext ReloadSound;
    std::unique_ptr<ITurretInputAction> AttackAction; // the root of the attack tree
    float Radius = 2.5f;                  // units from the mount point
    float MovingAngle = 90.0f;            // degrees either side of straight out
    float MovingSpeed = 1.0f;             // degrees/s
    float MovingAccelerationSpeed = 1.0f; // read by nothing
    float MovingDecelerationSpeed = 1.0f; // read by nothing
    float AttackCooldown = 0.1f;          // s of game time

    template <class V>
    void Describe(V& v)
    {
        AbilityDescription::Describe(v);
        v("Prefab", Prefab);
        v("Name", Name);
        v("Icon", Icon);
        v("AttackSound", AttackSound);
        v("ReloadSound", ReloadSound);
        v("AttackAction", AttackAction);
        v("Radius", Radius);
        v("MovingAngle", MovingAngle);
        v("MovingSpeed", MovingSpeed);
        v("MovingAccelerationSpeed", MovingAccelerationSpeed);
        v("MovingDecelerationSpeed", MovingDecelerationSpeed);
        v("AttackCooldown", AttackCooldown);
    }

    // A copy of Prefab under the mount point, initialised with this description; none (logged) without a
    // template holding a turret.
    virtual ITurret* Create(TurretPoint& point);
};

} // namespace durnhold
