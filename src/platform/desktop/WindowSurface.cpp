#include "platform/desktop/WindowSurface.h"

#include "platform/render/SoftwareSurface.h"

#include <SDL.h>

#include <stdexcept>

#include <malloc.h>

namespace Platform {
namespace {

using OwnedRenderer = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

// Without a graphics card, Mesa's rasteriser keeps every triangle of a frame binned in memory until the frame is shown:
// 10 MB in a busy frame of 100,000 vertices. Handed on this often they take a fraction of that, and its threads draw
// them while the rest of the frame is made.
constexpr std::size_t VerticesBetweenFlushes = 16384;
constexpr int LeastMappedBlock = 256 << 10;

SDL_BlendMode PremultipliedBlending()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class CardTexture final : public Texture {
public:
    CardTexture(SDL_Renderer* renderer, const Bitmap& bitmap)
        : _texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width,
                       bitmap.height),
              SDL_DestroyTexture)
    {
        if (!_texture)
            throw std::runtime_error(std::string("Cannot make a texture: ") + SDL_GetError());
        SDL_SetTextureBlendMode(Get(), PremultipliedBlending());
        SDL_SetTextureScaleMode(Get(), SDL_ScaleModeLinear);
        Update(0, 0, bitmap);
    }

    void Update(int x, int y, const Bitmap& patch) override
    {
        const SDL_Rect area{x, y, patch.width, patch.height};
        SDL_UpdateTexture(Get(), &area, patch.pixels.data(), patch.width * int(sizeof(Pixel)));
    }

    SDL_Texture* Get() const { return _texture.get(); }

private:
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> _texture;
};

class CardSurface final : public WindowSurface, public Surface {
public:
    explicit CardSurface(OwnedRenderer renderer)
        : _renderer(std::move(renderer)),
          _flush(SDL_GL_GetCurrentContext() ? reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush")) : nullptr)
    {
    }

    Surface& GetSurface() override { return *this; }

    PixelRect BeginFrame() override
    {
        SDL_RenderSetClipRect(_renderer.get(), nullptr);
        SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(_renderer.get());
        PixelRect area;
        SDL_GetRendererOutputSize(_renderer.get(), &area.width, &area.height);
        return area;
    }

    void EndFrame() override
    {
        SDL_RenderPresent(_renderer.get());
        _unflushed = 0;
    }
    void SetVerticalSync(bool enabled) override { SDL_RenderSetVSync(_renderer.get(), enabled); }

    std::unique_ptr<Texture> CreateTexture(Bitmap bitmap) override
    {
        return std::make_unique<CardTexture>(_renderer.get(), bitmap);
    }

    void DrawTriangles(std::span<const Vertex> vertices, const Texture* texture, const PixelRect& clip) override
    {
        const SDL_Rect area{clip.x, clip.y, clip.width, clip.height};
        SDL_RenderSetClipRect(_renderer.get(), &area);
        const Vertex& first = vertices.front();
        constexpr int stride = sizeof(Vertex);
        SDL_RenderGeometryRaw(_renderer.get(), texture ? static_cast<const CardTexture*>(texture)->Get() : nullptr,
            &first.position.x, stride, reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.uv.x, stride,
            int(vertices.size()), nullptr, 0, 0);
        _unflushed += vertices.size();
        if (_flush && _unflushed >= VerticesBetweenFlushes) {
            SDL_RenderFlush(_renderer.get());
            _flush();
            _unflushed = 0;
        }
    }

private:
    OwnedRenderer _renderer;
    void (*_flush)(); // OpenGL's glFlush, when SDL draws with OpenGL.
    std::size_t _unflushed = 0; // Vertices.
};

class ProcessorSurface final : public WindowSurface {
public:
    explicit ProcessorSurface(SDL_Window* window) : _window(window) {}

    Surface& GetSurface() override { return _surface; }

    PixelRect BeginFrame() override
    {
        _target = SDL_GetWindowSurface(_window);
        if (!_target)
            throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
        _surface.Clear(_target->w, _target->h);
        return {0, 0, _target->w, _target->h};
    }

    void EndFrame() override
    {
        const Bitmap& frame = _surface.Pixels();
        SDL_ConvertPixels(frame.width, frame.height, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(),
            frame.width * int(sizeof(Pixel)), _target->format->format, _target->pixels, _target->pitch);
        SDL_UpdateWindowSurface(_window);
    }

    void SetVerticalSync(bool) override {}

private:
    SDL_Window* _window;
    SDL_Surface* _target = nullptr;
    SoftwareSurface _surface;
};

} // namespace

std::unique_ptr<WindowSurface> WindowSurface::Create(SDL_Window* window)
{
    // Textures and the rasteriser's buffers come and go by the hundred kilobytes. Left to itself, the allocator raises
    // the size from which it maps a block of its own to that of the largest such block let go of, a 16 MB one at the
    // start, and from then on keeps them all in its heap, which gives back little of the room that they leave.
    mallopt(M_MMAP_THRESHOLD, LeastMappedBlock);
    // SDL's own software renderer is of no use here: it can neither filter triangles nor blend them premultiplied.
    OwnedRenderer renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer);
    if (renderer && SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlending()) == 0)
        return std::make_unique<CardSurface>(std::move(renderer));
    return std::make_unique<ProcessorSurface>(window);
}

} // namespace Platform
