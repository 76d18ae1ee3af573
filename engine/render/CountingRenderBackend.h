#pragma once
// A back end that takes every quad and draws none: it counts quads, texture changes (as a window's renderer
// would batch them) and frames, so benchmarks and tests measure the drawing code without the pixels.
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

class CountingRenderBackend final : public RenderBackend {
public:
    CountingRenderBackend(int width, int height) : m_Width(width), m_Height(height) {}

    int Width() const override { return m_Width; }
    int Height() const override { return m_Height; }
    void SetSize(int width, int height) { m_Width = width; m_Height = height; }
    void BeginFrame(Color clear) override;
    void EndFrame() override {}
    SDL_Renderer* Native() const override { return nullptr; }
    bool SavePng(const std::string& path) const override { return false; }
    bool Draws() const override { return true; }
    void DrawQuad(int texture, const ScreenQuad& quad) override;
    bool HasTexture(int texture) override { return texture > 0; }
    int DrawCalls() const override { return m_DrawCalls; }

    // Since the frame began.
    int Quads() const { return m_Quads; }
    // Quads with a texture, and the last quad taken.
    int TexturedQuads() const { return m_TexturedQuads; }
    const ScreenQuad& LastQuad() const { return m_Last; }
    int LastTexture() const { return m_LastTexture; }
    long long Frames() const { return m_Frames; }

private:
    int m_Width, m_Height;
    int m_Quads = 0;
    int m_TexturedQuads = 0;
    int m_DrawCalls = 0;
    int m_LastTexture = -1;
    long long m_Frames = 0;
    ScreenQuad m_Last;
};

} // namespace engine
