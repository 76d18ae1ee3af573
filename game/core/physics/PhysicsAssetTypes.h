#pragma once
// Registers the physics components that templates and scene files may name.
namespace durnhold {

void RegisterPhysicsComponentTypes();

} // namespace durnhold
