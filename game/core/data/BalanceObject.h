#pragma once
// The base of every designer data asset: loaded once from content/, shared by pointer, never saved back.
#include "engine/assets/Asset.h"
#include "engine/assets/FieldReader.h"

namespace durnhold {

class BalanceObject : public engine::assets::Asset {
};

} // namespace durnhold

// Declares a designer data class: its "$type" name and its field list, from a Describe member template.
#define DURN_ASSET(Type) DURN_DESCRIBABLE(Type)
