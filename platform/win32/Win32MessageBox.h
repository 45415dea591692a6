#pragma once

#include "platform/IMessageBox.h"
#include "platform/IWindows.h"

#include <functional>
#include <string>

namespace zt {

// Message boxes with MessageBoxW, owned by the thread's active window; the centred variant
// is moved to the middle of the screen. While another program is in front, this program has
// no active window: the box is then owned by the main window and kept above every other
// window, so it is not left behind CALSAT32 (and asks for the foreground, which Windows may
// answer by flashing the taskbar button instead).
class Win32MessageBox : public IMessageBox {
public:
    explicit Win32MessageBox(std::string caption) : caption_(std::move(caption)) {}
    void Show(const std::string& text, MessageKind kind = MessageKind::Information,
              bool centred = false) override;
    // The main window, once there is one (0 until then).
    void SetMainWindow(std::function<WindowHandle()> mainWindow) {
        mainWindow_ = std::move(mainWindow);
    }

private:
    std::string caption_;
    std::function<WindowHandle()> mainWindow_;
};

} // namespace zt
