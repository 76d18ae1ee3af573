/*
 * Draws the world once for each usable camera, in depth order. For every such camera it sets the
 * clip, gathers the enabled renderers that overlap the view, sorts them and lets each draw through
 * the back end. Both vectors are members, so their storage is reused from frame to frame. The
 * counters add up over all cameras: a renderer seen by two of them counts twice.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderSystem::RenderSystem()
{
    m_Cameras.reserve(8);
    m_Visible.reserve(4096);
}

void RenderSystem::Draw(RenderBackend& backend)
{
    m_LastDrawn = 0;
    m_LastCulled = 0;
    // The counters are already zeroed, so a back end that draws nothing reports 0 and 0.
    if (!backend.Draws())
        return;
    const auto& cameras = Camera::AllCameras();
    // Sorting works on a copy, which leaves the order of the camera list itself alone.
    m_Cameras.assign(cameras.begin(), cameras.end());
    // By depth, cameras of one depth in their order: an insertion sort, since std::stable_sort takes a
    // buffer from the heap on every frame and there are only a few cameras.
    for (size_t i = 1; i < m_Cameras.size(); ++i)
        for (size_t j = i; j > 0 && m_Cameras[j]->Depth < m_Cameras[j - 1]->Depth; --j)
            std::swap(m_Cameras[j], m_Cameras[j - 1]);
    for (Camera* camera : m_Cameras) {
        if (!camera->IsActiveAndEnabled())
            continue;
        const RenderView view = camera->View(backend.Width(), backend.Height());
        if (view.pixels.width <= 0 || view.pixels.height <= 0)
            continue;
        Camera::SetCurrent(camera);
        backend.SetClip(&view.pixels);
        if (camera->ClearsBackground)
            backend.FillRect(view.pixels, camera->BackgroundColor);
        m_Visible.clear();
        for (Renderer* r : Renderer::EnabledRenderers()) {
            if (!r->IsActiveAndEnabled())
                continue;
            if (view.Overlaps(r->Bounds()))
                m_Visible.push_back(r);
            else
                ++m_LastCulled;
        }
        // std::sort is not stable, but each enabling takes a new sequence number, so equal layer
        // and order still give one fixed result.
        std::sort(m_Visible.begin(), m_Visible.end(), [](const Renderer* a, const Renderer* b) {
            if (a->SortingLayer() != b->SortingLayer())
                return a->SortingLayer() < b->SortingLayer();
            if (a->SortingOrder() != b->SortingOrder())
                return a->SortingOrder() < b->SortingOrder();
            return a->Sequence() < b->Sequence();
        });
        for (const Renderer* r : m_Visible) {
            // One bad renderer must not take the frame down with it.
            try {
                r->Draw(view, backend);
            } catch (const std::exception& e) {
                Logger::Error("Drawing " + r->Owner().Name() + " failed: " + e.what());
            }
        }
        // Renderers whose Draw threw are counted too.
        m_LastDrawn += static_cast<int>(m_Visible.size());
        // Sends this camera's batched quads while its clip rectangle is still set.
        backend.Flush();
    }
    backend.SetClip(nullptr);
    Camera::SetCurrent(nullptr);
}

} // namespace engine
