#pragma once
// The full text of a failure for the log: its kind and its message ("std::runtime_error: no such tier").
#include <exception>
#include <string>
#include <typeindex>

#include "engine/core/Object.h"

namespace engine::async {

std::string FailureText(const std::exception_ptr& failure);
// A type's name as the code spells it ("durnhold::HeroView"), for naming what failed.
std::string ReadableTypeName(std::type_index type);
// Names what a routine or task belongs to, for its failure line: a component with its object, an object by
// its type; empty when there is no owner or it is gone.
std::string OwnerText(ObjectHandle owner);

} // namespace engine::async
