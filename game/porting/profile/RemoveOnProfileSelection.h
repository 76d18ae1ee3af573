#pragma once
// Takes off the profile screen what this platform has no use for: the social-media buttons, the quit button
// and the extra-content banner, each a child object at a fixed path under the screen's root. A missing
// child is simply not there to remove.
namespace engine {
class SceneObject;
}

namespace durnhold {

class RemoveOnProfileSelection {
public:
    static void RemoveSocialMediaButtons(engine::SceneObject& transform);
    static void RemoveQuitButton(engine::SceneObject& transform);
    static void RemoveDlcBanner(engine::SceneObject& transform);
};

} // namespace durnhold
