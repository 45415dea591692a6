/*
 * Peers for labels, edit boxes and combo boxes, built on the system's STATIC, EDIT and COMBOBOX
 * classes. Each Update pushes the control's state into the window. The user's edits and selections
 * come back through OnCommand as events, and are ignored while syncing so that Update's own
 * changes do not echo back. A label draws its own text where the system would wrap it, and can
 * widen at high DPI; a combo box's window also covers its dropped list.
 */
#include "ui/win32/Win32TextPeers.h"

#include "platform/win32/Utf16.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Label.h"
#include "ui/win32/Win32Host.h"

#include <imm.h>

#include <algorithm>

namespace zt {

namespace {

// How far a combo box's list drops below its edit part.
constexpr int DropHeight = 200;

// Makes the dropped list wide enough for its widest item in the box's font; a list never
// gets narrower than its box.
void FitDroppedWidth(HWND combo, const std::vector<std::string>& items) {
    HDC dc = GetDC(combo);
    if (!dc)
        return;
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(combo, WM_GETFONT, 0, 0)));
    LONG widest = 0;
    for (const std::string& item : items) {
        const std::wstring text = ToUtf16(item);
        SIZE size{};
        if (GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size))
            widest = std::max(widest, size.cx);
    }
    SelectObject(dc, old);
    ReleaseDC(combo, dc);
    // Room for the list's edges and its vertical scroll bar is added to the widest text.
    const int margins = 4 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL);
    SendMessageW(combo, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(widest + margins), 0);
}

} // namespace

Win32LabelPeer::Win32LabelPeer(Win32Host& host, Label& label)
    : Win32Peer(host, label), label_(label) {}

DWORD Win32LabelPeer::Style() const {
    const DWORD style = WS_CHILD | SS_NOPREFIX;
    const Alignment alignment = label_.GetAlignment();
    // Wrapping labels use the system's aligned styles; SS_NOPREFIX shows & as itself.
    if (label_.WordWrap())
        return style | (alignment == Alignment::Right    ? SS_RIGHT
                        : alignment == Alignment::Center ? SS_CENTER
                                                         : SS_LEFT);
    // The system's centred and right-aligned statics always wrap, so those draw themselves.
    return style | (alignment == Alignment::Left ? SS_LEFTNOWORDWRAP : SS_OWNERDRAW);
}

bool Win32LabelPeer::OnDrawItem(const DRAWITEMSTRUCT& item) {
    RECT r = item.rcItem;
    // OnCtlColor also sets the text and background colours on the DC, besides giving the brush.
    FillRect(item.hDC, &r, OnCtlColor(item.hDC));
    const std::wstring text = WindowTextW(hwnd_);
    const HGDIOBJ old = SelectObject(item.hDC, FontFor(text));
    // Only right and centre alignment reach here, because left-aligned single-line labels use
    // SS_LEFTNOWORDWRAP.
    const UINT align = label_.GetAlignment() == Alignment::Right ? DT_RIGHT : DT_CENTER;
    DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &r,
              align | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(item.hDC, old);
    return true;
}

// Text does not grow exactly with the DPI: a label that takes its text's size takes the size
// it has at the display's DPI where that is larger, growing from the edge it keeps.
RECT Win32LabelPeer::Placement() const {
    RECT r = Win32Peer::Placement();
    if (!label_.AutoSize() || label_.WordWrap() || Scale().Dpi() == DpiScale::LayoutDpi)
        return r;
    const std::wstring text = ToUtf16(label_.Caption());
    const SIZE textSize = TextSize(FontFor(text), text);
    // Only growth is applied. A right-aligned label 60 pixels wide whose text needs 70 gets grow
    // 10, and its left edge moves 10 left. A centred label splits 10 into 5 on each side, and
    // splits 11 into 5 on the left and 6 on the right.
    const LONG grow = std::max(0L, textSize.cx - (r.right - r.left));
    if (label_.GetAlignment() == Alignment::Right)
        r.left -= grow;
    else if (label_.GetAlignment() == Alignment::Center) {
        r.left -= grow / 2;
        r.right += grow - grow / 2;
    } else
        r.right += grow;
    r.bottom = std::max(r.bottom, r.top + textSize.cy);
    return r;
}

void Win32LabelPeer::CreateWindowFor(HWND parent) {
    MakeWindow(L"STATIC", Style(), 0, parent);
}

void Win32LabelPeer::Update() {
    const LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE);
    // WS_VISIBLE and WS_DISABLED are kept from the window, since UpdateVisibleAndEnabled manages
    // them. The style is set before the base Update so that its repaint uses the new style.
    const LONG_PTR want = static_cast<LONG_PTR>(Style()) | (style & (WS_VISIBLE | WS_DISABLED));
    if (style != want)
        SetWindowLongPtrW(hwnd_, GWL_STYLE, want);
    Win32Peer::Update();
}

Win32EditPeer::Win32EditPeer(Win32Host& host, Edit& edit) : Win32Peer(host, edit), edit_(edit) {}

void Win32EditPeer::CreateWindowFor(HWND parent) {
    DWORD style = WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL;
    if (edit_.GetAlignment() == Alignment::Right)
        style |= ES_RIGHT;
    else if (edit_.GetAlignment() == Alignment::Center)
        style |= ES_CENTER;
    MakeWindow(L"EDIT", style, WS_EX_CLIENTEDGE, parent);
    // Removing the input context turns the IME off for this box.
    if (edit_.ImeOff())
        ImmAssociateContext(hwnd_, nullptr);
}

void Win32EditPeer::Update() {
    Win32Peer::Update();
    const LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE);
    const LONG_PTR want = edit_.NumbersOnly() ? style | ES_NUMBER : style & ~ES_NUMBER;
    if (style != want)
        SetWindowLongPtrW(hwnd_, GWL_STYLE, want);
    // A MaxLength of 0 gives the system's largest limit.
    SendMessageW(hwnd_, EM_LIMITTEXT, static_cast<WPARAM>(edit_.MaxLength()), 0);
}

void Win32EditPeer::OnCommand(int code) {
    // SetWindowTextW in UpdateText also raises EN_CHANGE, which is why changes are ignored while
    // syncing.
    if (code == EN_CHANGE && !syncing()) {
        const std::string text = WindowText(hwnd_);
        Event([this, text] { edit_.EnterText(text); });
    }
}

Win32ComboBoxPeer::Win32ComboBoxPeer(Win32Host& host, ComboBox& combo)
    : Win32Peer(host, combo), combo_(combo) {}

void Win32ComboBoxPeer::CreateWindowFor(HWND parent) {
    const DWORD kind = combo_.Style() == ComboStyle::DropDownList ? CBS_DROPDOWNLIST
                                                                  : CBS_DROPDOWN | CBS_AUTOHSCROLL;
    MakeWindow(L"COMBOBOX", WS_CHILD | WS_TABSTOP | WS_VSCROLL | kind, 0, parent);
}

RECT Win32ComboBoxPeer::Placement() const {
    RECT r = Win32Peer::Placement();
    // A combo box's window height includes its dropped list, so the list gets DropHeight layout
    // pixels below the edit part.
    r.bottom += Px(DropHeight);
    return r;
}

std::wstring Win32ComboBoxPeer::FontSample() const {
    // The text and all the items are joined, so the chosen font can show any of them.
    std::wstring sample = ToUtf16(combo_.Text());
    for (const std::string& item : combo_.Items())
        sample += ToUtf16(item);
    return sample;
}

void Win32ComboBoxPeer::Update() {
    // Items are sent again only when they differ from the last list sent; CB_RESETCONTENT also
    // clears the selection.
    const bool newItems = items_ != combo_.Items();
    if (newItems) {
        items_ = combo_.Items();
        SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
        for (const std::string& item : items_)
            SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToUtf16(item).c_str()));
    }
    // Selecting an item the user has just typed would select the whole text under the caret.
    const bool typed = combo_.Style() == ComboStyle::DropDown && combo_.ItemIndex() >= 0 &&
                       WindowText(hwnd_) == combo_.Text();
    // An ItemIndex of -1 clears the selection.
    if (!typed && SendMessageW(hwnd_, CB_GETCURSEL, 0, 0) != combo_.ItemIndex())
        SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(combo_.ItemIndex()), 0);
    // Only a drop-down has editable text, while a drop-down list shows its selected item.
    if (combo_.Style() == ComboStyle::DropDown)
        UpdateText();
    UpdateFont();
    if (newItems)
        FitDroppedWidth(hwnd_, items_);
    // The placement reads back the dropped height, which the window may round.
    RECT have;
    GetWindowRect(hwnd_, &have);
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd_), reinterpret_cast<POINT*>(&have), 2);
    const RECT want = Placement();
    // The height is left out of this comparison, so a rounded dropped height does not move the
    // window again on every update.
    if (have.left != want.left || have.top != want.top || have.right != want.right)
        SetWindowPos(hwnd_, nullptr, want.left, want.top, want.right - want.left,
                     want.bottom - want.top, SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateVisibleAndEnabled();
}

void Win32ComboBoxPeer::OnCommand(int code) {
    if (syncing())
        return;
    if (code == CBN_SELCHANGE) {
        const int index = static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
        // The index is -1 when no item is selected.
        Event([this, index] { combo_.SelectItem(index); });
    } else if (code == CBN_EDITCHANGE) {
        const std::string text = WindowText(hwnd_);
        Event([this, text] { combo_.EnterText(text); });
    }
}

} // namespace zt
