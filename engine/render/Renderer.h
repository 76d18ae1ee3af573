#pragma once
// The base of everything a camera draws: a sorting layer and an order inside it, world bounds for culling,
// and a draw into a camera's view. Enabled renderers are listed for the render system.
#include <string_view>
#include <vector>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RenderBackend;
struct RenderView;

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    int SortingLayer() const { return m_SortingLayer; }
    void SetSortingLayer(int layerId) { m_SortingLayer = layerId; }
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    // Later-enabled renderers draw on top of earlier ones with the same layer and order.
    unsigned long long Sequence() const { return m_Sequence; }

    // World-space axis-aligned box.
    virtual Rect Bounds() const = 0;
    virtual void Draw(const RenderView& view, RenderBackend& backend) const = 0;

    // The renderers that are enabled in an active object, in no particular order.
    static const std::vector<Renderer*>& EnabledRenderers();

    // The fields every renderer takes from a template or scene file.
    template <class V>
    void DescribeRenderer(V& v)
    {
        v("SortingLayer", m_SortingLayerName);
        v("SortingOrder", m_SortingOrder);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Unlist();

    int m_SortingLayer = 0;
    std::string m_SortingLayerName; // from data; resolved to the layer when enabled
    int m_SortingOrder = 0;
    unsigned long long m_Sequence = 0;
    int m_ListIndex = -1;
};

} // namespace engine
