#include "platform/desktop/WindowSurface.h"

#include "platform/render/SoftwareSurface.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <stdexcept>

namespace Platform {
namespace {

using OwnedRenderer = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

// Without a graphics card, Mesa's rasteriser keeps the triangles that it is handed binned in memory until it has drawn
// them: 10 MB in a busy frame of 100,000 vertices handed on when the frame is shown. Handed on in parts of this many
// vertices, with no more than two parts waiting at once, they take a fraction of that, and its threads draw one part
// while the next is made.
constexpr std::size_t VerticesAPart = 8192;
constexpr GLuint64 LongestWait = 1'000'000'000; // Nanoseconds.

// The OpenGL calls that hand the rasteriser a part, where SDL draws with OpenGL. Fences need OpenGL 3.2 or ARB_sync;
// without them a part is handed on but not waited for.
struct HandingOn {
    using GlFlush = void(APIENTRY*)();

    HandingOn()
    {
        if (!SDL_GL_GetCurrentContext())
            return;
        flush = reinterpret_cast<GlFlush>(SDL_GL_GetProcAddress("glFlush"));
        if (!SDL_GL_ExtensionSupported("GL_ARB_sync"))
            return;
        fenceSync = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
        clientWaitSync = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"));
        deleteSync = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));
        if (!fenceSync || !clientWaitSync || !deleteSync)
            fenceSync = nullptr;
    }

    GlFlush flush = nullptr;
    PFNGLFENCESYNCPROC fenceSync = nullptr;
    PFNGLCLIENTWAITSYNCPROC clientWaitSync = nullptr;
    PFNGLDELETESYNCPROC deleteSync = nullptr;
};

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
    explicit CardSurface(OwnedRenderer renderer) : _renderer(std::move(renderer)) {}
    ~CardSurface() override { ForgetPart(); }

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
        ForgetPart();
        _unhanded = 0;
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
        _unhanded += vertices.size();
        if (_unhanded >= VerticesAPart && _gl.flush)
            HandOnPart();
    }

private:
    void HandOnPart()
    {
        SDL_RenderFlush(_renderer.get());
        const GLsync drawn = _gl.fenceSync ? _gl.fenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0) : nullptr;
        _gl.flush();
        if (_partBefore)
            _gl.clientWaitSync(_partBefore, GL_SYNC_FLUSH_COMMANDS_BIT, LongestWait);
        ForgetPart();
        _partBefore = drawn;
        _unhanded = 0;
    }

    void ForgetPart()
    {
        if (_partBefore)
            _gl.deleteSync(_partBefore);
        _partBefore = nullptr;
    }

    OwnedRenderer _renderer;
    HandingOn _gl;
    GLsync _partBefore = nullptr; // Behind the part handed on last, which the next part waits for.
    std::size_t _unhanded = 0; // Vertices drawn since the last part was handed on.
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
    // SDL's own software renderer is of no use here: it can neither filter triangles nor blend them premultiplied.
    OwnedRenderer renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer);
    if (renderer && SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlending()) == 0)
        return std::make_unique<CardSurface>(std::move(renderer));
    return std::make_unique<ProcessorSurface>(window);
}

} // namespace Platform
