/*
 * Puts a procedure of its own before a window's, answers WM_GETOBJECT from what the map holds for
 * that window, and passes the rest on. An entry lives from SubclassAccessible to WM_NCDESTROY, and
 * KeepAccessibleTexts renews its texts in between. The map has no lock, so these calls belong on
 * the windows' own thread.
 */
#include "forms/win32/AccessibleSubclass.h"

#include <cwchar>
#include <map>

namespace {

struct TSubclassed {
    WNDPROC classProc = nullptr; // the procedure it had, which everything else goes on to
    TAccessibleReading reading;
    TAccessibleTexts kept;
};

std::map<HWND, TSubclassed>& Subclassed() {
    static std::map<HWND, TSubclassed> subclassed;
    return subclassed;
}

// A text of the window's object, read when it is asked for, while the window is known.
TAccessibleText AskedLater(HWND window, TAccessibleRead read) {
    if (!read) return nullptr;
    return [window, read]() -> std::optional<std::wstring> {
        // Looked up at each question: the object may outlast the entry, and a pointer kept from
        // earlier would then dangle.
        const auto now = Subclassed().find(window);
        if (now == Subclassed().end()) return std::nullopt;
        return read(window, now->second.kept);
    };
}

LRESULT CALLBACK AccessibleProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto it = Subclassed().find(window);
    if (it == Subclassed().end()) return DefWindowProcW(window, message, wParam, lParam);
    // Copied out because WM_NCDESTROY erases the entry before the last line still needs the
    // procedure.
    const WNDPROC classProc = it->second.classProc;
    if (message == WM_GETOBJECT) {
        const TAccessibleReading& reading = it->second.reading;
        TAccessibleAnswers answers{.role = reading.role,
                                   .name = AskedLater(window, reading.name),
                                   .value = AskedLater(window, reading.value),
                                   .description = AskedLater(window, reading.description)};
        if (const auto states = reading.states)
            answers.states = [window, states] { return states(window); };
        return AnswerAccessibleObject(window, wParam, lParam, std::move(answers), classProc);
    }
    // Objects handed out answer with the standard failure once the window goes; the procedure
    // is needed to its last message.
    if (message == WM_DESTROY) DisconnectPictureObjects(window);
    if (message == WM_NCDESTROY) Subclassed().erase(it);
    return CallWindowProcW(classProc, window, message, wParam, lParam);
}

} // namespace

void SubclassAccessible(HWND window, const TAccessibleReading& reading, TAccessibleTexts texts) {
    // A second subclassing would store AccessibleProc as the window's former procedure, which
    // would then call itself without end.
    if (!window || Subclassed().count(window)) return;
    TSubclassed& entry = Subclassed()[window];
    entry.reading = reading;
    entry.kept = std::move(texts);
    entry.classProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AccessibleProc)));
    // Zero means the swap failed; without its entry the window goes on as it was.
    if (!entry.classProc) Subclassed().erase(window);
}

const TAccessibleTexts* KeptAccessibleTexts(HWND window) {
    const auto it = Subclassed().find(window);
    return it == Subclassed().end() ? nullptr : &it->second.kept;
}

void KeepAccessibleTexts(HWND window, const TAccessibleTexts& texts) {
    const auto it = Subclassed().find(window);
    if (it == Subclassed().end()) return;
    TAccessibleTexts& kept = it->second.kept;
    // Compared before kept is overwritten and announced after, so a screen reader asking on the
    // announcement hears the new text. Unchanged texts announce nothing.
    const bool newName = kept.name != texts.name;
    const bool newDescription = kept.description != texts.description;
    kept = texts;
    if (newName) AnnounceNameChange(window);
    if (newDescription) AnnounceDescriptionChange(window);
}

std::optional<std::wstring> KeptName(HWND, const TAccessibleTexts& kept) {
    if (kept.name.empty()) return std::nullopt;
    return kept.name;
}

std::optional<std::wstring> KeptNameOrCaption(HWND window, const TAccessibleTexts& kept) {
    return kept.name.empty() ? CaptionRead(window) : kept.name;
}

std::optional<std::wstring> KeptNameOrLabel(HWND window, const TAccessibleTexts& kept) {
    if (!kept.name.empty()) return kept.name;
    // The backend puts each field's labels just before it, and no other static text there.
    HWND before = GetWindow(window, GW_HWNDPREV);
    wchar_t kind[16] = {};
    if (!before || !GetClassNameW(before, kind, 16) || _wcsicmp(kind, L"Static") != 0)
        return std::nullopt;
    return CaptionRead(before);
}

std::optional<std::wstring> KeptDescription(HWND, const TAccessibleTexts& kept) {
    // Unlike KeptName, this answers with an empty text when none is kept.
    return kept.description;
}

std::wstring CaptionRead(const std::wstring& caption) {
    std::wstring read;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // A marker is skipped and the next character taken as it is: "A&&B" gives "A&B". A lone &
        // at the end stays.
        if (caption[i] == L'&' && i + 1 < caption.size()) ++i;
        read += caption[i];
    }
    return read;
}

std::wstring CaptionRead(HWND window) {
    // The length leaves out the closing null, hence the 1; the resize cuts to what was copied. For
    // "&Copy" that is a buffer of 6, cut to 5, read as "Copy".
    std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    return CaptionRead(text);
}
