// The designer data this target reads names templates only by reference: the template itself is left
// unread, so the target needs none of the object-tree machinery that reading one would bring in.
#include "engine/templates/Template.h"

namespace engine::templates {

void Template::ReadFields(assets::FieldReader&) {}

} // namespace engine::templates
