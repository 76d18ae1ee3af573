#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/SortingLayers.h"

namespace engine {
namespace {
std::vector<Renderer*>& List()
{
    static std::vector<Renderer*> list;
    return list;
}
unsigned long long s_NextSequence = 0;
std::size_t s_Existing = 0; // renderers made and not yet gone, enabled or not
} // namespace

Renderer::Renderer()
{
    // The list of enabled renderers grows here, where a renderer is made, by half again at least: enabling one
    // (a pooled copy's first use, in the middle of play) never has to grow it.
    auto& list = List();
    if (++s_Existing > list.capacity())
        list.reserve(std::max<std::size_t>({s_Existing, list.capacity() + list.capacity() / 2, 64}));
}

Renderer::~Renderer()
{
    Unlist();
    --s_Existing;
}

void Renderer::SetSortingLayerName(std::string_view name) { m_SortingLayer = SortingLayers::IdOf(name); }

const std::vector<Renderer*>& Renderer::EnabledRenderers() { return List(); }

void Renderer::OnEnabled()
{
    if (!m_SortingLayerName.empty()) {
        SetSortingLayerName(m_SortingLayerName);
        m_SortingLayerName.clear();
    }
    if (m_ListIndex >= 0)
        return;
    m_Sequence = ++s_NextSequence;
    m_ListIndex = static_cast<int>(List().size());
    List().push_back(this);
}

void Renderer::OnDisabled() { Unlist(); }

void Renderer::Unlist()
{
    if (m_ListIndex < 0)
        return;
    auto& list = List();
    const size_t i = static_cast<size_t>(m_ListIndex);
    if (i < list.size() && list[i] == this) {
        list[i] = list.back();
        list[i]->m_ListIndex = static_cast<int>(i);
        list.pop_back();
    }
    m_ListIndex = -1;
}

} // namespace engine
