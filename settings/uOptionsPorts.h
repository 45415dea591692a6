// The serial ports as the Options dialog lists them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zt {

struct ListedPort {
    std::string name;    // "COM5": what the settings file keeps
    std::string caption; // what the list shows: the name, then Windows' name of the device
};

// The ports by number (COM2 before COM10), names that differ before their number as text
// ignoring case; duplicates stay. friendlyNames: Windows' device names by port name, such
// as "USB-SERIAL CH340 (COM5)", shown as "COM5 (USB-SERIAL CH340)".
std::vector<ListedPort> ListPorts(const std::vector<std::string>& names,
                                  const std::map<std::string, std::string>& friendlyNames);

// The name of the listed port whose name or caption is text, ignoring case.
std::optional<std::string> FindPort(const std::vector<ListedPort>& ports, const std::string& text);

// What the list shows for the port named name: its caption, or the name when not listed.
std::string PortCaption(const std::vector<ListedPort>& ports, const std::string& name);

} // namespace zt
