/*
 * Keeps settings in an XML document as an ini-style store. A current node, chosen by
 * slash-separated paths through OpenNode, holds value elements; each element's single text child
 * is the value, and its Type attribute records the kind written. Reads and writes go through
 * ReadText and WriteText, which work under the given parent or, when none is given, the current
 * node; conversions use the locale formats given at construction. Each change sets FModified, and
 * only then does UpdateFile write the whole document through ReplaceFileContents.
 */
#include "settings/XMLInifile.h"

#include "settings/XMLDocumentFile.h"
#include "settings/XMLName.h"

#include <stdexcept>

namespace zt {
namespace {

std::string IncludeTrailingSlash(const std::string& path) {
    // Ensures the path ends in one "/", so "a" and "a/" both become "a/".
    return !path.empty() && path.back() == '/' ? path : path + "/";
}

// The components between the first and the last "/" of an expanded path.
std::vector<std::string> PathComponents(const std::string& expanded) {
    std::vector<std::string> parts;
    // Expanded paths start and end in "/". So "/a/b/" gives "a" and "b", while "/" gives no
    // components, which leaves the search at the document element.
    size_t start = expanded.find('/') + 1;
    for (size_t end; (end = expanded.find('/', start)) != std::string::npos; start = end + 1)
        parts.push_back(expanded.substr(start, end - start));
    return parts;
}

IXMLNode FindChildElement(IXMLNode parent, const std::string& name) {
    // An empty component, as from "//" in a path, never matches, so such a path is not found.
    if (name.empty())
        return {};
    for (IXMLNode child : parent.children())
        if (child.type() == pugi::node_element && name == child.name())
            return child;
    return {};
}

int Depth(IXMLNode node) {
    int depth = 0;
    // The document element has depth 0, its children depth 1, and so on; the document node itself
    // is not counted.
    for (IXMLNode p = node.parent(); p && p.type() != pugi::node_document; p = p.parent())
        ++depth;
    return depth;
}

bool IsText(IXMLNode node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

[[noreturn]] void NotSingleText(IXMLNode element) {
    throw EXMLDocError(std::string("要素 \"") + element.name() +
                       "\" に単一のテキスト ノードが含まれていません");
}

std::string ElementText(IXMLNode element) {
    // An element with no children reads as an empty string, and a single text or CDATA child is
    // the value. Anything else, such as a comment beside the text or a child element, raises
    // EXMLDocError.
    IXMLNode first = element.first_child();
    if (!first)
        return {};
    if (!IsText(first) || first.next_sibling())
        NotSingleText(element);
    return first.value();
}

// The name a DOM gives a node of each kind.
std::string NodeName(IXMLNode node) {
    switch (node.type()) {
    case pugi::node_pcdata:
        return "#text";
    case pugi::node_cdata:
        return "#cdata-section";
    case pugi::node_comment:
        return "#comment";
    default:
        return node.name();
    }
}

// A hand-edited number left blank reads as missing, as an empty one does.
bool HoldsNumber(const std::optional<std::string>& text) {
    // Empty text and text of whitespace only both give false, so the caller falls back to its
    // default.
    return text && text->find_first_not_of(" \t\r\n") != std::string::npos;
}

// An empty Boolean stays an error; one cleared by hand to blanks reads as missing.
bool HoldsBool(const std::optional<std::string>& text) {
    // For example, "" gives true and goes to the parser, while "  " gives false.
    return text && (text->empty() || HoldsNumber(text));
}

} // namespace

// Uses the standard-library file system held by this object.
TXMLIniFile::TXMLIniFile(const std::string& FileName, const LocaleFormats& Formats,
                         TEnvironmentLookup Environment)
    : TXMLIniFile(FStdFiles, FileName, Formats, std::move(Environment)) {}

TXMLIniFile::TXMLIniFile(IFileSystem& Files, const std::string& FileName,
                         const LocaleFormats& Formats, TEnvironmentLookup Environment)
    : FFiles(Files), FCurrentLocationPath("/"), FXML(std::make_unique<IXMLDocument>()),
      FFileName(FileName), FFormats(Formats), FEnvironment(std::move(Environment)) {
    // An existing file is parsed as it is. Otherwise a bare "root" element is made and, for a
    // named file, saved at once, so a save failure is thrown from the constructor. With an empty
    // FileName the store lives only in memory.
    if (!FFileName.empty() && XmlFileExists(FFiles, FFileName)) {
        LoadXmlFile(*FXML, FFiles, FFileName);
    } else {
        FXML->append_child("root");
        if (!FFileName.empty())
            Save();
    }
    // Both the root and the current node start at the document element, with the current path "/".
    FRootNode = FXML->document_element();
    FCurrentNode = FRootNode;
}

TXMLIniFile::~TXMLIniFile() = default;

std::string TXMLIniFile::ExpandLocationPath(const std::string& LocationPath) const {
    // An absolute path stands alone; a relative one is appended to the current path. So "c", with
    // "/a/" current, expands to "/a/c/".
    if (!LocationPath.empty() && LocationPath[0] == '/')
        return IncludeTrailingSlash(LocationPath);
    return IncludeTrailingSlash(IncludeTrailingSlash(FCurrentLocationPath) + LocationPath);
}

IXMLNode TXMLIniFile::FindNodeByPath(const std::string& LocationPath) const {
    IXMLNode node = FRootNode;
    // Walks down from the document element one element name at a time. The first missing component
    // ends the search with a null node.
    for (const std::string& component : PathComponents(ExpandLocationPath(LocationPath)))
        if (!(node = FindChildElement(node, component)))
            return {};
    return node;
}

bool TXMLIniFile::OpenNode(const std::string& LocationPath, bool CanCreate) {
    const std::string expanded = ExpandLocationPath(LocationPath);
    IXMLNode node = FindNodeByPath(expanded);
    // Missing elements along the path are created in order, reusing those that already exist.
    // AppendElement throws on an invalid name.
    if (!node && CanCreate) {
        node = FRootNode;
        for (const std::string& component : PathComponents(expanded)) {
            IXMLNode child = FindChildElement(node, component);
            node = child ? child : AppendElement(node, component);
        }
    }
    if (!node)
        return false;
    // Node and path change together and only on success, so a failed open leaves the current
    // position as it was.
    FCurrentNode = node;
    FCurrentLocationPath = expanded;
    return true;
}

bool TXMLIniFile::NodeExists(const std::string& LocationPath) const {
    return bool(FindNodeByPath(LocationPath));
}

void TXMLIniFile::UpdateFile() {
    // Nothing is written without changes or a file name. The flag is cleared only after Save
    // returns, so a failed save is tried again on the next call.
    if (!FModified || FFileName.empty())
        return;
    Save();
    FModified = false;
}

void TXMLIniFile::Save() {
    ReplaceFileContents(FFiles, FFileName, SerializeXml(*FXML));
}

IXMLNode TXMLIniFile::ResolveParentNode(IXMLNode ParentNode) const {
    // A null parent means the current node.
    return ParentNode ? ParentNode : FCurrentNode;
}

IXMLNode TXMLIniFile::FindValueNode(const std::string& TagName, IXMLNode ParentNode) const {
    return FindChildElement(ResolveParentNode(ParentNode), TagName);
}

IXMLNode TXMLIniFile::ForceValueNode(const std::string& TagName, IXMLNode ParentNode) {
    IXMLNode node = FindValueNode(TagName, ParentNode);
    // Finds the first element of that name or appends a new one; appending marks the store as
    // modified.
    return node ? node : AppendElement(ResolveParentNode(ParentNode), TagName);
}

// New elements come with line breaks and tabs around them, so a file this store builds
// reads indented.
IXMLNode TXMLIniFile::AppendElement(IXMLNode Parent, const std::string& Name) {
    // Values can only hang under elements, so appending to the document node or to a text node is
    // refused.
    if (Parent.type() != pugi::node_element)
        throw EXMLDocError("Elements can only be added to an element");
    if (!IsValidXmlName(Name))
        throw EXMLDocError("\"" + Name + "\" is not a valid XML name");
    std::string lineEnd(1, '\n');
    // Example: an empty document element (depth 0) gets "\n", "\t", the element and "\n". Under
    // its child (depth 1) the line ends are "\n\t", giving two tabs before the new element and one
    // before the closing tag.
    lineEnd.append(size_t(Depth(Parent)), '\t');
    // Only the first child gets the leading line break. Later elements follow the last existing
    // child, normally the line break left by the previous append.
    if (!Parent.first_child())
        Parent.append_child(pugi::node_pcdata).set_value(lineEnd.c_str());
    Parent.append_child(pugi::node_pcdata).set_value("\t");
    IXMLNode element = Parent.append_child(Name.c_str());
    Parent.append_child(pugi::node_pcdata).set_value(lineEnd.c_str());
    FModified = true;
    return element;
}

std::optional<std::string> TXMLIniFile::ReadText(const std::string& TagName,
                                                 IXMLNode ParentNode) const {
    IXMLNode element = FindValueNode(TagName, ParentNode);
    if (!element)
        return std::nullopt;
    return ElementText(element);
}

void TXMLIniFile::WriteText(const std::string& TagName, const std::string& Text, TXMLNodeType Type,
                            IXMLNode ParentNode) {
    IXMLNode element = ForceValueNode(TagName, ParentNode);
    IXMLNode first = element.first_child();
    // An empty element gets a text child and a single text child is replaced. Mixed content raises
    // EXMLDocError before the element is changed.
    if (!first)
        element.append_child(pugi::node_pcdata).set_value(Text.c_str());
    else if (IsText(first) && !first.next_sibling())
        first.set_value(Text.c_str());
    else
        NotSingleText(element);
    // The Type attribute stores the kind as its ordinal, which GetNodeType reads back.
    pugi::xml_attribute type = element.attribute("Type");
    if (!type)
        type = element.append_attribute("Type");
    type.set_value(std::to_string(int(Type)).c_str());
    FModified = true;
}

std::string TXMLIniFile::ReadString(const std::string& TagName, const std::string& Default,
                                    IXMLNode ParentNode) const {
    const auto text = ReadText(TagName, ParentNode);
    // A present element is unescaped and returned even when empty; Default is used only when the
    // element is missing.
    return text ? UnescapeValueText(*text) : Default;
}

std::int32_t TXMLIniFile::ReadInteger(const std::string& TagName, std::int32_t Default,
                                      IXMLNode ParentNode) const {
    const auto text = ReadText(TagName, ParentNode);
    // Blank text counts as missing, so "  " gives Default. Other text goes to ParseIntegerText,
    // and any exception it raises reaches the caller.
    return HoldsNumber(text) ? ParseIntegerText(*text) : Default;
}

bool TXMLIniFile::ReadBool(const std::string& TagName, bool Default, IXMLNode ParentNode) const {
    const auto text = ReadText(TagName, ParentNode);
    return HoldsBool(text) ? ParseBoolText(*text, FFormats) : Default;
}

void TXMLIniFile::WriteString(const std::string& TagName, const std::string& Value,
                              IXMLNode ParentNode) {
    WriteText(TagName, EscapeValueText(Value), xdtString, ParentNode);
}

void TXMLIniFile::WriteInteger(const std::string& TagName, std::int32_t Value,
                               IXMLNode ParentNode) {
    WriteText(TagName, std::to_string(Value), xdtInteger, ParentNode);
}

void TXMLIniFile::WriteBool(const std::string& TagName, bool Value, IXMLNode ParentNode) {
    WriteText(TagName, BoolText(Value), xdtBool, ParentNode);
}

std::string TXMLIniFile::ReadExpandString(const std::string& TagName, const std::string& Default,
                                          IXMLNode ParentNode) const {
    const auto text = ReadText(TagName, ParentNode);
    // Default is expanded too, so environment references in a default are filled in just as stored
    // ones are.
    return ExpandEnvironmentText(text ? UnescapeValueText(*text) : Default, FEnvironment);
}

std::int64_t TXMLIniFile::ReadInt64(const std::string& TagName, std::int64_t Default,
                                    IXMLNode ParentNode) const {
    const auto text = ReadText(TagName, ParentNode);
    return HoldsNumber(text) ? ParseInt64Text(*text) : Default;
}

double TXMLIniFile::ReadFloat(const std::string& TagName, double Default,
                              IXMLNode ParentNode) const {
    const auto text = ReadText(TagName, ParentNode);
    return HoldsNumber(text) ? ParseFloat(*text, FFormats) : Default;
}

TCurrency TXMLIniFile::ReadCurrency(const std::string& TagName, TCurrency Default,
                                    IXMLNode ParentNode) const {
    const auto text = ReadText(TagName, ParentNode);
    // Currency and dates have no blank test: a present element, even a blank one, goes to the
    // parser.
    return text ? ParseCurrency(*text, FFormats) : Default;
}

TDateTime TXMLIniFile::ReadDate(const std::string& TagName, TDateTime Default,
                                IXMLNode ParentNode) const {
    const auto text = ReadText(TagName, ParentNode);
    return text ? ParseDateTime(*text, FFormats) : Default;
}

TDateTime TXMLIniFile::ReadDateTime(const std::string& TagName, TDateTime Default,
                                    IXMLNode ParentNode) const {
    return ReadDate(TagName, Default, ParentNode);
}

TDateTime TXMLIniFile::ReadTime(const std::string& TagName, TDateTime Default,
                                IXMLNode ParentNode) const {
    const auto text = ReadText(TagName, ParentNode);
    // Unlike ReadDate, ReadTime treats blank text as missing.
    return HoldsNumber(text) ? ParseDateTime(*text, FFormats) : Default;
}

void TXMLIniFile::ReadBinaryData(const std::string& TagName, std::vector<std::uint8_t>& Value,
                                 IXMLNode ParentNode) const {
    const auto text = ReadText(TagName, ParentNode);
    // A missing element clears Value rather than leaving the caller's bytes in place.
    Value = text ? ParseBinaryText(*text) : std::vector<std::uint8_t>{};
}

void TXMLIniFile::WriteExpandString(const std::string& TagName, const std::string& Value,
                                    IXMLNode ParentNode) {
    WriteText(TagName, EscapeValueText(Value), xdtExpandString, ParentNode);
}

void TXMLIniFile::WriteInt64(const std::string& TagName, std::int64_t Value, IXMLNode ParentNode) {
    WriteText(TagName, std::to_string(Value), xdtInt64, ParentNode);
}

void TXMLIniFile::WriteFloat(const std::string& TagName, double Value, IXMLNode ParentNode) {
    WriteText(TagName, FormatFloat(Value, FFormats), xdtFloat, ParentNode);
}

void TXMLIniFile::WriteCurrency(const std::string& TagName, TCurrency Value, IXMLNode ParentNode) {
    WriteText(TagName, FormatCurrency(Value, FFormats), xdtCurrency, ParentNode);
}

void TXMLIniFile::WriteDate(const std::string& TagName, TDateTime Value, IXMLNode ParentNode) {
    WriteText(TagName, FormatDate(Value, FFormats), xdtDate, ParentNode);
}

void TXMLIniFile::WriteDateTime(const std::string& TagName, TDateTime Value, IXMLNode ParentNode) {
    WriteText(TagName, FormatDateTime(Value, FFormats), xdtDateTime, ParentNode);
}

void TXMLIniFile::WriteTime(const std::string& TagName, TDateTime Value, IXMLNode ParentNode) {
    WriteText(TagName, FormatTime(Value, FFormats), xdtTime, ParentNode);
}

void TXMLIniFile::WriteBinaryData(const std::string& TagName,
                                  const std::vector<std::uint8_t>& Value, IXMLNode ParentNode) {
    WriteText(TagName, BinaryText(Value), xdtBinary, ParentNode);
}

bool TXMLIniFile::CreateNode(const std::string& TagName, IXMLNode ParentNode) {
    try {
        // Always appends, even beside an element of the same name. An invalid name, or a parent
        // that is not an element, gives false instead of an exception.
        AppendElement(ResolveParentNode(ParentNode), TagName);
        return true;
    } catch (const EXMLDocError&) {
        return false;
    }
}

bool TXMLIniFile::DeleteNode(const std::string& TagName, IXMLNode ParentNode) {
    IXMLNode parent = ResolveParentNode(ParentNode);
    IXMLNode node = FindChildElement(parent, TagName);
    // A missing element counts as deleted, and only the first element of that name is removed.
    if (!node)
        return true;
    if (!parent.remove_child(node))
        return false;
    FModified = true;
    return true;
}

bool TXMLIniFile::HasChildNodes(IXMLNode ParentNode) const {
    return bool(ResolveParentNode(ParentNode).first_child());
}

int TXMLIniFile::ChildNodesCount(IXMLNode ParentNode) const {
    // Counts nodes of every kind, including the whitespace text that AppendElement inserts, so the
    // count can exceed the number of elements.
    int count = 0;
    for ([[maybe_unused]] IXMLNode child : ResolveParentNode(ParentNode).children())
        ++count;
    return count;
}

IXMLNode TXMLIniFile::ChildNodes(int Index, IXMLNode ParentNode) const {
    int i = 0;
    for (IXMLNode child : ResolveParentNode(ParentNode).children())
        if (i++ == Index)
            return child;
    // Reached for any Index at or past the end, and for any negative Index, since i never equals
    // it.
    throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
}

IXMLNode TXMLIniFile::ChildNodeByName(const std::string& TagName, IXMLNode ParentNode) const {
    for (IXMLNode child : ResolveParentNode(ParentNode).children())
        if (NodeName(child) == TagName)
            return child;
    throw EXMLDocError("ノード \"" + TagName + "\" が見つかりません");
}

void TXMLIniFile::GetNodeNames(std::vector<std::string>& Strings, IXMLNode ParentNode) const {
    // Appends to Strings without clearing it first.
    for (IXMLNode child : ResolveParentNode(ParentNode).children())
        Strings.push_back(NodeName(child));
}

TXMLNodeType TXMLIniFile::GetNodeType(const std::string& TagName, IXMLNode ParentNode) const {
    IXMLNode element = FindValueNode(TagName, ParentNode);
    // A missing element or attribute gives empty text, which is read as ordinal 0.
    const std::string type = element.attribute("Type").value();
    try {
        const std::int32_t ordinal = type.empty() ? 0 : ParseIntegerText(type);
        // Ordinals outside xdtUnknown..xdtTime, and text that does not parse, both give
        // xdtUnknown.
        return ordinal >= xdtUnknown && ordinal <= xdtTime ? TXMLNodeType(ordinal) : xdtUnknown;
    } catch (const EConvertError&) {
        return xdtUnknown;
    }
}

} // namespace zt
