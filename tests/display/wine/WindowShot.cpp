/*
 * Saves what the screen shows of a window's client area as an uncompressed 24-bit BMP. It copies
 * the on-screen pixels into a memory bitmap, reads them back as device-independent rows, and
 * writes the file header, the info header and the rows in that order.
 */
#include "tests/display/wine/WindowShot.h"

#include "platform/win32/UniqueHandle.h"
#include "platform/win32/Utf16.h"

#include <fstream>
#include <vector>

namespace zt {

bool SaveWindowShot(HWND window, const std::string& path) {
    UpdateWindow(window);
    RECT r;
    GetClientRect(window, &r);
    // Maps the client rectangle to screen coordinates, since the copy reads from the whole
    // screen's DC.
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
    const int width = r.right - r.left, height = r.bottom - r.top;
    const UniqueScreenDc screen(GetDC(nullptr));
    const HDC memory = CreateCompatibleDC(screen.Get());
    const HBITMAP bitmap = CreateCompatibleBitmap(screen.Get(), width, height);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    // Copies from the screen, so anything covering the window shows in the shot.
    BitBlt(memory, 0, 0, width, height, screen.Get(), r.left, r.top, SRCCOPY);
    SelectObject(memory, old);
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    // A positive height asks GetDIBits for rows bottom-up, the order a BMP file stores them in.
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    // Rounds each row up to a multiple of four bytes. For example, a width of 5 gives 15 bytes,
    // stored as 16.
    const int stride = (width * 3 + 3) & ~3;
    std::vector<char> pixels(static_cast<std::size_t>(stride) * height);
    const int rows = GetDIBits(memory, bitmap, 0, height, pixels.data(),
                               reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    // The bitmap and DC are freed before this check, so a short read leaks nothing.
    if (rows != height)
        return false;
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42; // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    std::ofstream out(ToUtf16(path).c_str(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
    return out.good();
}

} // namespace zt
