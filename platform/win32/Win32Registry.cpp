/*
 * Reads the registry and the Plug and Play device list with wide-character calls, returning UTF-8.
 * OpenKey and ReadString share the key held in current_. Each text buffer gets one character more
 * than the reported size, so an unterminated value still ends, and FromRegistryText drops every
 * trailing terminator. Failures give empty answers, not exceptions.
 */
#include "platform/win32/Win32Registry.h"

#include "platform/win32/Utf16.h"

#include <setupapi.h>

#include <utility>

namespace zt {

namespace {

std::wstring WithoutLeadingBackslash(const std::string& path) {
    // Paths here start from a root key, so one leading backslash is dropped before the call.
    return ToUtf16(!path.empty() && path.front() == '\\' ? path.substr(1) : path);
}

bool IsText(DWORD type) {
    return type == REG_SZ || type == REG_EXPAND_SZ;
}

// Registry strings need not be terminated, and may carry more than one terminator.
std::string FromRegistryText(std::wstring text) {
    while (!text.empty() && text.back() == L'\0')
        text.pop_back();
    return ToUtf8(text);
}

// The device setup class of serial and parallel ports.
constexpr GUID PortsClass = {
    0x4d36e978, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};
using UniqueDeviceList = UniqueOwner<HDEVINFO, &SetupDiDestroyDeviceInfoList>;

// The port name ("COM5") a ports-class device keeps in its device key.
std::string PortNameOf(HDEVINFO devices, SP_DEVINFO_DATA& device) {
    // SetupDiOpenDevRegKey reports failure as INVALID_HANDLE_VALUE rather than null, hence the
    // check before the key gets an owner.
    const HKEY opened =
        SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_QUERY_VALUE);
    if (opened == INVALID_HANDLE_VALUE)
        return {};
    const UniqueRegKey key(opened);
    DWORD size = 0;
    if (RegGetValueW(key.Get(), nullptr, L"PortName", RRF_RT_REG_SZ, nullptr, nullptr, &size) !=
        ERROR_SUCCESS)
        return {};
    // The size query answers in bytes with the terminator. "COM5" gives 10 bytes, so the buffer
    // holds 6 characters. The read then reports 10, substr keeps 5, and the terminator is dropped.
    std::wstring name(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(name.size() * sizeof(wchar_t));
    if (RegGetValueW(key.Get(), nullptr, L"PortName", RRF_RT_REG_SZ, nullptr, name.data(), &size) !=
        ERROR_SUCCESS)
        return {};
    return FromRegistryText(name.substr(0, size / sizeof(wchar_t)));
}

// A text property of a device; empty when it has none.
std::string DeviceText(HDEVINFO devices, SP_DEVINFO_DATA& device, DWORD property) {
    DWORD size = 0;
    // Called without a buffer only to learn the size; a property the device lacks leaves size at
    // 0.
    SetupDiGetDeviceRegistryPropertyW(devices, &device, property, nullptr, nullptr, 0, &size);
    if (size == 0)
        return {};
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    DWORD type = 0;
    // Only REG_SZ is taken; any other type reads as empty.
    if (!SetupDiGetDeviceRegistryPropertyW(
            devices, &device, property, &type, reinterpret_cast<BYTE*>(text.data()),
            static_cast<DWORD>(text.size() * sizeof(wchar_t)), nullptr) ||
        type != REG_SZ)
        return {};
    return FromRegistryText(text);
}

} // namespace

bool Win32Registry::OpenKey(const std::string& path) {
    const bool absolute = !path.empty() && path.front() == '\\';
    // With no key open, a relative path is also taken from HKEY_CURRENT_USER.
    const HKEY base = absolute || !current_ ? HKEY_CURRENT_USER : current_.Get();
    UniqueRegKey key;
    if (RegOpenKeyExW(base, WithoutLeadingBackslash(path).c_str(), 0, KEY_READ, key.Receive()) !=
        ERROR_SUCCESS)
        return false;
    // The key is replaced only on success; a failed open keeps the one opened before.
    current_ = std::move(key);
    return true;
}

void Win32Registry::CloseKey() {
    current_.Reset();
}

std::string Win32Registry::ReadString(const std::string& name) {
    if (!current_)
        return {};
    const std::wstring wname = ToUtf16(name);
    // The value may grow between the size query and the read; try again then.
    for (int attempt = 0; attempt < 3; ++attempt) {
        DWORD type = 0;
        DWORD bytes = 0;
        if (RegQueryValueExW(current_.Get(), wname.c_str(), nullptr, &type, nullptr, &bytes) !=
                ERROR_SUCCESS ||
            !IsText(type))
            return {};
        // Sized from the query plus one character. If the value grew in the meantime, the read
        // answers ERROR_MORE_DATA and the size is asked again, three times at most, then the
        // answer is empty.
        std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
        DWORD size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        const LONG rc = RegQueryValueExW(current_.Get(), wname.c_str(), nullptr, &type,
                                         reinterpret_cast<BYTE*>(text.data()), &size);
        if (rc == ERROR_MORE_DATA)
            continue;
        if (rc != ERROR_SUCCESS || !IsText(type))
            return {};
        text.resize(size / sizeof(wchar_t));
        return FromRegistryText(std::move(text));
    }
    return {};
}

bool Win32Registry::KeyOpens(const std::string& path) {
    // KEY_ALL_ACCESS makes this true only when the key exists under HKEY_CURRENT_USER and opens
    // with full rights, not just for reading.
    UniqueRegKey key;
    return RegOpenKeyExW(HKEY_CURRENT_USER, WithoutLeadingBackslash(path).c_str(), 0,
                         KEY_ALL_ACCESS, key.Receive()) == ERROR_SUCCESS;
}

std::vector<std::string> Win32Registry::LocalMachineStrings(const std::string& path) {
    std::vector<std::string> strings;
    UniqueRegKey key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, WithoutLeadingBackslash(path).c_str(), 0, KEY_READ,
                      key.Receive()) != ERROR_SUCCESS)
        return strings;
    DWORD maxName = 0;
    DWORD maxData = 0;
    RegQueryInfoKeyW(key.Get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     &maxName, &maxData, nullptr, nullptr);
    // maxName counts characters without the terminator and maxData counts bytes, hence the
    // conversions. Both buffers are reused for every value.
    std::wstring name(maxName + 1, L'\0');
    std::wstring data(maxData / sizeof(wchar_t) + 1, L'\0');
    for (DWORD index = 0;; ++index) {
        // Both lengths are reset each round because RegEnumValueW overwrites them with what it
        // wrote.
        DWORD nameLen = static_cast<DWORD>(name.size());
        DWORD dataSize = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        DWORD type = 0;
        const LONG rc = RegEnumValueW(key.Get(), index, name.data(), &nameLen, nullptr, &type,
                                      reinterpret_cast<BYTE*>(data.data()), &dataSize);
        // Ends at ERROR_NO_MORE_ITEMS, but also at any other failure, such as a value grown past
        // the buffer, which drops the values after it.
        if (rc != ERROR_SUCCESS)
            break;
        if (type == REG_SZ)
            strings.push_back(FromRegistryText(data.substr(0, dataSize / sizeof(wchar_t))));
    }
    return strings;
}

std::map<std::string, std::string> Win32Registry::SerialPortFriendlyNames() {
    std::map<std::string, std::string> names;
    const UniqueDeviceList devices(
        SetupDiGetClassDevsW(&PortsClass, nullptr, nullptr, DIGCF_PRESENT));
    if (!devices)
        return names;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    // The loop ends when the enumeration fails, which is also how it reports that no devices
    // remain.
    for (DWORD index = 0; SetupDiEnumDeviceInfo(devices.Get(), index, &device); ++index) {
        const std::string port = PortNameOf(devices.Get(), device);
        if (port.empty())
            continue;
        // Device Manager's name; a device without one is known by its description.
        std::string name = DeviceText(devices.Get(), device, SPDRP_FRIENDLYNAME);
        if (name.empty())
            name = DeviceText(devices.Get(), device, SPDRP_DEVICEDESC);
        if (!name.empty())
            names.emplace(port, name);
    }
    return names;
}

} // namespace zt
