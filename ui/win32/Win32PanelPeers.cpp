/*
 * Windows for panels, group boxes and pictures, each a window of the renderer's own class that
 * builds on the shared peer's painting and placement. A panel paints its background, up to two
 * bevels and a centred caption. A right click on it opens a popup menu built from its actions, and
 * the chosen action runs as an event once the menu is destroyed. A group box puts a system
 * group-box frame inside its own window, and a picture shrinks its window to the extent of its
 * shapes.
 */
#include "ui/win32/Win32PanelPeers.h"

#include "platform/win32/Utf16.h"
#include "ui/Action.h"
#include "ui/Panel.h"
#include "ui/Picture.h"
#include "ui/PopupMenu.h"
#include "ui/win32/Win32Drawing.h"
#include "ui/win32/Win32Host.h"
#include "ui/win32/Win32Theme.h"

#include <algorithm>

namespace zt {

namespace {

// Children are clipped out of the container's painting, and WS_EX_CONTROLPARENT at creation lets
// dialog-style tab navigation move into the children.
constexpr DWORD ContainerStyle = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;

UINT EdgeOf(Bevel bevel) {
    return bevel == Bevel::Raised ? BDR_RAISEDOUTER : BDR_SUNKENOUTER;
}

} // namespace

Win32PanelPeer::Win32PanelPeer(Win32Host& host, Panel& panel)
    : Win32Peer(host, panel), panel_(panel) {}

void Win32PanelPeer::CreateWindowFor(HWND parent) {
    MakeWindow(OwnWindowClass(), ContainerStyle, WS_EX_CONTROLPARENT, parent);
}

void Win32PanelPeer::Paint(HDC dc, const RECT& client) {
    FillBackground(dc, client);
    RECT r = client;
    if (panel_.BevelOuter() != Bevel::None) {
        DrawEdge(dc, &r, EdgeOf(panel_.BevelOuter()), BF_RECT);
        // The inner bevel is drawn one pixel inside the outer one, and the caption is centred in
        // the rectangle that is left.
        InflateRect(&r, -1, -1);
    }
    if (panel_.BevelInner() != Bevel::None)
        DrawEdge(dc, &r, panel_.BevelInner() == Bevel::Raised ? BDR_RAISEDINNER : BDR_SUNKENINNER,
                 BF_RECT);
    if (!panel_.Caption().empty()) {
        const std::wstring text = ToUtf16(panel_.Caption());
        const HGDIOBJ old = SelectObject(dc, FontFor(text));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, ToColorRef(panel_.GetFont().color));
        DrawTextW(dc, text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        SelectObject(dc, old);
    }
}

LRESULT Win32PanelPeer::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CONTEXTMENU && panel_.GetPopupMenu()) {
        ShowMenu(lParam);
        return 0;
    }
    return Win32Peer::WindowProc(msg, wParam, lParam);
}

void Win32PanelPeer::ShowMenu(LPARAM at) {
    const auto& items = panel_.GetPopupMenu()->Items();
    const HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Action* action = items[i];
        // A null entry becomes a separator and takes no command id.
        if (!action) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        if (!action->visible)
            continue;
        std::string text = action->caption;
        if (!action->shortCut.Empty()) {
            text += '\t';
            text += action->shortCut.Text();
        }
        // Hidden items are skipped, but each item's id is its position plus one. With items A,
        // null, B the ids are 1 and 3, and a choice of 3 maps back to items[2]; 0 stays free to
        // mean no choice.
        AppendMenuW(menu, MF_STRING | (action->enabled ? 0 : MF_GRAYED), i + 1,
                    ToUtf16(text).c_str());
    }
    // Each half is read as a signed short, so points left of or above the primary monitor come out
    // negative.
    POINT p{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    if (at == -1) // from the keyboard
        GetCursorPos(&p);
    // The menu closes properly only when its owner is in the foreground.
    const HWND root = GetAncestor(hwnd_, GA_ROOT);
    SetForegroundWindow(root);
    // TPM_RETURNCMD with TPM_NONOTIFY returns the chosen id instead of sending WM_COMMAND, and
    // returns 0 when the menu is dismissed.
    const UINT chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, p.x,
                                       p.y, 0, root, nullptr);
    DestroyMenu(menu);
    PostMessageW(root, WM_NULL, 0, 0);
    // The bounds and null checks drop cancelled choices, and the action is dispatched only after
    // the menu is destroyed.
    if (chosen > 0 && chosen <= items.size() && items[chosen - 1])
        Event([action = items[chosen - 1]] { action->Execute(); });
}

void Win32GroupBoxPeer::CreateWindowFor(HWND parent) {
    // The frame does not paint its inside: this window's background must show through.
    MakeWindow(OwnWindowClass(), WS_CHILD | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, parent);
    // The frame is placed at 0, 0 inside this window, covers the whole control and is sent to the
    // bottom of the z-order in Update, so the group's children draw over it. It has no peer of its
    // own, so its colour requests are answered with this window's colours.
    frame_ = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, 0, 0, 0,
                             hwnd_, nullptr, GetModuleHandleW(nullptr), nullptr);
    KeepClassicLook(frame_);
}

void Win32GroupBoxPeer::Update() {
    Win32Peer::Update();
    const std::wstring caption = ToUtf16(control_.Caption());
    SetWindowTextW(frame_, caption.c_str());
    SendMessageW(frame_, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(caption)), TRUE);
    SetWindowPos(frame_, HWND_BOTTOM, 0, 0, Px(control_.Width()), Px(control_.Height()),
                 SWP_NOACTIVATE);
    EnableWindow(frame_, control_.Enabled());
}

Win32PicturePeer::Win32PicturePeer(Win32Host& host, Picture& picture)
    : Win32Peer(host, picture), picture_(picture) {}

void Win32PicturePeer::CreateWindowFor(HWND parent) {
    MakeWindow(OwnWindowClass(), WS_CHILD, 0, parent);
}

// Beside and below its drawing a picture is see-through, so a label it overlaps stays
// readable: its window covers no more than its shapes.
RECT Win32PicturePeer::Placement() const {
    RECT r = Win32Peer::Placement();
    if (picture_.Shapes().empty())
        return r;
    // Extents are measured from the window's origin, since the shapes are drawn from {0, 0}. A
    // control at (10, 20) sized 100 by 80 whose shapes reach 40 across and 30 down gets the window
    // (10, 20)-(50, 50), which is never larger than the control.
    int right = 0, bottom = 0;
    for (const Shape& s : picture_.Shapes()) {
        const RECT shape = ShapeRect(s, Scale());
        right = std::max(right, static_cast<int>(shape.right));
        bottom = std::max(bottom, static_cast<int>(shape.bottom));
    }
    r.right = std::min(r.right, r.left + right);
    r.bottom = std::min(r.bottom, r.top + bottom);
    return r;
}

void Win32PicturePeer::Paint(HDC dc, const RECT& client) {
    FillBackground(dc, client);
    DrawShapes(dc, host_.Gdi(), {0, 0}, picture_.Shapes(), Scale());
}

} // namespace zt
