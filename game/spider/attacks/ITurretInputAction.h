#pragma once
// One node of an attack tree: what happens when a turret fires, a projectile hits or a flight ends. Nodes are
// designer records inside the descriptions ("$type": "InputActions.<Node>") and keep no state between calls;
// the list carries what the firing source knows (a gravity power, a charge).
#include <span>
#include <string_view>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"

namespace durnhold {

class IAttackProvider;
class IParamsProvider;

class ITurretInputAction : public engine::assets::Describable {
public:
    ~ITurretInputAction() override = default;
    virtual void Handle(IAttackProvider& attackProvider, IParamsProvider* paramsProvider, std::span<const float> param) = 0;
};

} // namespace durnhold

// Declares an attack node: its "$type" name in the InputActions family and its field list.
#define DURN_TURRET_ACTION(Type)                                                                   \
public:                                                                                            \
    static constexpr std::string_view StaticTypeName = "InputActions." #Type;                       \
    std::string_view TypeName() const override { return StaticTypeName; }                          \
    void ReadFields(::engine::assets::FieldReader& reader) override { this->Describe(reader); }
