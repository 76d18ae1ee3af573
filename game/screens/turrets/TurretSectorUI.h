#pragma once
// One sector of the turret wheel: the turret it stands for, the angle intervals it covers (degrees, both
// bounds excluded), its icon (shown only while the turret is mounted) and its highlight.
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/screens/ScreenRefs.h"
#include "game/spider/turrets/TurretDescription.h"

namespace durnhold {

class TurretSectorUI final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TurretSectorUI)

    ObjectPath TurretIcon, Selected, TextParent;
    TurretDescription* Turret = nullptr;
    std::vector<engine::Vec2> AngleRange; // each (from, to)

    TurretDescription* TurretAsset() const { return Turret; }
    bool Selectable() const { return m_Selectable; }
    void ChangeSelectable(bool selectable);
    bool Contains(float angle) const;
    void Select();
    void Deselect();

    template <class V>
    void Describe(V& v)
    {
        v("TurretIcon", TurretIcon.Path);
        v("Selected", Selected.Path);
        v("TextParent", TextParent.Path);
        v("Turret", Turret);
        v("AngleRange", AngleRange);
    }

private:
    void Highlight(bool on);

    bool m_Selectable = false;
};

} // namespace durnhold
