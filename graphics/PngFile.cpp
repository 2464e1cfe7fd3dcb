/*
 * Encodes a bitmap as PNG through libpng and hands the encoder to WriteWholeFile, which supplies
 * the open file. An encoding error comes back as false from Encode, and the caller gets
 * WriteWholeFile's text as the result.
 */
#include "graphics/PngFile.h"

#include "graphics/Bitmap.h"
#include "graphics/WholeFile.h"
#include "i18n/Filled.h"
#include "i18n/Translation.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>

namespace {

// Kept free of objects with destructors: libpng reports errors by longjmp.
bool Encode(std::FILE* file, const TBitmap& bitmap) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // A libpng error in any later call jumps back here, so this one branch frees both structs.
    // Neither pointer changes after setjmp, which keeps their values defined after the jump.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(bitmap.Width()), png_uint_32(bitmap.Height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Unfiltered rows and the fastest compression level trade file size for speed.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_write_info(png, info);
    for (int y = 0; y < bitmap.Height(); ++y)
        png_write_row(png, bitmap.Row(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::string WritePngFile(const TBitmap& bitmap, const std::string& path) {
    // Refused before any file is touched, as libpng takes a zero width or height as an error.
    if (bitmap.Width() <= 0 || bitmap.Height() <= 0)
        return Filled(_("cannot write %s: the picture is empty"), {path});
    return WriteWholeFile(path, "PNG", [&bitmap](std::FILE* file) { return Encode(file, bitmap); });
}
