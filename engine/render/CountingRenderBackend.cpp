/*
 * Tallies quads and batches per frame, and frames over the whole run.
 */
#include "engine/render/CountingRenderBackend.h"

namespace engine {

void CountingRenderBackend::BeginFrame(Color)
{
    m_Quads = 0;
    m_TexturedQuads = 0;
    m_DrawCalls = 0;
    m_LastTexture = -1;
    ++m_Frames;
}

void CountingRenderBackend::DrawQuad(int texture, const ScreenQuad& quad)
{
    // The zero check counts a first quad even if its texture is -1.
    if (texture != m_LastTexture || m_Quads == 0)
        ++m_DrawCalls;
    ++m_Quads;
    if (texture > 0)
        ++m_TexturedQuads;
    m_LastTexture = texture;
    m_Last = quad;
}

} // namespace engine
