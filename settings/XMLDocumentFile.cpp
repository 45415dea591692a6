/*
 * Loads, checks, serialises and saves the settings document. LoadXmlFile reads the bytes through
 * IFileSystem, parses them as a fragment and then enforces a single document element itself.
 * ReplaceFileContents writes to a temporary file beside the resolved target and renames it over
 * the target. File-system errors are rethrown as EXMLDocError; parse problems become
 * EDOMParseError with a line number.
 */
#include "settings/XMLDocumentFile.h"

#include "platform/ScopeGuard.h"
#include "settings/XMLErrors.h"

#include <algorithm>

namespace zt {
namespace {

// Fragment parsing lets the loader report shape errors with its own messages.
// parse_ws_pcdata_single keeps whitespace text only where it is an element's sole child, so "<a>
// </a>" keeps its blank.
constexpr unsigned ParseOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi |
                                  pugi::parse_ws_pcdata_single | pugi::parse_fragment;

// The first 40 characters of the line that holds the offset, and the line's number.
std::string LineAt(const std::string& text, size_t offset, int& line) {
    // Offsets past the end are clamped, as happens when no document element is found and the
    // text's end is passed.
    offset = std::min(offset, text.size());
    line = 1;
    size_t start = 0;
    for (size_t i = 0; i < offset; ++i)
        if (text[i] == '\n')
            ++line, start = i + 1;
    const size_t end = text.find_first_of("\r\n", start);
    const std::string whole = text.substr(start, end == std::string::npos ? end : end - start);
    size_t bytes = 0;
    // Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are taken together with
    // their lead byte. So a two-byte "é" counts once, and a line is never cut inside a character.
    for (int chars = 0; bytes < whole.size() && chars < 40; ++chars)
        do
            ++bytes;
        while (bytes < whole.size() && (static_cast<unsigned char>(whole[bytes]) & 0xC0) == 0x80);
    return whole.substr(0, bytes);
}

[[noreturn]] void ThrowParseError(const std::string& text, size_t offset,
                                  const std::string& reason) {
    int line = 0;
    const std::string source = LineAt(text, offset, line);
    // The message has three parts on separate lines: the reason, a label with the line number, and
    // the start of that line.
    throw EDOMParseError(reason + "\r\n" + "行" + ": " + std::to_string(line) + "\r\n" + source,
                         line);
}

class StringWriter : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
    std::string text;
};

} // namespace

bool XmlFileExists(IFileSystem& files, const std::string& fileName) {
    try {
        return files.Exists(fileName);
    } catch (const EFileSystemError& e) {
        throw EXMLDocError(e.what());
    }
}

void LoadXmlFile(pugi::xml_document& doc, IFileSystem& files, const std::string& fileName) {
    std::string text;
    try {
        text = files.ReadAll(fileName);
    } catch (const EFileSystemError& e) {
        throw EXMLDocError(e.what());
    }
    // A leading UTF-8 byte-order mark is removed before parsing, so it is never taken as text.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    const pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), ParseOptions, pugi::encoding_utf8);
    if (!result)
        ThrowParseError(text, size_t(result.offset), result.description());
    // The parser takes fragments, so the document's own shape is checked here.
    pugi::xml_node element;
    for (pugi::xml_node node : doc.children()) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            ThrowParseError(text, size_t(node.offset_debug()),
                            "Text is not allowed outside the document element");
        if (node.type() == pugi::node_element && element)
            ThrowParseError(text, size_t(node.offset_debug()),
                            "Only one document element is allowed");
        if (node.type() == pugi::node_element)
            element = node;
    }
    if (!element)
        ThrowParseError(text, text.size(), "No document element found");
}

std::string SerializeXml(const pugi::xml_document& doc) {
    StringWriter out;
    out.text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    for (pugi::xml_node node : doc.children()) {
        // Declarations already in the document are skipped, so the output holds exactly one: the
        // one written above.
        if (node.type() == pugi::node_declaration)
            continue;
        // format_raw adds no indentation of its own; the layout comes from the whitespace text
        // nodes in the document.
        node.print(out, "\t", pugi::format_raw, pugi::encoding_utf8);
        out.text += '\n';
    }
    return out.text;
}

namespace {

// Some volumes (RAM disks, mounted images) cannot name a file's final path: a file that is
// no link is then saved where it was named.
std::string SaveTarget(IFileSystem& files, const std::string& fileName) {
    try {
        return files.ResolvedPath(fileName);
    } catch (const EFileSystemError&) {
        // Only a path that is not a link falls back to its own name. For a link the error is
        // passed on, so a save never overwrites the link itself.
        if (files.IsLink(fileName))
            throw;
        return fileName;
    }
}

} // namespace

void ReplaceFileContents(IFileSystem& files, const std::string& fileName,
                         const std::string& bytes) {
    try {
        const std::string target = SaveTarget(files, fileName);
        // Beside the target, so that the rename stays on its volume and is one step.
        const std::string temp = target + ".tmp";
        bool renamed = false;
        // Unless the rename went through, the temporary file is removed, including when the write
        // or the rename throws.
        const auto leaveNothingBeside = ScopeExit([&] {
            if (!renamed)
                files.RemoveFile(temp);
        });
        files.WriteFlushed(temp, bytes);
        files.RenameOver(temp, target);
        renamed = true;
    } catch (const EFileSystemError& e) {
        // The message uses the name as the caller gave it, not the resolved target.
        throw EXMLDocError("Cannot save the file \"" + fileName + "\": " + e.what());
    }
}

} // namespace zt
