/*
 * Declares the peers of labels, edit boxes and combo boxes.
 */
#pragma once

#include "ui/win32/Win32Peer.h"

#include <string>
#include <vector>

namespace zt {

class ComboBox;
class Edit;
class Label;

class Win32LabelPeer : public Win32Peer {
public:
    Win32LabelPeer(Win32Host& host, Label& label);
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

protected:
    void CreateWindowFor(HWND parent) override;
    void Update() override;
    RECT Placement() const override;

private:
    // Computes the window style from the label's alignment and wrapping; Update also applies it to
    // a window that already exists.
    DWORD Style() const;
    Label& label_;
};

class Win32EditPeer : public Win32Peer {
public:
    Win32EditPeer(Win32Host& host, Edit& edit);
    void OnCommand(int code) override;
    HBRUSH OnCtlColor(HDC) override { return nullptr; }

protected:
    void CreateWindowFor(HWND parent) override;
    void Update() override;

private:
    Edit& edit_;
};

class Win32ComboBoxPeer : public Win32Peer {
public:
    Win32ComboBoxPeer(Win32Host& host, ComboBox& combo);
    void OnCommand(int code) override;
    HBRUSH OnCtlColor(HDC) override { return nullptr; }

protected:
    void CreateWindowFor(HWND parent) override;
    void Update() override;
    RECT Placement() const override;
    std::wstring FontSample() const override;

private:
    ComboBox& combo_;
    // The item list last put into the window, compared with the combo box's items to decide when
    // to refill it.
    std::vector<std::string> items_;
};

} // namespace zt
