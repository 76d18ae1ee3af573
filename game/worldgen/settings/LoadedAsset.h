#pragma once
// Declares a designer data class whose loading ends with a Loaded(reader) step: names copied from the asset,
// values the editor used to derive, and checks that name the file and field of bad data.
#include "game/core/data/BalanceObject.h"

#define DURN_LOADED_ASSET(Type)                                                                    \
public:                                                                                            \
    static constexpr std::string_view StaticTypeName = #Type;                                      \
    std::string_view TypeName() const override { return StaticTypeName; }                          \
    void ReadFields(::engine::assets::FieldReader& reader) override                                \
    {                                                                                              \
        this->Describe(reader);                                                                    \
        this->Loaded(reader);                                                                      \
    }
