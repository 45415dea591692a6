/*
 * Finds the DPI of a window or of the monitor under a screen rectangle, and the frame a window
 * style adds at a given DPI. Each uses a system function looked up once at run time. When that
 * function is absent or fails, it falls back to the desktop device context's DPI or to the
 * DPI-unaware frame calculation.
 */
#include "ui/win32/Win32Dpi.h"

#include "platform/win32/UniqueHandle.h"

namespace zt {

namespace {

// Null when the module handle is null or the export is missing; each caller here tests the pointer
// before calling it.
template <typename Function> Function Lookup(HMODULE module, const char* name) {
    return module
               ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)))
               : nullptr;
}

HMODULE User32() {
    return GetModuleHandleW(L"user32.dll");
}

DpiScale ScreenDpi() {
    const UniqueScreenDc screen(GetDC(nullptr));
    return DpiScale(GetDeviceCaps(screen.Get(), LOGPIXELSX));
}

} // namespace

DpiScale DpiOfWindow(HWND window) {
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    static const auto forWindow = Lookup<GetDpiForWindowFn>(User32(), "GetDpiForWindow");
    if (forWindow && window)
        if (const UINT dpi = forWindow(window))
            return DpiScale(static_cast<int>(dpi));
    return ScreenDpi();
}

DpiScale DpiAt(const RECT& screenRect) {
    // shcore's MDT_EFFECTIVE_DPI = 0
    using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    // shcore.dll is loaded here, once, rather than only looked up, and its handle is kept for the
    // process.
    static const auto forMonitor =
        Lookup<GetDpiForMonitorFn>(LoadLibraryW(L"shcore.dll"), "GetDpiForMonitor");
    UINT x = 0, y = 0;
    if (forMonitor &&
        SUCCEEDED(forMonitor(MonitorFromRect(&screenRect, MONITOR_DEFAULTTONEAREST), 0, &x, &y)))
        return DpiScale(static_cast<int>(x));
    return ScreenDpi();
}

SIZE FrameAt(DWORD style, DWORD exStyle, DpiScale dpi) {
    using AdjustForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = Lookup<AdjustForDpiFn>(User32(), "AdjustWindowRectExForDpi");
    RECT r{0, 0, 0, 0};
    if (!adjustForDpi || !adjustForDpi(&r, style, FALSE, exStyle, static_cast<UINT>(dpi.Dpi())))
        AdjustWindowRectEx(&r, style, FALSE, exStyle);
    return {r.right - r.left, r.bottom - r.top};
}

} // namespace zt
