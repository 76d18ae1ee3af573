#pragma once
// Makes one achievements back end; the settings list creators inline with their "$type".
#include <memory>
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"

namespace durnhold {

class ISdk;

class ISdkCreator : public engine::assets::Describable {
public:
    virtual std::string Description() const = 0;
    virtual std::unique_ptr<ISdk> Create() const = 0;
};

} // namespace durnhold
