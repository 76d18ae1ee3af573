#pragma once
// The process-wide list of fallback fonts: a label looks for a character in its own font, then in these in
// order. The text service of a game reorders it for the current language; labels lay their text out again
// when it changes. A font asset that goes away drops out of the list by itself.
#include <vector>

#include "engine/core/Object.h"

namespace engine::ui {

class Font;

class FontFallbacks {
public:
    static const std::vector<Ref<Font>>& List();
    static void Set(const std::vector<const Font*>& fonts);
    // Moves a font of the list to the front; a font that is not in the list is left alone.
    static void MoveToFront(const Font* font);
    static void Clear();
    // Grows with every change.
    static unsigned Version();
};

} // namespace engine::ui
