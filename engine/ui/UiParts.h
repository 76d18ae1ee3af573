#pragma once
// The user-interface components an object carries, found once and kept until its component list changes:
// the layout pass, drawing and raycasting visit every object every frame, and looking components up by type
// each time would cost most of the frame. Objects are told apart by their handle, so a new object in an old
// one's place starts afresh. Main thread only.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class AspectRatioFitter;
class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class Label;
class LayoutGroup;
class RectTransform;

struct UiParts {
    static constexpr int MaxGroups = 4;
    static constexpr int MaxGraphics = 8; // more on one object are left out

    ObjectHandle object;
    std::uint32_t version = 0;
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    LayoutGroup* layout = nullptr;
    ContentSizeFitter* sizeFitter = nullptr;
    AspectRatioFitter* aspectFitter = nullptr;
    CanvasGroup* groups[MaxGroups] = {};
    Graphic* graphics[MaxGraphics] = {};
    int groupCount = 0;
    int graphicCount = 0;

    // The parts of an object. The reference stays valid while other objects are looked up; it is brought up
    // to date in place when this object's components change.
    static const UiParts& Of(const SceneObject& object);

    bool Usable(const Component* c) const;
};

} // namespace engine::ui
