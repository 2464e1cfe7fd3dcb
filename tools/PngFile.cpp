/*
 * Writes a bitmap as an 8-bit RGB PNG by way of a temporary file beside the target. WritePngFile
 * renames it over the target once Encode, the flush and the close have all succeeded, so a failed
 * encode leaves an existing file untouched. Each failure after the temporary file is created
 * removes it and returns a one-line reason; success returns an empty string.
 */
#include "PngFile.h"

#include "Bitmap.h"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// Kept free of objects with destructors: libpng reports errors by longjmp.
bool Encode(std::FILE* file, const TBitmap& bitmap) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // A libpng error in any later call jumps back here with a nonzero value, so this branch cleans
    // up for the whole function.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(bitmap.Width()), png_uint_32(bitmap.Height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // No filtering and the fastest compression level trade file size for speed.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_write_info(png, info);
    for (int y = 0; y < bitmap.Height(); ++y)
        png_write_row(png, bitmap.Row(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::string Reason(const std::string& path, int error) {
    return "cannot write " + path + ": " + std::strerror(error);
}

} // namespace

std::string WritePngFile(const TBitmap& bitmap, const std::string& path) {
    if (bitmap.Width() <= 0 || bitmap.Height() <= 0)
        return "cannot write " + path + ": the picture is empty";
    // Sharing the target's directory keeps the rename within one file system. mkstemp replaces the
    // X's in place, so temp then holds the real name.
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return Reason(path, errno);
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        // Saved first, because close and unlink may change errno.
        const int error = errno;
        close(fd);
        unlink(temp.c_str());
        return Reason(path, error);
    }
    const bool encoded = Encode(file, bitmap);
    const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
    const int flushError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!encoded || !flushed || !closed) {
        unlink(temp.c_str());
        return encoded ? Reason(path, flushError)
                       : "cannot write " + path + ": PNG encoding failed";
    }
    // mkstemp makes the file private; give it the usual permissions of a new file.
    const mode_t mask = umask(0);
    // umask can be read only by setting it, so the old value is put back at once. A mask of 022
    // gives the file mode 0644.
    umask(mask);
    chmod(temp.c_str(), 0666 & ~mask);
    // std::filesystem replaces an existing file on Windows too, where rename() refuses.
    std::error_code renamed;
    std::filesystem::rename(temp, path, renamed);
    if (renamed) {
        unlink(temp.c_str());
        return "cannot write " + path + ": " + renamed.message();
    }
    return {};
}
