/*
 * An in-memory registry that tests fill through SetString or `keys`. OpenKey resolves a path
 * against the open key and keeps it in `current`, and ReadString then reads from it. A key counts
 * as present when it, or any key below it, is stored, with names compared ignoring case.
 * Local-machine strings and serial port names come from separate maps.
 */
#pragma once

#include "platform/IRegistry.h"
#include "tests/fakes/CaseInsensitive.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zt {

// An in-memory registry below the current user's root. Keys are full paths without the
// leading backslash ("Software\\Vendor"); a key's parents exist too.
class FakeRegistry : public IRegistry {
public:
    // Creates the key if it is not there yet.
    void SetString(const std::string& key, const std::string& name, const std::string& value) {
        keys[key][name] = value;
    }
    // The key stays even when its last value goes, and is created if it was absent.
    void DeleteValue(const std::string& key, const std::string& name) { keys[key].erase(name); }

    // A leading backslash makes the path absolute; otherwise it is joined below the open key. For
    // example, with "Software" open, "Vendor" opens "Software\Vendor". An empty path reopens the
    // current key, or with none open, the root.
    bool OpenKey(const std::string& path) override {
        std::string full = path;
        if (!path.empty() && path.front() == '\\')
            full = path.substr(1);
        else if (current && !path.empty())
            full = *current + "\\" + path;
        else if (current)
            full = *current;
        // A key that is not found leaves the previously open key in place.
        if (!Exists(full))
            return false;
        current = full;
        return true;
    }
    void CloseKey() override { current.reset(); }
    std::string ReadString(const std::string& name) override {
        // With no key open, or a key or value missing, the result is an empty string.
        if (!current)
            return {};
        const auto key = keys.find(*current);
        if (key == keys.end())
            return {};
        const auto value = key->second.find(name);
        return value == key->second.end() ? std::string() : value->second;
    }
    bool KeyOpens(const std::string& path) override {
        return Exists(!path.empty() && path.front() == '\\' ? path.substr(1) : path);
    }
    std::vector<std::string> LocalMachineStrings(const std::string& path) override {
        const auto key = machineStrings.find(path);
        return key == machineStrings.end() ? std::vector<std::string>() : key->second;
    }

    std::map<std::string, std::map<std::string, std::string, CaseInsensitiveLess>,
             CaseInsensitiveLess>
        keys;
    std::map<std::string, std::string> SerialPortFriendlyNames() override { return friendlyNames; }

    std::map<std::string, std::vector<std::string>, CaseInsensitiveLess> machineStrings;
    std::map<std::string, std::string> friendlyNames;
    std::optional<std::string> current;

private:
    // Matches a stored key itself or any stored key that continues with a backslash. With
    // "Software\Vendor\App" stored, "software\vendor" exists, but "Software\Ven" does not, because
    // the next character is 'd'. The empty path is the root and always exists.
    bool Exists(const std::string& full) const {
        if (full.empty())
            return true;
        for (const auto& [key, values] : keys)
            if (EqualIgnoringCase(key, full) ||
                (key.size() > full.size() && key[full.size()] == '\\' &&
                 EqualIgnoringCase(key.substr(0, full.size()), full)))
                return true;
        return false;
    }
};

} // namespace zt
