/*
 * Builds the dialog's port list from raw port names and Windows' device names, and maps between
 * what is stored and what is shown. ListPorts orders the names with ComesBefore and gives each a
 * caption through CaptionOf. FindPort turns a typed name or picked caption back into a name, and
 * PortCaption goes the other way. Every name comparison ignores case through Folded.
 */
#include "settings/uOptionsPorts.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace zt {
namespace {

char Folded(char c) {
    // The unsigned char cast keeps bytes above 127 out of the negative range that tolower does not
    // accept.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool SameText(std::string_view a, std::string_view b) {
    // The four-iterator std::equal compares lengths too, so "COM1" and "COM10" differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Folded(x) == Folded(y); });
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A port name as its prefix and the number it ends with ("COM", "10").
struct NameParts {
    std::string prefix;
    std::string_view number;
};

NameParts Split(const std::string& name) {
    // "COM010" splits into "com" and "10"; "COM" gives an empty number, and "COM0" keeps "0".
    std::size_t cut = name.size();
    while (cut > 0 && IsDigit(name[cut - 1]))
        --cut;
    std::string prefix = name.substr(0, cut);
    std::transform(prefix.begin(), prefix.end(), prefix.begin(), Folded);
    std::string_view number(name);
    number.remove_prefix(cut);
    while (number.size() > 1 && number.front() == '0')
        number.remove_prefix(1);
    return {prefix, number};
}

bool ComesBefore(const std::string& a, const std::string& b) {
    const NameParts x = Split(a);
    const NameParts y = Split(b);
    if (x.prefix != y.prefix)
        return x.prefix < y.prefix;
    // Numbers of any length, compared as numbers.
    if (x.number.size() != y.number.size())
        return x.number.size() < y.number.size();
    // With leading zeros gone, a longer digit string is the larger number, so COM2 sorts before
    // COM10 on length alone. Equal names compare false, so stable_sort keeps duplicates in their
    // input order.
    return x.number < y.number;
}

// Windows' device name without the port it already names at its end.
std::string DeviceName(const std::string& friendly, const std::string& port) {
    const std::string suffix = " (" + port + ")";
    // Strips " (COM5)" from "USB-SERIAL CH340 (COM5)" ignoring case; a device name that is only
    // the suffix is kept whole.
    if (friendly.size() > suffix.size() &&
        SameText(std::string_view(friendly).substr(friendly.size() - suffix.size()), suffix))
        return friendly.substr(0, friendly.size() - suffix.size());
    return friendly;
}

std::string CaptionOf(const std::string& name,
                      const std::map<std::string, std::string>& friendlyNames) {
    // A linear scan, because the map's own lookup is case-sensitive; an empty device name gives
    // the bare port name.
    for (const auto& [port, friendly] : friendlyNames)
        if (SameText(port, name) && !friendly.empty())
            return name + " (" + DeviceName(friendly, name) + ")";
    return name;
}

} // namespace

std::vector<ListedPort> ListPorts(const std::vector<std::string>& names,
                                  const std::map<std::string, std::string>& friendlyNames) {
    std::vector<std::string> sorted = names;
    std::stable_sort(sorted.begin(), sorted.end(), ComesBefore);
    std::vector<ListedPort> ports;
    for (const std::string& name : sorted)
        ports.push_back({name, CaptionOf(name, friendlyNames)});
    return ports;
}

std::optional<std::string> FindPort(const std::vector<ListedPort>& ports, const std::string& text) {
    // The first listed match wins.
    for (const ListedPort& port : ports)
        if (SameText(port.name, text) || SameText(port.caption, text))
            return port.name;
    return std::nullopt;
}

std::string PortCaption(const std::vector<ListedPort>& ports, const std::string& name) {
    for (const ListedPort& port : ports)
        if (SameText(port.name, name))
            return port.caption;
    return name;
}

} // namespace zt
