#include "ui/win32/Win32FormPeer.h"

#include "platform/win32/Utf16.h"
#include "ui/Form.h"
#include "ui/win32/Win32Host.h"

namespace zt {

namespace {

constexpr UINT ActivatedMessage = WM_APP + 1;

} // namespace

FrameStyle FrameStyleOf(BorderStyle border, bool captionButtons) {
    constexpr DWORD common = WS_CLIPCHILDREN;
    const DWORD buttons = captionButtons ? WS_SYSMENU : 0;
    switch (border) {
    case BorderStyle::ThinLine:
        return {common | WS_POPUP | WS_BORDER, WS_EX_APPWINDOW | WS_EX_CONTROLPARENT};
    case BorderStyle::Dialog:
        return {common | WS_POPUP | WS_CAPTION | buttons | DS_MODALFRAME,
                WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT};
    default:
        return {common | (WS_OVERLAPPEDWINDOW & ~WS_SYSMENU) | buttons,
                WS_EX_APPWINDOW | WS_EX_CONTROLPARENT};
    }
}

Win32FormPeer::Win32FormPeer(Win32Host& host, Form& form)
    : Win32Peer(host, form), form_(form), frame_(Frame()) {}

FrameStyle Win32FormPeer::Frame() const {
    return FrameStyleOf(form_.GetBorderStyle(), form_.CaptionButtons());
}

bool Win32FormPeer::ReadyToCreate() const {
    return form_.Visible();
}

// The form's place on the screen is in the display's pixels, as the screen is; its size is
// the layout's.
RECT Win32FormPeer::Placement() const {
    const SIZE size = WindowSizeAt(dpi_);
    return {form_.Left(), form_.Top(), form_.Left() + size.cx, form_.Top() + size.cy};
}

SIZE Win32FormPeer::WindowSizeAt(DpiScale dpi) const {
    const SIZE layoutFrame = FrameAt(frame_.style, frame_.exStyle, DpiScale());
    const SIZE frame = FrameAt(frame_.style, frame_.exStyle, dpi);
    return {dpi.ToDevice(form_.Width() - layoutFrame.cx) + frame.cx,
            dpi.ToDevice(form_.Height() - layoutFrame.cy) + frame.cy};
}

// Before its window exists, a form is at the DPI of the monitor where it is placed.
DpiScale Win32FormPeer::PlacedDpi() const {
    return DpiAt(
        {form_.Left(), form_.Top(), form_.Left() + form_.Width(), form_.Top() + form_.Height()});
}

std::optional<Size> Win32FormPeer::ShownSize() const {
    const SIZE size = WindowSizeAt(hwnd_ ? dpi_ : PlacedDpi());
    return Size{size.cx, size.cy};
}

void Win32FormPeer::CreateWindowFor(HWND) {
    frame_ = Frame();
    dpi_ = PlacedDpi();
    // A modal form belongs to the window that was active, so it stays above it.
    HWND owner = form_.Modal() ? GetActiveWindow() : nullptr;
    MakeWindow(OwnWindowClass(), frame_.style, frame_.exStyle, owner);
}

void Win32FormPeer::Update() {
    const FrameStyle frame = Frame();
    if (frame.style != frame_.style || frame.exStyle != frame_.exStyle) {
        frame_ = frame;
        const LONG_PTR visible = GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_VISIBLE;
        SetWindowLongPtrW(hwnd_, GWL_STYLE, static_cast<LONG_PTR>(frame.style) | visible);
        SetWindowLongPtrW(hwnd_, GWL_EXSTYLE, static_cast<LONG_PTR>(frame.exStyle));
        SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    UpdateText();
    UpdatePlacement();
    InvalidateRect(hwnd_, nullptr, TRUE);
    const bool shown = (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0;
    if (form_.Visible() && !shown) {
        if (form_.Modal()) {
            const HWND active = GetActiveWindow();
            if (active && active != hwnd_)
                SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(active));
        }
        ShowWindow(hwnd_, SW_SHOW);
        SetForegroundWindow(hwnd_);
    } else if (!form_.Visible() && shown) {
        ShowWindow(hwnd_, SW_HIDE);
    }
    EnableWindow(hwnd_, form_.Enabled());
}

void Win32FormPeer::MoveToDpi(DpiScale dpi, const RECT& suggested) {
    dpi_ = dpi;
    // Not syncing: the form takes the place the system suggests.
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    form_.ForEachDescendant([](Control& control) {
        if (IPeer* peer = control.Peer())
            peer->Sync();
    });
}

void Win32FormPeer::BringToFront() {
    if (hwnd_)
        SetForegroundWindow(hwnd_);
}

void Win32FormPeer::EndSession() {
    // The close runs before the message returns; meanwhile the shutdown screen names it.
    const std::string& reason = form_.ClosingReason();
    const bool named = !reason.empty() && ShutdownBlockReasonCreate(hwnd_, ToUtf16(reason).c_str());
    Event([this] { form_.Close(); });
    if (named)
        ShutdownBlockReasonDestroy(hwnd_);
}

LRESULT Win32FormPeer::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (form_.Active())
                Event([this] { form_.Deactivate(); });
        } else {
            PostMessageW(hwnd_, ActivatedMessage, 0, 0);
        }
        break;
    case ActivatedMessage:
        if (GetActiveWindow() == hwnd_ && !form_.Active())
            Event([this] { form_.Activate(); });
        return 0;
    case WM_CLOSE:
        Event([this] { form_.Close(); });
        return 0;
    case WM_ENDSESSION:
        // A modal form is left to its owner, whose close ends the program.
        if (wParam && !form_.Modal())
            EndSession();
        return 0;
    case WM_WINDOWPOSCHANGED: {
        // Moved by the user or the system: the form keeps where it is.
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (!syncing() && !(pos->flags & SWP_NOMOVE && pos->flags & SWP_NOSIZE)) {
            RECT r;
            GetWindowRect(hwnd_, &r);
            const SIZE layoutFrame = FrameAt(frame_.style, frame_.exStyle, DpiScale());
            const SIZE frame = FrameAt(frame_.style, frame_.exStyle, dpi_);
            form_.SetBounds(r.left, r.top,
                            dpi_.ToLayout(r.right - r.left - frame.cx) + layoutFrame.cx,
                            dpi_.ToLayout(r.bottom - r.top - frame.cy) + layoutFrame.cy);
        }
        break;
    }
    case GetDpiScaledSizeMessage: {
        // The size the layout takes at the new DPI, not the old one stretched.
        *reinterpret_cast<SIZE*>(lParam) = WindowSizeAt(DpiScale(LOWORD(wParam)));
        return TRUE;
    }
    case DpiChangedMessage:
        MoveToDpi(DpiScale(LOWORD(wParam)), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    default:
        break;
    }
    return Win32Peer::WindowProc(msg, wParam, lParam);
}

} // namespace zt
