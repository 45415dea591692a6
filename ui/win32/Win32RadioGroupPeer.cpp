/*
 * A radio group drawn as a group box whose radio buttons are plain child windows of the group's
 * own window, without peers of their own. Update rebuilds the buttons when the item list changes,
 * lays them out in columns, and sets their fonts, check marks and enabled state from the group.
 * Clicks arrive as WM_COMMAND at this window and become ClickItem events.
 */
#include "ui/win32/Win32RadioGroupPeer.h"

#include "platform/win32/Utf16.h"
#include "ui/RadioGroup.h"
#include "ui/win32/Win32Host.h"
#include "ui/win32/Win32Theme.h"

#include <algorithm>

namespace zt {

Win32RadioGroupPeer::Win32RadioGroupPeer(Win32Host& host, RadioGroup& group)
    : Win32GroupBoxPeer(host, group), group_(group) {}

void Win32RadioGroupPeer::Update() {
    Win32GroupBoxPeer::Update();
    if (items_ != group_.Items()) {
        for (HWND b : buttons_)
            DestroyWindow(b);
        buttons_.clear();
        items_ = group_.Items();
        for (const std::string& item : items_) {
            // Non-automatic radio buttons never check themselves. The check marks come only from
            // ItemIndex below, so an index of -1 leaves every button unchecked.
            buttons_.push_back(CreateWindowExW(0, L"BUTTON", ToUtf16(item).c_str(),
                                               WS_CHILD | WS_VISIBLE | BS_RADIOBUTTON, 0, 0, 0, 0,
                                               hwnd_, nullptr, GetModuleHandleW(nullptr), nullptr));
            KeepClassicLook(buttons_.back());
        }
    }
    Arrange();
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        SendMessageW(buttons_[i], WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(ToUtf16(items_[i]))),
                     TRUE);
        SendMessageW(buttons_[i], BM_SETCHECK,
                     static_cast<int>(i) == group_.ItemIndex() ? BST_CHECKED : BST_UNCHECKED, 0);
        EnableWindow(buttons_[i], group_.Enabled());
    }
}

void Win32RadioGroupPeer::Arrange() {
    const int count = static_cast<int>(buttons_.size());
    if (count == 0)
        return;
    const int columns = std::min(group_.Columns(), count);
    // Items fill the columns top to bottom: 5 items in 2 columns give 3 per column, items 0 to 2
    // in the first column and 3 to 4 in the second.
    const int perColumn = (count + columns - 1) / columns;
    // Rows start below the caption's font height, or 4 layout pixels down without a caption, and
    // share the height left above a 4-pixel bottom margin.
    const int top = Px(group_.Caption().empty() ? 4 : group_.GetFont().height);
    const int width = (Px(group_.Width()) - Px(16)) / columns;
    const int height = std::max(1, (Px(group_.Height()) - top - Px(4)) / perColumn);
    // Above 96 DPI a column whose text needs more room takes it, pushing the next ones
    // right, up to the frame.
    const bool grow = Scale().Dpi() != DpiScale::LayoutDpi;
    int left = Px(8);
    for (int column = 0; column * perColumn < count; ++column) {
        const int first = column * perColumn, end = std::min(count, first + perColumn);
        int need = width;
        for (int i = first; grow && i < end; ++i) {
            const std::wstring text = ToUtf16(items_[static_cast<std::size_t>(i)]);
            need = std::max(need, CheckButtonWidth(FontFor(text), text, Scale().Dpi()));
        }
        // A column stops 2 pixels short of the frame's right edge and is at least 1 pixel wide.
        const int columnWidth = std::max(1, std::min(need, Px(group_.Width()) - Px(2) - left));
        for (int i = first; i < end; ++i)
            SetWindowPos(buttons_[i], HWND_TOP, left, top + (i - first) * height, columnWidth,
                         height, SWP_NOACTIVATE);
        left += columnWidth;
    }
}

LRESULT Win32RadioGroupPeer::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Clicks raised while syncing are ignored; commands from other children go on to the shared
    // handling.
    if (msg == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && !syncing()) {
        const auto it = std::find(buttons_.begin(), buttons_.end(), reinterpret_cast<HWND>(lParam));
        if (it != buttons_.end()) {
            const int index = static_cast<int>(it - buttons_.begin());
            Event([this, index] { group_.ClickItem(index); });
            return 0;
        }
    }
    return Win32GroupBoxPeer::WindowProc(msg, wParam, lParam);
}

} // namespace zt
