/*
 * Chooses between the program's translated sentence and the system's text for an error.
 * OwnSentence yields only marked English, which SystemErrorText then looks up; error codes that
 * are errno values take the same path.
 */
#include "i18n/SystemError.h"

#include "i18n/Translation.h"

#include <cerrno>
#include <cstring>

namespace {

const char* OwnSentence(int error) {
    switch (error) {
    case ENOENT:
        // TRANSLATORS: why a file could not be read or written, after "cannot write FILE: ".
        return N_("there is no such file or folder");
    case EACCES:
    case EPERM:
        return N_("permission denied");
    case EROFS:
        return N_("the disk is read-only");
    case ENOSPC:
#ifdef EDQUOT
    // A used-up quota reads as a full disk.
    case EDQUOT:
#endif
        return N_("there is no room left on the disk");
    case EISDIR:
        return N_("it is a folder");
    case ENOTDIR:
        return N_("a part of the path is not a folder");
    case ENAMETOOLONG:
        return N_("the name is too long");
    case EEXIST:
        return N_("it exists already");
    }
    return nullptr;
}

} // namespace

std::string SystemErrorText(int error) {
    if (const char* own = OwnSentence(error)) {
        const char* said = Translate(own);
        // Translate returns its argument's own pointer when there is no entry, so comparing
        // pointers tells whether a translation was found.
        if (said != own) return said;
    }
    return std::strerror(error);
}

std::string SystemErrorText(const std::error_code& error) {
#ifdef _WIN32
    // On Windows the system category holds Windows codes, not errno values.
    const bool isErrno = error.category() == std::generic_category();
#else
    const bool isErrno =
        error.category() == std::generic_category() || error.category() == std::system_category();
#endif
    return isErrno ? SystemErrorText(error.value()) : error.message();
}
