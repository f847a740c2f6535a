/*
 * Draws SVG text on a cairo bitmap through librsvg and gives out the result as bytes or as a PNG.
 * Failures of either library become an ArtError, and their objects are held by owners that release
 * them when an exception leaves the function.
 */
#include "artbaker/Canvas.h"

#include "artbaker/Sources.h"

#include <librsvg/rsvg.h>

namespace ArtBaker {
namespace {

// The release function is part of the type, so the pointer needs no stored deleter. It is not
// called for null.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

// Takes over the error and frees it as the exception leaves. Null is allowed and gives a general
// message.
[[noreturn]] void Fail(GError* error)
{
    const Owned<GError, g_error_free> owner(error);
    throw ArtError(error ? error->message : "cannot be drawn");
}

} // namespace

struct Canvas::Surface {
    cairo_surface_t* image;

    ~Surface() { cairo_surface_destroy(image); }
};

Canvas::Canvas(int width, int height)
    : _surface(new Surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)})
{
    // Cairo does not return null on failure but a surface in an error state, so the status has to
    // be asked for. Success is zero.
    if (const cairo_status_t status = cairo_surface_status(_surface->image))
        throw ArtError(cairo_status_to_string(status));
}

// Defined here because Surface is incomplete in the header, and unique_ptr needs the full type to
// delete it.
Canvas::~Canvas() = default;

void Canvas::Draw(std::string_view svg, double left, double top, double width, double height)
{
    // GLib expects the error to be null before a call that may set it.
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document)
        Fail(error);

    const Owned<cairo_t, cairo_destroy> context(cairo_create(_surface->image));
    cairo_rectangle(context.get(), left, top, width, height);
    // The context is new for each call, so the clip ends with it and does not affect the next
    // drawing.
    cairo_clip(context.get());
    const RsvgRectangle viewport{left, top, width, height};
    if (!rsvg_handle_render_document(document.get(), context.get(), &viewport, &error))
        Fail(error);
}

std::string_view Canvas::Pixels() const
{
    cairo_surface_t* image = _surface->image;
    // Drawing that is still pending has to reach the memory before it is read directly.
    cairo_surface_flush(image);
    // The stride is the length of a row in bytes including padding, so it can be more than four
    // times the width. The view returned points into the surface and must not outlive the canvas.
    const size_t size = size_t(cairo_image_surface_get_stride(image)) * cairo_image_surface_get_height(image);
    return {reinterpret_cast<const char*>(cairo_image_surface_get_data(image)), size};
}

void Canvas::Save(const std::filesystem::path& file) const
{
    if (const cairo_status_t status = cairo_surface_write_to_png(_surface->image, file.c_str()))
        throw ArtError(file.string(), cairo_status_to_string(status));
}

} // namespace ArtBaker
