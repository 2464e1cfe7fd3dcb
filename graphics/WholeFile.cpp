#include "graphics/WholeFile.h"

#include "i18n/Filled.h"
#include "i18n/Translation.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

std::string Reason(const std::string& path, int error) {
    return Filled(_("cannot write %s: %s"), {path, std::strerror(error)});
}

} // namespace

std::string WriteWholeFile(const std::string& path, const char* format,
                           const std::function<bool(std::FILE*)>& encode) {
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return Reason(path, errno);
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        const int error = errno;
        close(fd);
        unlink(temp.c_str());
        return Reason(path, error);
    }
    const bool encoded = encode(file);
    const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
    const int flushError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!encoded || !flushed || !closed) {
        unlink(temp.c_str());
        return encoded ? Reason(path, flushError)
                       : Filled(_("cannot write %s: %s encoding failed"), {path, format});
    }
    // mkstemp makes the file private; give it the usual permissions of a new file.
    const mode_t mask = static_cast<mode_t>(umask(0)); // an int on Windows
    umask(mask);
    chmod(temp.c_str(), 0666 & ~mask);
    // std::filesystem replaces an existing file on Windows too, where rename() refuses.
    std::error_code renamed;
    std::filesystem::rename(temp, path, renamed);
    if (renamed) {
        unlink(temp.c_str());
        return Filled(_("cannot write %s: %s"), {path, renamed.message()});
    }
    return {};
}
