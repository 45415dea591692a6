#pragma once

#include "ui/BorderStyle.h"
#include "ui/win32/Win32Peer.h"

namespace zt {

class Form;

struct FrameStyle {
    DWORD style;
    DWORD exStyle;
};
FrameStyle FrameStyleOf(BorderStyle border, bool captionButtons = true);

// A form's top-level window. Activation reaches the form through a posted message, so a
// form's activation handler never runs inside another window's call.
class Win32FormPeer : public Win32Peer {
public:
    Win32FormPeer(Win32Host& host, Form& form);
    void BringToFront() override;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    DpiScale Scale() const override { return dpi_; }
    std::optional<Size> ShownSize() const override;

protected:
    bool ReadyToCreate() const override;
    void CreateWindowFor(HWND parent) override;
    void Update() override;
    RECT Placement() const override;

private:
    // The system may end the process as soon as its end-of-session message returns.
    void EndSession();
    FrameStyle Frame() const;
    // The window's size at this DPI: the client area scaled, in the frame of that DPI.
    SIZE WindowSizeAt(DpiScale dpi) const;
    DpiScale PlacedDpi() const;
    // Shown on a monitor of another DPI: the whole form is laid out anew.
    void MoveToDpi(DpiScale dpi, const RECT& suggested);

    Form& form_;
    FrameStyle frame_;
    DpiScale dpi_;
};

} // namespace zt
