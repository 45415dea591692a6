/*
 * Turns the settings file's comma text into the six-entry beep table and back. SplitCommaText cuts
 * the text into items, and ParseBeepTable pads them, converts them and bounds the durations.
 * FormatBeepTable writes the table as comma-joined integers with no blanks or quotes.
 */
#include "app/BeepTable.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace zt {
namespace {

bool IsBlank(char c) {
    // Control characters 1 to 31 and the space are blanks; a NUL byte is not, so it stays inside
    // an unquoted item.
    return c >= 1 && c <= ' ';
}

// A double-quoted item; a doubled quote inside stands for one.
std::string TakeQuoted(std::string_view text, size_t& i) {
    std::string item;
    // Starts on the opening quote and leaves i just past the closing one. With no closing quote, i
    // ends at the end of the text and the rest of it becomes the item.
    for (++i; i < text.size(); ++i) {
        if (text[i] == '"') {
            // For "a""b" the item is a"b.
            if (i + 1 < text.size() && text[i + 1] == '"')
                ++i;
            else {
                ++i;
                break;
            }
        }
        item += text[i];
    }
    return item;
}

std::optional<int> ToInt(std::string_view item) {
    // from_chars does not accept a plus sign, so it is removed first.
    if (!item.empty() && item.front() == '+')
        item.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
    // Rejects an empty item, trailing text such as "12ms", and values outside int's range.
    if (item.empty() || ec != std::errc() || end != item.data() + item.size())
        return std::nullopt;
    return value;
}

} // namespace

std::vector<std::string> SplitCommaText(std::string_view text) {
    std::vector<std::string> items;
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
    };
    skipBlanks();
    while (i < text.size()) {
        if (text[i] == '"')
            items.push_back(TakeQuoted(text, i));
        else {
            const size_t start = i;
            while (i < text.size() && !IsBlank(text[i]) && text[i] != ',')
                ++i;
            items.emplace_back(text.substr(start, i - start));
        }
        skipBlanks();
        // A comma at the very end adds one empty item, so "1," gives two items. Two commas in a
        // row give an empty item between them: "1,,2" gives "1", "" and "2".
        if (i < text.size() && text[i] == ',') {
            ++i;
            if (i == text.size())
                items.emplace_back();
            skipBlanks();
        }
    }
    return items;
}

TBeepTable ParseBeepTable(std::string_view text) {
    // The padding gives 0 for each missing item: "500" becomes 500,0,0,0,0,0. A text ending in a
    // comma yields an empty item, which takes the default value.
    const auto items = SplitCommaText(std::string(text) + ",0,0,0,0,0,0");
    // Starts at all zeros, and each of the first six items overwrites its slot.
    TBeepTable table{};
    // An unclosed quote swallows the padding too.
    for (size_t i = 0; i < table.size() && i < items.size(); ++i)
        table[i] = ToInt(items[i]).value_or(DefaultBeepTable[i]);
    // The tone holds the whole program while it sounds: a zero too many must not freeze it.
    for (size_t i = 1; i < table.size(); i += 2)
        table[i] = std::clamp(table[i], 0, MaxBeepMs);
    return table;
}

std::string FormatBeepTable(const TBeepTable& table) {
    std::string text;
    for (const int value : table) {
        if (!text.empty())
            text += ',';
        text += std::to_string(value);
    }
    return text;
}

} // namespace zt
