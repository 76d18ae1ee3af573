#pragma once
// The size class of a cave branch, from the name of its room size tag.
namespace durnhold {

enum class DungeonSize { Small = 0, Medium = 1, Large = 2 };

} // namespace durnhold
