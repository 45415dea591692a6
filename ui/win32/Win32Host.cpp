/*
 * Connects the framework to Win32. It registers the window class the peers share and a
 * message-only window whose procedure fires the framework's timers. It creates the peer type for
 * each control kind, maps window handles to peers, and runs the message loops. Every queued
 * message goes through Process, which offers key presses to the form first, then dialog
 * navigation, then normal dispatch. Text and frame sizes are reported at the default DpiScale, the
 * layout's.
 */
#include "ui/win32/Win32Host.h"

#include "platform/win32/Utf16.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"
#include "ui/Picture.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"
#include "ui/Timer.h"
#include "ui/win32/Win32ButtonPeers.h"
#include "ui/win32/Win32Dpi.h"
#include "ui/win32/Win32FormPeer.h"
#include "ui/win32/Win32PagePeers.h"
#include "ui/win32/Win32PanelPeers.h"
#include "ui/win32/Win32RadioGroupPeer.h"
#include "ui/win32/Win32TextPeers.h"
#include "ui/win32/Win32TimerPeer.h"

#include <commctrl.h>

#include <vector>

namespace zt {

namespace {

const wchar_t* const TimerClass = L"ZenitrackTimers";

void RegisterClasses(HINSTANCE instance, WNDPROC timerProc) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = Win32Peer::OwnWindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Resource 1 first, then the named resource; a class left with no icon gets the system
    // default.
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    if (!wc.hIcon)
        wc.hIcon = LoadIconW(instance, L"MAINICON");
    wc.lpszClassName = OwnWindowClass();
    RegisterClassExW(&wc); // a second host finds it registered already

    WNDCLASSEXW timers{};
    timers.cbSize = sizeof timers;
    timers.lpfnWndProc = timerProc;
    timers.hInstance = instance;
    timers.lpszClassName = TimerClass;
    RegisterClassExW(&timers);
}

// Keeps only visible, enabled windows, so RunModal later re-enables just the windows it disabled
// itself.
BOOL CALLBACK CollectEnabled(HWND window, LPARAM list) {
    if (IsWindowVisible(window) && IsWindowEnabled(window))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

} // namespace

// Common controls are set up before any peer makes a tab control. The host pointer passed as the
// create parameter is stored at WM_NCCREATE, and the constructor throws if the timer window cannot
// be made.
Win32Host::Win32Host() {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterClasses(instance, TimerProc);
    timerWindow_.Reset(
        CreateWindowExW(0, TimerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, this));
    if (!timerWindow_)
        throw std::runtime_error("CreateWindowEx failed for the timer window");
}

Win32Host::~Win32Host() = default;

// Timer ids arrive in wParam and map to Timer objects through timers_. An unknown id, or a message
// before the host pointer is stored, is ignored.
LRESULT CALLBACK Win32Host::TimerProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    } else if (msg == WM_TIMER) {
        auto* host = reinterpret_cast<Win32Host*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // When host is null the default iterator is never compared, because the test below checks
        // host first.
        const auto it = host ? host->timers_.find(wParam) : decltype(host->timers_.end()){};
        if (host && it != host->timers_.end()) {
            Timer& timer = *it->second;
            Application& app = timer.Owner().App();
            // Fire runs while an EventScope on the application's dispatcher is held, ending when
            // Fire returns.
            Dispatcher::EventScope scope(app.EventDispatcher());
            timer.Fire();
        }
        return 0;
    }
    return DefWindowProcW(window, msg, wParam, lParam);
}

// Each overload makes the peer class matching its control kind, bound to this host and the
// control.
std::unique_ptr<IPeer> Win32Host::CreatePeer(Form& form) {
    return std::make_unique<Win32FormPeer>(*this, form);
}

std::unique_ptr<IPeer> Win32Host::CreatePeer(Label& control) {
    return std::make_unique<Win32LabelPeer>(*this, control);
}

std::unique_ptr<IPeer> Win32Host::CreatePeer(Button& control) {
    return std::make_unique<Win32ButtonPeer>(*this, control);
}

std::unique_ptr<IPeer> Win32Host::CreatePeer(SpeedButton& control) {
    return std::make_unique<Win32SpeedButtonPeer>(*this, control);
}

std::unique_ptr<IPeer> Win32Host::CreatePeer(CheckBox& control) {
    return std::make_unique<Win32CheckBoxPeer>(*this, control);
}

std::unique_ptr<IPeer> Win32Host::CreatePeer(Edit& control) {
    return std::make_unique<Win32EditPeer>(*this, control);
}

std::unique_ptr<IPeer> Win32Host::CreatePeer(ComboBox& control) {
    return std::make_unique<Win32ComboBoxPeer>(*this, control);
}

std::unique_ptr<IPeer> Win32Host::CreatePeer(RadioGroup& control) {
    return std::make_unique<Win32RadioGroupPeer>(*this, control);
}

std::unique_ptr<IPeer> Win32Host::CreatePeer(Panel& control) {
    return std::make_unique<Win32PanelPeer>(*this, control);
}

std::unique_ptr<IPeer> Win32Host::CreatePeer(GroupBox& control) {
    return std::make_unique<Win32GroupBoxPeer>(*this, control);
}

std::unique_ptr<IPeer> Win32Host::CreatePeer(PageControl& control) {
    return std::make_unique<Win32PageControlPeer>(*this, control);
}

std::unique_ptr<IPeer> Win32Host::CreatePeer(TabSheet& control) {
    return std::make_unique<Win32TabSheetPeer>(*this, control);
}

std::unique_ptr<IPeer> Win32Host::CreatePeer(Picture& control) {
    return std::make_unique<Win32PicturePeer>(*this, control);
}

std::unique_ptr<IPeer> Win32Host::CreatePeer(Timer& timer) {
    return std::make_unique<Win32TimerPeer>(*this, timer);
}

void Win32Host::Register(HWND window, Win32Peer* peer) {
    peers_[window] = peer;
}

void Win32Host::Unregister(HWND window) {
    peers_.erase(window);
}

Win32Peer* Win32Host::ExactPeerOf(HWND window) const {
    const auto it = peers_.find(window);
    return it == peers_.end() ? nullptr : it->second;
}

// Walks up through GetParent, so a window without its own peer resolves to the nearest ancestor
// that has one.
Win32Peer* Win32Host::PeerOf(HWND window) const {
    for (; window; window = GetParent(window))
        if (Win32Peer* peer = ExactPeerOf(window))
            return peer;
    return nullptr;
}

// Only key-down messages reach the form, and Shift, Ctrl or Alt pressed alone is skipped. The form
// is the peer of the message window's root, and its active control is set from the focus before
// KeyDown runs. A true result stops the message from being dispatched.
bool Win32Host::FormKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)
        return false;
    const Key key = static_cast<Key>(msg.wParam);
    if (key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU)
        return false;
    Win32Peer* root = ExactPeerOf(GetAncestor(msg.hwnd, GA_ROOT));
    auto* form = root ? dynamic_cast<Form*>(&root->Subject()) : nullptr;
    if (!form)
        return false;
    Win32Peer* focused = PeerOf(GetFocus());
    form->SetActiveControl(focused && focused != root ? &focused->Subject() : nullptr);
    const ShiftState shift{.shift = GetKeyState(VK_SHIFT) < 0,
                           .ctrl = GetKeyState(VK_CONTROL) < 0,
                           .alt = (msg.lParam & (1 << 29)) != 0};
    bool used = true; // a handler that failed has had the key
    root->Event([&] { used = form->KeyDown(key, shift); });
    return used;
}

void Win32Host::Process(MSG& msg) {
    if (FormKey(msg))
        return;
    const HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    // Dialog navigation such as Tab between controls applies only to top-level windows that have a
    // peer here.
    if (root && ExactPeerOf(root) && IsDialogMessageW(root, &msg))
        return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

// Every other visible, enabled window of this thread is disabled for the loop and re-enabled
// afterwards, whether the dialog closed or the program is quitting.
void Win32Host::RunModal(Form& form) {
    const HWND self = reinterpret_cast<HWND>(form.Handle());
    std::vector<HWND> others;
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&others));
    for (HWND w : others)
        if (w != self)
            EnableWindow(w, FALSE);
    MSG msg;
    while (!form.ModalDone()) {
        // GetMessageW gives 0 for WM_QUIT, whose wParam is the exit code, and -1 on error; either
        // ends the modal loop.
        if (GetMessageW(&msg, nullptr, 0, 0) <= 0) {
            // The program is ending: leave the dialog as cancelled and pass the quit on.
            PostQuitMessage(static_cast<int>(msg.wParam));
            form.SetModalResult(ModalResult::Cancel);
            break;
        }
        Process(msg);
    }
    for (HWND w : others)
        if (w != self)
            EnableWindow(w, TRUE);
}

// Ends when the main form is hidden or on WM_QUIT or error; unlike RunModal, it does not re-post
// the quit.
void Win32Host::Run(Form& main) {
    MSG msg;
    while (main.Visible()) {
        if (GetMessageW(&msg, nullptr, 0, 0) <= 0)
            break;
        Process(msg);
    }
}

// In the layout's pixels: the font at its layout height.
Size Win32Host::MeasureText(const Font& font, std::string_view text) {
    const std::wstring wide = ToUtf16(text);
    // Measured in the face FontFor picks for this very text, so Japanese text is measured in the
    // Japanese face.
    const SIZE size = TextSize(gdi_.FontFor(font, wide), wide);
    return {size.cx, size.cy};
}

// The primary monitor's size in pixels.
Size Win32Host::ScreenSize() {
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

// In the layout's pixels: the form peer puts the frame of the display's DPI around the
// scaled client area.
Size Win32Host::FrameSize(BorderStyle style) {
    const FrameStyle frame = FrameStyleOf(style);
    const SIZE size = FrameAt(frame.style, frame.exStyle, DpiScale());
    return {size.cx, size.cy};
}

} // namespace zt
