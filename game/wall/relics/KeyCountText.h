#pragma once
// The HUD's key counter: hidden while the profile holds no key, else the count in its format ("X1").
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
// complete: the container resolves the injected services by type
#include "game/core/profile/ProfileEntityContainer.h"

namespace durnhold {

class KeyCountText final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(KeyCountText)

    std::string QuantityTextPath; // the label, by path
    std::string PanelPath;        // shown while keys are held
    std::string QuantityFormat = "X{0}";

    template <class V>
    void Describe(V& v)
    {
        v("QuantityText", QuantityTextPath);
        v("Panel", PanelPath);
        v("QuantityFormat", QuantityFormat);
    }

    void Inject(ProfileEntityContainer* container) { m_Container = container; }
    void OnChangeKeyQuantity(int count);
    const std::string& Shown() const { return m_Shown; }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    ProfileEntityContainer* m_Container = nullptr;
    std::shared_ptr<ProfileEntity> m_Profile; // the one subscribed to
    engine::ScopedConnection m_Connection;
    std::string m_Shown;
};

} // namespace durnhold
