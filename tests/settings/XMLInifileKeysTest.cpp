// Keys: value texts, escaping, conversion rules and their failures.
#include "SettingsTestFiles.h"

#include <optional>

namespace zt::test {
namespace {

using XMLIniFileKeys = SettingsFileTest;

// The entity-like texts must come back verbatim rather than being decoded. The empty and blank
// ones must come back as stored, never as "default", because the key exists.
TEST_F(XMLIniFileKeys, StringsSurviveSaveAndReloadExactly) {
    const std::string values[] = {"&",
                                  "<",
                                  ">",
                                  "\"",
                                  "'",
                                  "&amp;",
                                  "&lt;",
                                  "&AMP;gt;",
                                  "&&;;&quot",
                                  "a & b < c > \"d\" 'e'",
                                  "日本語 & Grüße",
                                  " padded ",
                                  "   ",
                                  "tab\tand\nline",
                                  "ctl\x01\x1f",
                                  ""};
    {
        // The first instance writes and saves, then dies at the end of the scope, so the second
        // instance reads only what reached the file.
        auto ini = Open();
        int i = 0;
        for (const auto& v : values)
            ini->WriteString("K" + std::to_string(i++), v);
        ini->UpdateFile();
    }
    auto ini = Open();
    int i = 0;
    for (const auto& v : values)
        EXPECT_EQ(ini->ReadString("K" + std::to_string(i++), "default"), v);
}

// After XML parsing, each &amp; yields an & that starts a second entity, matched in any case. So
// &amp;GT; gives >, &amp;Lt; gives <, &amp;QUOT; gives ", &amp;Amp; gives &, and the trailing x is
// kept.
TEST_F(XMLIniFileKeys, EntitiesInHandEditedTextDecodeInAnyCase) {
    auto ini = OpenWith("<root><K>&amp;GT;&amp;Lt;&amp;QUOT;&amp;Amp;x</K></root>");
    EXPECT_EQ(ini->ReadString("K", ""), "><\"&x");
}

// A Type attribute does not stop ReadString. An element with no content is a present but empty
// string.
TEST_F(XMLIniFileKeys, MissingAndEmptyKeysPerType) {
    auto ini = OpenWith("<root><Empty/><Digits Type=\"9\">42</Digits>"
                        "<Blank Type=\"9\"> </Blank><Blanks>\t \r\n</Blanks></root>");
    EXPECT_EQ(ini->ReadString("Missing", "d"), "d");
    EXPECT_EQ(ini->ReadString("Empty", "d"), "");
    EXPECT_EQ(ini->ReadString("Digits", "d"), "42");
    EXPECT_EQ(ini->ReadInteger("Missing", 7), 7);
    // An empty or whitespace-only text gives the integer default rather than an error.
    EXPECT_EQ(ini->ReadInteger("Empty", 7), 7);
    EXPECT_EQ(ini->ReadInteger("Blank", 7), 7);
    EXPECT_EQ(ini->ReadInteger("Blanks", 7), 7);
    EXPECT_EQ(ini->ReadString("Blank", "d"), " ");
    EXPECT_TRUE(ini->ReadBool("Missing", true));
    // Only ReadBool refuses an empty element. Whitespace-only text gives the passed default, true
    // for Blank and false for Blanks.
    EXPECT_THROW(ini->ReadBool("Empty", true), EConvertError);
    EXPECT_TRUE(ini->ReadBool("Blank", true));
    EXPECT_FALSE(ini->ReadBool("Blanks", false));
}

struct IntegerCase {
    const char* text;
    std::optional<std::int32_t> value; // none: a conversion error
};

class IntegerText : public SettingsFileTest, public ::testing::WithParamInterface<IntegerCase> {};

// A default of -99 matches no expected value, so a reader that fell back instead of converting
// fails the check.
TEST_P(IntegerText, ReadsByTheIntegerRule) {
    const IntegerCase c = GetParam();
    auto ini = OpenWith(std::string("<root><K>") + c.text + "</K></root>");
    if (c.value) {
        EXPECT_EQ(ini->ReadInteger("K", -99), *c.value);
    } else {
        try {
            ini->ReadInteger("K", -99);
            FAIL() << "accepted " << c.text;
        } catch (const EConvertError& e) {
            // The message quotes the text inside doubled apostrophes on each side.
            EXPECT_STREQ(e.what(),
                         (std::string("''") + c.text + "'' は整数ではありません").c_str());
        }
    }
    // Neither a read nor a failed conversion marks the file modified.
    EXPECT_FALSE(ini->Modified());
}

// Hex is accepted with 0x, x or $ in any case, and a 32-bit pattern wraps, so $FFFFFFFF is -1 and
// 0x80000000 is the minimum. Decimal is range-checked, so 2147483648 is refused. A leading blank
// is accepted but a trailing one is not. $100000000 needs 33 bits and is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerText,
    ::testing::Values(IntegerCase{"0x1F", 31}, IntegerCase{"$1F", 31}, IntegerCase{"x1f", 31},
                      IntegerCase{"0X1f", 31}, IntegerCase{" 12", 12}, IntegerCase{"-12", -12},
                      IntegerCase{"+7", 7}, IntegerCase{"007", 7},
                      IntegerCase{"2147483647", 2147483647},
                      IntegerCase{"-2147483648", -2147483647 - 1}, IntegerCase{"$FFFFFFFF", -1},
                      IntegerCase{"0x80000000", -2147483647 - 1}, IntegerCase{"12 ", std::nullopt},
                      IntegerCase{"abc", std::nullopt}, IntegerCase{"3000000000", std::nullopt},
                      IntegerCase{"2147483648", std::nullopt},
                      IntegerCase{"$100000000", std::nullopt}, IntegerCase{"0x", std::nullopt},
                      IntegerCase{"-", std::nullopt}, IntegerCase{"1.5", std::nullopt},
                      IntegerCase{"1e3", std::nullopt}, IntegerCase{"$1G", std::nullopt}));

// 3000000000 fits 64 bits but not 32. Sixteen hex F digits wrap to -1 as eight do for ReadInteger.
// 9223372036854775808 is one past the largest value and is refused. The minimum reads and writes
// as plain decimal.
TEST_F(XMLIniFileKeys, Int64TakesWhatInt32Refuses) {
    auto ini = OpenWith("<root><Big>3000000000</Big><All>$FFFFFFFFFFFFFFFF</All>"
                        "<Over>9223372036854775808</Over><Min>-9223372036854775808</Min></root>");
    EXPECT_EQ(ini->ReadInt64("Big", 0), 3000000000LL);
    EXPECT_THROW(ini->ReadInteger("Big", 0), EConvertError);
    EXPECT_EQ(ini->ReadInt64("All", 0), -1);
    EXPECT_THROW(ini->ReadInt64("Over", 0), EConvertError);
    EXPECT_EQ(ini->ReadInt64("Min", 0), INT64_MIN);
    ini->WriteInt64("W", INT64_MIN);
    EXPECT_EQ(ini->ReadString("W", ""), "-9223372036854775808");
}

struct BoolCase {
    const char* text;
    std::optional<bool> value;
};

class BoolText : public SettingsFileTest, public ::testing::WithParamInterface<BoolCase> {};

// The default is the opposite of the expected value, so a silent fallback cannot pass. The message
// quotes the text in single apostrophes.
TEST_P(BoolText, ReadsByTheBooleanRule) {
    const BoolCase c = GetParam();
    auto ini = OpenWith(std::string("<root><K>") + c.text + "</K></root>");
    if (c.value) {
        EXPECT_EQ(ini->ReadBool("K", !*c.value), *c.value);
    } else {
        try {
            ini->ReadBool("K", false);
            FAIL() << "accepted " << c.text;
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(),
                         (std::string("'") + c.text + "' は正しい論理型ではありません").c_str());
        }
    }
}

// Any number is read, zero as false and any other value, even 2.5, as true. The words true and
// false are accepted in any case. A comma is refused here, though German formats read it as the
// separator in the next test.
INSTANTIATE_TEST_SUITE_P(Texts, BoolText,
                         ::testing::Values(BoolCase{"-1", true}, BoolCase{"1", true},
                                           BoolCase{"true", true}, BoolCase{"TRUE", true},
                                           BoolCase{"2.5", true}, BoolCase{"0", false},
                                           BoolCase{"0.0", false}, BoolCase{"FALSE", false},
                                           BoolCase{"False", false}, BoolCase{"yes", std::nullopt},
                                           BoolCase{"1,5", std::nullopt},
                                           BoolCase{"truex", std::nullopt}));

TEST_F(XMLIniFileKeys, BooleanNumbersUseTheLocalesDecimalSeparator) {
    auto ini = OpenWith("<root><K>0,0</K></root>", LocaleFormats::German());
    EXPECT_FALSE(ini->ReadBool("K", true));
}

// WriteBool stores true as -1 and false as 0. Both forms, and the minimum integer, read back
// through the string reader as well.
TEST_F(XMLIniFileKeys, WrittenValuesReadBackThroughAnyReader) {
    auto ini = Open();
    ini->WriteInteger("I", -2147483647 - 1);
    ini->WriteBool("T", true);
    ini->WriteBool("F", false);
    EXPECT_EQ(ini->ReadInteger("I", 0), -2147483647 - 1);
    EXPECT_EQ(ini->ReadString("I", ""), "-2147483648");
    EXPECT_EQ(ini->ReadString("T", ""), "-1");
    EXPECT_EQ(ini->ReadString("F", ""), "0");
    EXPECT_TRUE(ini->ReadBool("T", false));
    EXPECT_FALSE(ini->ReadBool("F", true));
}

// A nested element, or text mixed with elements, makes the element no key. Reads and writes then
// throw instead of using it. An element with no content is still a key, as Empty above shows.
TEST_F(XMLIniFileKeys, ElementWithOtherContentIsNoKey) {
    const std::string message = "要素 \"Options\" に単一のテキスト ノードが含まれていません";
    auto ini = OpenWith("<root><Options><GS232/></Options><Mixed>a<b/>c</Mixed></root>");
    try {
        ini->ReadString("Options", "");
        FAIL();
    } catch (const EXMLDocError& e) {
        EXPECT_EQ(e.what(), message);
    }
    // The refused write must leave the GS232 child in place, which the final check confirms.
    EXPECT_THROW(ini->WriteString("Options", "x"), EXMLDocError);
    EXPECT_THROW(ini->ReadInteger("Mixed", 0), EXMLDocError);
    ASSERT_TRUE(ini->OpenNode("/Options", false));
    EXPECT_TRUE(ini->NodeExists("/Options/GS232")) << "the failed write changed nothing";
}

// The names are empty, start with a digit or hyphen, contain a space or slash, or contain a byte
// that is not valid UTF-8. Writes throw, reads give the default, and nothing counts as modified.
TEST_F(XMLIniFileKeys, InvalidKeyNamesFailToWriteAndReadAsMissing) {
    auto ini = Open();
    for (const char* name : {"", "1st", "a b", "a/b", "-x", "\xff"}) {
        EXPECT_THROW(ini->WriteString(name, "v"), EXMLDocError) << name;
        EXPECT_EQ(ini->ReadString(name, "d"), "d");
    }
    EXPECT_FALSE(ini->Modified());
    ini->WriteString("名前_1.x", "v"); // non-ASCII names are valid XML names
    EXPECT_EQ(ini->ReadString("名前_1.x", ""), "v");
}

// Every writer sets Type to its own enum value in decimal, overwriting the previous writer's.
// GetNodeType reads that value back.
TEST_F(XMLIniFileKeys, TypeAttributeRecordsTheLastWriter) {
    auto ini = Open();
    const std::vector<uint8_t> bytes{1};
    const std::pair<std::function<void()>, TXMLNodeType> writes[] = {
        {[&] { ini->WriteBinaryData("K", bytes); }, xdtBinary},
        {[&] { ini->WriteBool("K", true); }, xdtBool},
        {[&] { ini->WriteCurrency("K", TCurrency{1}); }, xdtCurrency},
        {[&] { ini->WriteDate("K", 45000); }, xdtDate},
        {[&] { ini->WriteDateTime("K", 45000.5); }, xdtDateTime},
        {[&] { ini->WriteExpandString("K", "%X%"); }, xdtExpandString},
        {[&] { ini->WriteFloat("K", 1.5); }, xdtFloat},
        {[&] { ini->WriteInt64("K", 1); }, xdtInt64},
        {[&] { ini->WriteInteger("K", 1); }, xdtInteger},
        {[&] { ini->WriteString("K", "s"); }, xdtString},
        {[&] { ini->WriteTime("K", 0.5); }, xdtTime},
    };
    for (const auto& [write, type] : writes) {
        write();
        EXPECT_EQ(ini->GetNodeType("K"), type);
        EXPECT_EQ(std::string(ini->ChildNodeByName("K").attribute("Type").value()),
                  std::to_string(int(type)));
    }
    // The first attribute has no successor, so each write replaced Type instead of adding another
    // attribute.
    EXPECT_EQ(ini->ChildNodeByName("K").attributes_begin()->next_attribute(), pugi::xml_attribute())
        << "one Type attribute, replaced in place";
    EXPECT_EQ(ini->GetNodeType("Missing"), xdtUnknown);
}

// No attribute, a number outside the enum such as 12, or a non-number gives xdtUnknown. 4 maps to
// xdtDate.
TEST_F(XMLIniFileKeys, ForeignTypeAttributeGivesUnknown) {
    auto ini = OpenWith("<root><A/><B Type=\"12\"/><C Type=\"x\"/><D Type=\"4\"/></root>");
    EXPECT_EQ(ini->GetNodeType("A"), xdtUnknown);
    EXPECT_EQ(ini->GetNodeType("B"), xdtUnknown);
    EXPECT_EQ(ini->GetNodeType("C"), xdtUnknown);
    EXPECT_EQ(ini->GetNodeType("D"), xdtDate);
}

} // namespace
} // namespace zt::test
