// An IAccessible of our own over the standard one for the window (CreateStdAccessibleObject),
// which keeps doing places, states and navigation; ours answers the role, the name, the value and
// the description where they are given.
// Dynamic Annotation would be shorter, but Wine does not implement it, and the tests run there.
#include "forms/win32/PictureAccessible.h"

#include "forms/win32/SystemLibrary.h"

#include <oleacc.h>

#include <map>
#include <memory>
#include <optional>

namespace {

// mingw-w64's liboleacc.a exports an import thunk under the name IID_IAccessible, not the GUID.
const IID kIAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
const IID kIDispatch = {
    0x00020400, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID kIUnknown = {
    0x00000000, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// One record per window, held by the map and by each object handed out for that window. A new
// WM_GETOBJECT replaces the answers in place, so objects given out earlier read the new ones too.
struct TPictureTexts {
    TAccessibleAnswers answers;
    bool connected = true;
};

// What each picture window's objects read; shared, so that an object outliving its window
// answers the failure code instead of touching what is gone.
std::map<HWND, std::shared_ptr<TPictureTexts>>& Texts() {
    // Entries are made in AnswerAccessibleObject and erased in DisconnectPictureObjects. Windows
    // may reuse a handle, so an entry left behind could be taken for a later window's.
    static std::map<HWND, std::shared_ptr<TPictureTexts>> texts;
    return texts;
}

BSTR Bstr(const std::wstring& text) {
    // The length is passed explicitly, so an empty text still gives an allocated BSTR of length 0.
    // Null therefore means failure only, which Answer relies on.
    static const auto allocate = LT_SYSTEM_FUNCTION(L"oleaut32.dll", SysAllocStringLen);
    return allocate ? allocate(text.data(), UINT(text.size())) : nullptr;
}

// COM, oleacc and oleaut32 are loaded at the first screen reader's question, not at start-up.
// The apartment is this thread's from then on; it ends with the process.
bool ComReady() {
    // Tried once and the outcome kept, failure included. S_FALSE (COM already initialised here in
    // the same mode) counts as success; a thread already in another mode makes this false, and
    // each client request then gets the standard answer.
    static const bool ready = [] {
        const auto initialize = LT_SYSTEM_FUNCTION(L"ole32.dll", CoInitializeEx);
        return initialize && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    }();
    return ready;
}

// Other child numbers mean elements inside the control, which the standard object answers for.
bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

class TPictureAccessible final : public IAccessible {
public:
    // Takes over the caller's reference to standard: there is no AddRef here, and the destructor
    // releases it.
    TPictureAccessible(IAccessible* standard, std::shared_ptr<TPictureTexts> texts)
        : standard_(standard), texts_(std::move(texts)) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        // The three interfaces form a single line of inheritance, so one pointer serves them all
        // and a query for IUnknown gives the same identity each time.
        if (IsEqualIID(riid, kIUnknown) || IsEqualIID(riid, kIDispatch) ||
            IsEqualIID(riid, kIAccessible)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&refs_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because refs_ is gone once the object has deleted itself.
        const LONG left = InterlockedDecrement(&refs_);
        if (left == 0) delete this;
        return ULONG(left);
    }

    // IDispatch: not offered, as most IAccessible implementations do.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count) *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // What is ours.
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!texts_->connected) return CO_E_OBJNOTCONNECTED;
        if (!role) return E_INVALIDARG;
        if (!IsSelf(child) || texts_->answers.role == 0) return standard_->get_accRole(child, role);
        role->vt = VT_I4;
        role->lVal = texts_->answers.role;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // The pair names our text and the standard getter to fall back on, so that name, value and
        // description share the same rules in Answer.
        return Answer(&TAccessibleAnswers::name, &IAccessible::get_accName, child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return Answer(&TAccessibleAnswers::value, &IAccessible::get_accValue, child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return Answer(&TAccessibleAnswers::description, &IAccessible::get_accDescription, child,
                      description);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (!texts_->connected) return CO_E_OBJNOTCONNECTED;
        // The standard object goes first because our states are only joined to its own: bits can
        // be added, never cleared. A standard 0x100000 (focusable) with our 0x40 (read-only) gives
        // 0x100040.
        const HRESULT standard = standard_->get_accState(child, state);
        if (FAILED(standard) || !IsSelf(child) || !texts_->answers.states || state->vt != VT_I4)
            return standard;
        // The callback is the program's own code; an exception must not cross the COM boundary, so
        // it becomes a failure code.
        try {
            state->lVal |= texts_->answers.states();
        } catch (...) {
            return E_FAIL;
        }
        return S_OK;
    }

    // The rest as the standard object answers it.
#define LT_FORWARD(call, ...)                                                                      \
    if (!texts_->connected) return CO_E_OBJNOTCONNECTED;                                           \
    return standard_->call(__VA_ARGS__)
    // LT_FORWARD expands to two statements, the check and the return, so it has to stand as the
    // whole body of a method.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        LT_FORWARD(get_accParent, parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        LT_FORWARD(get_accChildCount, count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        LT_FORWARD(get_accChild, child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        LT_FORWARD(get_accHelp, child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        LT_FORWARD(get_accHelpTopic, file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
        LT_FORWARD(get_accKeyboardShortcut, child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        LT_FORWARD(get_accFocus, focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        LT_FORWARD(get_accSelection, selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        LT_FORWARD(get_accDefaultAction, child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        LT_FORWARD(accSelect, flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h,
                                          VARIANT child) override {
        LT_FORWARD(accLocation, x, y, w, h, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        LT_FORWARD(accNavigate, direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        LT_FORWARD(accHitTest, x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        LT_FORWARD(accDoDefaultAction, child);
    }
    // Setting is refused here rather than forwarded, so a client cannot change the name or the
    // value through this object.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override {
        return E_NOTIMPL;
    }
#undef LT_FORWARD

private:
    // One of our texts, asked now; the standard object's where we have none for it.
    HRESULT Answer(TAccessibleText TAccessibleAnswers::*text,
                   HRESULT (STDMETHODCALLTYPE IAccessible::*standard)(VARIANT, BSTR*),
                   VARIANT child, BSTR* out) {
        if (!texts_->connected) return CO_E_OBJNOTCONNECTED;
        if (!out) return E_INVALIDARG;
        const TAccessibleText& ask = texts_->answers.*text;
        std::optional<std::wstring> ours;
        try {
            // Three cases leave ours unset and go to the standard object: a child element, no
            // function given, and a function that returns no value. An empty string is an answer
            // and is returned as such.
            if (IsSelf(child) && ask) ours = ask();
        } catch (...) {
            *out = nullptr;
            return E_FAIL;
        }
        if (!ours) return (standard_->*standard)(child, out);
        *out = Bstr(*ours);
        return *out ? S_OK : E_OUTOFMEMORY;
    }

    // Private, so that the object can end only through Release and cannot be made on the stack.
    ~TPictureAccessible() {
        standard_->Release();
    }

    // The first reference belongs to whoever creates the object, who must release it.
    LONG refs_ = 1;
    IAccessible* standard_;
    std::shared_ptr<TPictureTexts> texts_;
};

} // namespace

LRESULT AnswerAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam,
                               TAccessibleAnswers answers, WNDPROC otherwise) {
    const auto standardAnswer = [&] {
        return otherwise ? CallWindowProcW(otherwise, window, WM_GETOBJECT, wParam, lParam)
                         : DefWindowProcW(window, WM_GETOBJECT, wParam, lParam);
    };
    // Only the low 32 bits count: OBJID_CLIENT is -4, and on 64-bit Windows it may arrive as
    // 0x00000000FFFFFFFC, which would differ from a sign-extended -4 if compared in full.
    if (static_cast<long>(lParam) != static_cast<long>(OBJID_CLIENT)) return standardAnswer();
    auto& texts = Texts()[window];
    if (!texts) texts = std::make_shared<TPictureTexts>();
    texts->answers = std::move(answers);
    const auto createStandard = LT_SYSTEM_FUNCTION(L"oleacc.dll", CreateStdAccessibleObject);
    const auto lresultFromObject = LT_SYSTEM_FUNCTION(L"oleacc.dll", LresultFromObject);
    IAccessible* standard = nullptr;
    // The order matters: COM is made ready and both functions are checked before the standard
    // object is created. If any of this fails, the window answers as it would without us.
    if (!ComReady() || !createStandard || !lresultFromObject ||
        FAILED(createStandard(window, OBJID_CLIENT, kIAccessible,
                              reinterpret_cast<void**>(&standard))))
        return standardAnswer();
    // The new object now owns standard, so it is not released here.
    auto* object = new TPictureAccessible(standard, texts);
    // The result is an encoded reference for the asking process and must be returned from
    // WM_GETOBJECT unchanged.
    const LRESULT result = lresultFromObject(kIAccessible, wParam, object);
    object->Release(); // LresultFromObject holds its own reference
    return result;
}

LRESULT AnswerNamedObject(HWND window, WPARAM wParam, LPARAM lParam, const std::wstring& name,
                          std::function<std::wstring()> describe, long role, WNDPROC otherwise) {
    // The name is captured by copy, as the caller's string may be gone when a reader asks. It
    // stays as it is until the next WM_GETOBJECT brings new answers.
    TAccessibleAnswers answers{.role = role, .name = [name] { return name; }};
    answers.description = [describe = std::move(describe)]() -> std::optional<std::wstring> {
        // With no describe the answer is an empty string, not a missing one, so the standard
        // object's description is not used instead.
        return describe ? describe() : std::wstring();
    };
    return AnswerAccessibleObject(window, wParam, lParam, std::move(answers), otherwise);
}

LRESULT AnswerPictureObject(HWND picture, WPARAM wParam, LPARAM lParam, const std::wstring& name,
                            std::function<std::wstring()> describe) {
    return AnswerNamedObject(picture, wParam, lParam, name, std::move(describe),
                             ROLE_SYSTEM_GRAPHIC, nullptr);
}

void DisconnectPictureObjects(HWND picture) {
    auto it = Texts().find(picture);
    // Nothing is recorded if no client object was ever asked for, or if the window was
    // disconnected before.
    if (it == Texts().end()) return;
    // Marked before erasing, since objects still held by readers share this record and check the
    // flag at each call. Clearing the answers also drops whatever their functions captured.
    it->second->connected = false;
    it->second->answers = {};
    Texts().erase(it);
}

void AnnounceDescriptionChange(HWND picture) {
    // The event carries no text: readers come back and ask for it, so the new description has to
    // be in place before this call.
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, picture, OBJID_CLIENT, CHILDID_SELF);
}

void AnnounceNameChange(HWND window) {
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}
