/*
 * Holds the settings pointer whose flag the command flips. It stays null until the visitor given
 * to Describe, or other code, fills it, and the toggle accepts null.
 */
#pragma once
// Debug command: purchases become free, or cost again.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace durnhold {

class CheatsSettings;

class Command_FreeCombatUpdates final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Command_FreeCombatUpdates)

    CheatsSettings* cheatsSettings = nullptr;

    void FreeForSale();

    template <class V>
    void Describe(V& v)
    {
        v("cheatsSettings", cheatsSettings);
    }
};

} // namespace durnhold
