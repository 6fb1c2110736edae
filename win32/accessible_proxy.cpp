/*
 * Implements the COM plumbing of AccessibleProxy and the helpers its subclasses answer with,
 * loading oleacc.dll and oleaut32.dll on first use. The order is: standard_client_object makes the
 * inner object, a proxy wraps it, and answer_object turns the proxy into the WM_GETOBJECT result
 * and drops the local reference. A proxy counts its own references and deletes itself at zero.
 */
#include "win32/accessible_proxy.h"

namespace win32_shell {

HRESULT STDMETHODCALLTYPE AccessibleProxy::QueryInterface(REFIID id, void** object) {
    if (object == nullptr) return E_POINTER;
    // IUnknown, IDispatch and IAccessible all get the same pointer, cast through IAccessible so
    // the vtable matches each interface.
    if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IDispatch)) ||
        IsEqualIID(id, __uuidof(IAccessible))) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE AccessibleProxy::Release() {
    const LONG left = InterlockedDecrement(&references_);
    // The count starts at 1 from construction. Deletion at zero also releases the inner object
    // through the destructor.
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

HRESULT STDMETHODCALLTYPE AccessibleProxy::GetTypeInfoCount(UINT* count) {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
}

namespace {

// The accessibility libraries are loaded at the first question of a client, so that a start without a
// screen reader loads neither.
struct AccessibilityLibraries {
    decltype(&CreateStdAccessibleObject) create_standard_object = nullptr;
    decltype(&LresultFromObject) lresult_from_object = nullptr;
    decltype(&SysAllocString) allocate_string = nullptr;

    AccessibilityLibraries() {
        HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
        HMODULE oleaut = LoadLibraryW(L"oleaut32.dll");
        // If either library fails to load, all three pointers stay null and loaded() is false, so
        // standard_client_object answers nullptr.
        if (oleacc == nullptr || oleaut == nullptr) return;
        create_standard_object = reinterpret_cast<decltype(create_standard_object)>(
            reinterpret_cast<void (*)()>(GetProcAddress(oleacc, "CreateStdAccessibleObject")));
        lresult_from_object = reinterpret_cast<decltype(lresult_from_object)>(
            reinterpret_cast<void (*)()>(GetProcAddress(oleacc, "LresultFromObject")));
        allocate_string = reinterpret_cast<decltype(allocate_string)>(
            reinterpret_cast<void (*)()>(GetProcAddress(oleaut, "SysAllocString")));
    }
    bool loaded() const { return create_standard_object && lresult_from_object && allocate_string; }
};

const AccessibilityLibraries& libraries() {
    // A function-local static, so the libraries are loaded once, at the first call, with
    // thread-safe initialisation.
    static const AccessibilityLibraries loaded;
    return loaded;
}

}  // namespace

HRESULT answer_text(const wchar_t* text, BSTR* answer) {
    if (answer == nullptr) return E_POINTER;
    *answer = libraries().allocate_string(text);
    return *answer != nullptr ? S_OK : E_OUTOFMEMORY;
}

IAccessible* standard_client_object(HWND window) {
    if (!libraries().loaded()) return nullptr;
    IAccessible* object = nullptr;
    if (FAILED(libraries().create_standard_object(window, OBJID_CLIENT, __uuidof(IAccessible),
                                                  reinterpret_cast<void**>(&object))))
        return nullptr;
    return object;
}

LRESULT answer_object(IAccessible* object, WPARAM wparam) {
    const LRESULT answer = libraries().lresult_from_object(__uuidof(IAccessible), wparam, object);
    // LresultFromObject takes its own reference, so releasing the caller's leaves the object alive
    // only while the client holds it.
    object->Release();
    return answer;
}

}  // namespace win32_shell
