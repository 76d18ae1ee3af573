/*
 * Turns a loaded template into live objects by handing its root node to ObjectTreeBuilder; the two
 * overloads differ only in whether a world placement goes along.
 */
#include "engine/templates/Instantiate.h"

#include "engine/templates/ObjectTreeBuilder.h"
#include "engine/templates/Template.h"

namespace engine::templates {
namespace {
// The context holds a view of the template's file name, not a copy, so the template must outlive
// the build.
BuildContext ContextFor(const Template& original, di::Container* container)
{
    return BuildContext{original.Assets(), original.File(), container};
}
} // namespace

SceneObject& Instantiate(const Template& original, Scene& scene, Vec2 position, float rotation, SceneObject* parent,
                         di::Container* container)
{
    return ObjectTreeBuilder::Build(original.Root(), scene, parent, ContextFor(original, container),
                                    Placement{position, rotation}, original.AssetName());
}

SceneObject& Instantiate(const Template& original, Scene& scene, SceneObject* parent, di::Container* container)
{
    return ObjectTreeBuilder::Build(original.Root(), scene, parent, ContextFor(original, container), std::nullopt,
                                    original.AssetName());
}

} // namespace engine::templates
