// Windows' names of the serial ports, from the devices of the ports setup class.
#include "platform/win32/Win32Registry.h"

#include <windows.h>

#include <setupapi.h>

#include <gtest/gtest.h>

namespace zt {
namespace {

constexpr GUID PortsClass = {
    0x4d36e978, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};

// A ports-class device made for the test and removed again, as a driver's installation
// leaves one: its port name in the device key, its friendly name as a property.
class PortDevice {
public:
    PortDevice(const wchar_t* id, const wchar_t* port, const wchar_t* friendly) {
        list_ = SetupDiCreateDeviceInfoList(&PortsClass, nullptr);
        info_.cbSize = sizeof info_;
        if (!SetupDiCreateDeviceInfoW(list_, id, &PortsClass, nullptr, nullptr, DICD_GENERATE_ID,
                                      &info_) ||
            !SetupDiRegisterDeviceInfo(list_, &info_, 0, nullptr, nullptr, nullptr))
            return;
        made_ = true;
        if (friendly)
            SetupDiSetDeviceRegistryPropertyW(
                list_, &info_, SPDRP_FRIENDLYNAME, reinterpret_cast<const BYTE*>(friendly),
                static_cast<DWORD>((wcslen(friendly) + 1) * sizeof(wchar_t)));
        const HKEY key = SetupDiCreateDevRegKeyW(list_, &info_, DICS_FLAG_GLOBAL, 0, DIREG_DEV,
                                                 nullptr, nullptr);
        if (key == INVALID_HANDLE_VALUE)
            return;
        RegSetValueExW(key, L"PortName", 0, REG_SZ, reinterpret_cast<const BYTE*>(port),
                       static_cast<DWORD>((wcslen(port) + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    }
    ~PortDevice() {
        if (made_)
            SetupDiRemoveDevice(list_, &info_);
        SetupDiDestroyDeviceInfoList(list_);
    }
    bool Made() const { return made_; }

private:
    HDEVINFO list_ = INVALID_HANDLE_VALUE;
    SP_DEVINFO_DATA info_{};
    bool made_ = false;
};

TEST(Win32PortNames, EachPortDeviceGivesItsFriendlyNameByPortName) {
    const PortDevice ch340(L"ZTTESTCH340", L"COM5", L"USB-SERIAL CH340 (COM5)");
    const PortDevice bare(L"ZTTESTBARE", L"COM12", nullptr);
    ASSERT_TRUE(ch340.Made() && bare.Made()) << "error " << GetLastError();
    Win32Registry registry;
    const auto names = registry.SerialPortFriendlyNames();
    ASSERT_TRUE(names.count("COM5"));
    EXPECT_EQ(names.at("COM5"), "USB-SERIAL CH340 (COM5)");
    EXPECT_FALSE(names.count("COM12")) << "a port device without a name of its own";
}

} // namespace
} // namespace zt
