#pragma once
// A component entry of a template decoded once, when the template is read: its copies take the decoded field
// values over (FieldReader::CopyFrom) instead of decoding the entry's JSON again for every copy.
#include <memory>

#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace engine::templates {

struct ComponentPrototype {
    std::unique_ptr<Component> Decoded; // outside any scene; never started
    assets::FieldSnapshot Fields;       // points into Decoded
};

} // namespace engine::templates
