#pragma once
// Designer data lists its fields once, in a Describe(visitor) member template. This base lets the registry
// create a type by its "$type" name and read its fields without knowing it statically.
#include <string_view>

namespace engine::assets {

class FieldReader;

class Describable {
public:
    virtual ~Describable() = default;
    virtual std::string_view TypeName() const = 0;
    virtual void ReadFields(FieldReader& reader) = 0;
};

} // namespace engine::assets

// Put inside a Describable class that has a `template <class V> void Describe(V&)` member.
#define DURN_DESCRIBABLE(Type)                                                                     \
public:                                                                                            \
    static constexpr std::string_view StaticTypeName = #Type;                                      \
    std::string_view TypeName() const override { return StaticTypeName; }                          \
    void ReadFields(::engine::assets::FieldReader& reader) override { this->Describe(reader); }
