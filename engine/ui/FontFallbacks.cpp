/*
 * Holds one list for the process and a counter that rises with each edit made here, so a reader
 * can compare numbers instead of lists.
 */
#include "engine/ui/FontFallbacks.h"

#include "engine/ui/Font.h"

namespace engine::ui {
namespace {
std::vector<Ref<Font>>& Fonts()
{
    // Built on first use, so it is ready even for static initialisers elsewhere.
    static std::vector<Ref<Font>> fonts;
    return fonts;
}
unsigned s_Version = 1;
} // namespace

const std::vector<Ref<Font>>& FontFallbacks::List() { return Fonts(); }

void FontFallbacks::Set(const std::vector<const Font*>& fonts)
{
    auto& list = Fonts();
    list.clear();
    for (const Font* f : fonts)
        if (f)
            list.emplace_back(const_cast<Font*>(f));
    ++s_Version;
}

void FontFallbacks::MoveToFront(const Font* font)
{
    auto& list = Fonts();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Get() == font) {
            if (i == 0)
                return; // already first: the list stays as it is
            // Copied before the erase, which would leave list[i] naming another element. Moving B
            // in A, B, C gives B, A, C.
            Ref<Font> found = list[i];
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            list.insert(list.begin(), found);
            ++s_Version;
            return;
        }
}

void FontFallbacks::Clear()
{
    Fonts().clear();
    ++s_Version;
}

unsigned FontFallbacks::Version() { return s_Version; }

} // namespace engine::ui
