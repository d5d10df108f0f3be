// JPEG files written through SDL_image's encoder.
#include "common/JpegFile.h"

#include <SDL.h>
#include <SDL_image.h>

namespace th::test {

// Wraps the picture's own RGBA bytes in a surface without copying them, has SDL_image encode that
// to the path, and frees only the surface, since the pixels still belong to the picture.
bool writeJpeg(const Picture& picture, const std::string& path, int quality) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture.rgba.data()), picture.width, picture.height, 32,
        picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return false;
    }
    const bool written = IMG_SaveJPG(surface, path.c_str(), quality) == 0;
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace th::test
