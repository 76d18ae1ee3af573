/*
 * Checks a story group once its fields are read: an empty list is reported against the list
 * itself, a null entry against its own index.
 */
#include "game/worldgen/settings/StoryLocationsHandler.h"

#include "game/worldgen/settings/StoryLocationDescription.h"

namespace durnhold {

void StoryLocationsHandler::Loaded(engine::assets::FieldReader& reader)
{
    if (Locations.empty())
        reader.Error("Locations", "expected at least one story location");
    for (size_t i = 0; i < Locations.size(); ++i)
        if (!Locations[i])
            reader.Error("Locations[" + std::to_string(i) + "]", "expected a story location, got null");
}

} // namespace durnhold
