/*
 * Runs the caller's encoder on a temporary file in the target's own folder and renames the result
 * over the target. Both writers keep one order: create, encode, flush, close, rename. A step that
 * fails after creation deletes the temporary file and returns a translated sentence, and an empty
 * string means success. On POSIX the path version hands over to the string version, while on
 * Windows it makes its file by wide name.
 */
#include "graphics/WholeFile.h"

#include "i18n/Filled.h"
#include "i18n/SystemError.h"
#include "i18n/Translation.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#endif

namespace {

std::string Reason(const std::string& path, int error) {
    return Filled(_("cannot write %s: %s"), {path, SystemErrorText(error)});
}

} // namespace

std::string WriteWholeFile(const std::string& path, const char* format,
                           const std::function<bool(std::FILE*)>& encode) {
    // mkstemp replaces the X's in place, so temp then holds the real name. Staying in the same
    // folder keeps the rename within one filesystem.
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return Reason(path, errno);
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        // Saved first, since close and unlink may change errno.
        const int error = errno;
        close(fd);
        unlink(temp.c_str());
        return Reason(path, error);
    }
    const bool encoded = encode(file);
    // ferror also catches an earlier failed write that encode did not report.
    const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
    const int flushError = errno;
    // Closed even after a failure, and before unlink or rename, which Windows refuses on an open
    // file.
    const bool closed = std::fclose(file) == 0;
    if (!encoded || !flushed || !closed) {
        unlink(temp.c_str());
        return encoded ? Reason(path, flushError)
                       : Filled(_("cannot write %s: %s encoding failed"), {path, format});
    }
    // mkstemp makes the file private; give it the usual permissions of a new file.
    const mode_t mask = static_cast<mode_t>(umask(0)); // an int on Windows
    umask(mask);
    // With a mask of 022 this gives 0666 & ~022 = 0644.
    chmod(temp.c_str(), 0666 & ~mask);
    // std::filesystem replaces an existing file on Windows too, where rename() refuses.
    std::error_code renamed;
    std::filesystem::rename(temp, path, renamed);
    if (renamed) {
        unlink(temp.c_str());
        return Filled(_("cannot write %s: %s"), {path, SystemErrorText(renamed)});
    }
    return {};
}

std::string PathText(const std::filesystem::path& path) {
    // u8string holds char8_t, so its bytes are copied over one by one.
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string WriteWholeFileAt(const std::filesystem::path& path, const char* format,
                             const std::function<bool(std::FILE*)>& encode) {
#ifndef _WIN32
    return WriteWholeFile(path.string(), format, encode);
#else
    // mkstemp takes a narrow name: the temporary file is made by its wide name instead, new, by
    // this process's number and a count.
    static unsigned made = 0;
    std::filesystem::path temp;
    int fd = -1;
    // Only a name already taken earns another try; any other error ends the loop at once.
    for (int tries = 0; fd < 0 && tries < 100; ++tries) {
        temp = path;
        temp += L"." + std::to_wstring(_getpid()) + L"-" + std::to_wstring(++made) + L".new";
        // _O_EXCL refuses an existing file instead of opening it, and _O_BINARY keeps newline
        // bytes unchanged.
        fd = _wopen(temp.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return Reason(PathText(path), errno);
    std::FILE* file = _fdopen(fd, "wb");
    if (!file) {
        const int error = errno;
        _close(fd);
        _wunlink(temp.c_str());
        return Reason(PathText(path), error);
    }
    const bool encoded = encode(file);
    const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
    const int flushError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!encoded || !flushed || !closed) {
        _wunlink(temp.c_str());
        return encoded ? Reason(PathText(path), flushError)
                       : Filled(_("cannot write %s: %s encoding failed"), {PathText(path), format});
    }
    std::error_code renamed;
    std::filesystem::rename(temp, path, renamed);
    if (renamed) {
        _wunlink(temp.c_str());
        return Filled(_("cannot write %s: %s"), {PathText(path), SystemErrorText(renamed)});
    }
    return {};
#endif
}
