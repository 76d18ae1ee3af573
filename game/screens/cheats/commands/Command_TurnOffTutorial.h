#pragma once
// Debug command: tutorials are switched off, or on again.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace durnhold {

class CheatsSettings;

class Command_TurnOffTutorial final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Command_TurnOffTutorial)

    CheatsSettings* cheatsSettings = nullptr;

    void TurnOffTutorial();

    template <class V>
    void Describe(V& v)
    {
        v("cheatsSettings", cheatsSettings);
    }
};

} // namespace durnhold
