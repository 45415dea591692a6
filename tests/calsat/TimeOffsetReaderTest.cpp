/*
 * These tests check how TTimeOffsetReader fills an observation point's TimeOffset (in days) and
 * LocalTimeStr from a settings file chosen by application name. The reader gets a fake file
 * system, a fake INI store and a fake message box, so each test decides which paths exist, what
 * values they hold and which boxes appear. The fixture starts with Path present and with obs
 * holding 0.5 and "OLD", so a read that leaves obs alone shows up as those values. CALSAT32 reads
 * seconds and a name, KSAT reads hours and builds a name, and CALSAT99 reads nothing.
 */
#include "calsat/TimeOffsetReader.h"
#include "tests/fakes/FakeFileSystem.h"
#include "tests/fakes/FakeIniFile.h"
#include "tests/fakes/FakeMessageBox.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

// The default settings path; the fixture marks it as existing, so Read finds a file unless a test
// passes another path.
const std::string Path = "C:\\Calsat32\\CALSAT32.INI";

struct TimeOffsetReaderTest : testing::Test {
    TimeOffsetReaderTest() { files.files.insert(Path); }
    // Writes into the fixture's obs and returns a copy, so tests can check TimeOffset inline and
    // then LocalTimeStr on obs.
    TObservationPoint Read(const std::string& app, const std::string& path = Path) {
        reader.ReadTimeOffset(app, path, obs);
        return obs;
    }
    FakeFileSystem files;
    FakeIniFile ini;
    FakeMessageBox messages;
    // German formats make a comma the decimal separator; this is why the KSAT value "5,5" below
    // reads as 5.5 hours.
    TTimeOffsetReader reader{files, ini, messages, LocaleFormats::German()};
    TObservationPoint obs{0, 0, 0, 0.5, "OLD"};
};

TEST_F(TimeOffsetReaderTest, Calsat32ReadsSecondsAndNameWithDefaults) {
    // With no keys set, CALSAT32 falls back to 0.375 days (9 h) and "JST".
    EXPECT_DOUBLE_EQ(Read("CALSAT32").TimeOffset, 0.375);
    EXPECT_EQ(obs.LocalTimeStr, "JST");

    ini.Set(Path, "timeoffset", "TIMEOFFSET", "-18000");
    ini.Set(Path, "timeoffset", "chrlst", "EST");
    // Seconds become days: -18000 / 86400 = -0.2083 days, that is -5 h.
    EXPECT_DOUBLE_EQ(Read("CALSAT32").TimeOffset, -18000.0 / 86400);
    EXPECT_EQ(obs.LocalTimeStr, "EST");

    // Empty, unit-suffixed and comma-decimal values are all rejected and give the 9 h default
    // rather than a partial number.
    for (const char* notANumber : {"", "9h", "3600,5"}) {
        ini.Set(Path, "TIMEOFFSET", "TimeOffset", notANumber);
        EXPECT_DOUBLE_EQ(Read("CALSAT32").TimeOffset, 0.375) << notANumber;
    }
}

TEST_F(TimeOffsetReaderTest, Calsat99IsJapanWithoutReadingTheFile) {
    ini.Set(Path, "TIMEOFFSET", "TimeOffset", "0");
    EXPECT_DOUBLE_EQ(Read("CALSAT99").TimeOffset, 0.375);
    EXPECT_EQ(obs.LocalTimeStr, "JST");
    // Zero reads proves that the CALSAT99 result comes from fixed values, not from the file.
    EXPECT_EQ(ini.reads, 0);
}

TEST_F(TimeOffsetReaderTest, KsatReadsHoursAndNamesTheOffset) {
    const struct {
        const char* jisa; // nullptr: key missing
        double days;
        const char* name;
    } cases[] = {{nullptr, 0.375, "UTC+9"},    {"9", 0.375, "UTC+9"}, {"-5", -5.0 / 24, "UTC-5"},
                 {"5,5", 5.5 / 24, "UTC+5,5"}, {"0", 0.0, "UTC+0"},   {"x", 0.375, "UTC+9"},
                 {"32400", 0.375, "UTC+9"},    {"-0", 0.0, "UTC+0"}};
    for (const auto& c : cases) {
        // Clearing the store each round means a missing jisa really is missing and not left over
        // from the previous case.
        ini.files.clear();
        if (c.jisa)
            ini.Set(Path, "jikan", "jisa", c.jisa);
        EXPECT_DOUBLE_EQ(Read("KSAT").TimeOffset, c.days) << (c.jisa ? c.jisa : "missing");
        EXPECT_EQ(obs.LocalTimeStr, c.name);
    }
}

TEST_F(TimeOffsetReaderTest, OtherAppsAndMissingFilesKeepTheOldValues) {
    // The name match is case-sensitive, so "calsat32" is not a known app and nothing changes or is
    // shown.
    EXPECT_DOUBLE_EQ(Read("calsat32").TimeOffset, 0.5);
    EXPECT_EQ(obs.LocalTimeStr, "OLD");
    EXPECT_TRUE(messages.shown.empty());

    // A missing path and an empty path each show one error box naming the path; with the empty
    // path the text starts with a space.
    Read("CALSAT32", "D:\\nowhere.ini");
    Read("CALSAT32", "");
    EXPECT_DOUBLE_EQ(obs.TimeOffset, 0.5);
    EXPECT_EQ(obs.LocalTimeStr, "OLD");
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, "D:\\nowhere.ini Not found");
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(messages.shown[1].text, " Not found");
}

TEST_F(TimeOffsetReaderTest, AnIniUnderProgramFilesIsReadFromTheUsersVirtualStoreCopy) {
    const std::string store = "C:\\Users\\me\\AppData\\Local";
    const std::string installed = "C:\\Program Files (x86)\\Calsat32\\CALSAT32.INI";
    const std::string copy = store + "\\VirtualStore\\Program Files (x86)\\Calsat32\\CALSAT32.INI";
    const std::string elsewhere = "D:\\Calsat32\\CALSAT32.INI";
    const std::string elsewhereCopy = store + "\\VirtualStore\\Calsat32\\CALSAT32.INI";
    // This reader also gets the user's local folder and the two Program Files roots, which turns
    // on the VirtualStore lookup.
    TTimeOffsetReader onWindows{
        files, ini, messages, LocaleFormats::German(),
        UserFolders{store, "", "", {"C:\\Program Files", "C:\\Program Files (x86)"}}};
    // Each file holds a different offset, so the hours read back show which copy was used.
    ini.Set(installed, "TIMEOFFSET", "TimeOffset", "0"); // stale
    ini.Set(copy, "TIMEOFFSET", "TimeOffset", "3600");   // what CALSAT32 last wrote
    ini.Set(elsewhere, "TIMEOFFSET", "TimeOffset", "7200");
    ini.Set(elsewhereCopy, "TIMEOFFSET", "TimeOffset", "0");
    const struct {
        const char* what;
        std::vector<std::string> present;
        std::string setting;
        double hours;
    } cases[] = {
        {"installed, with a copy", {installed, copy}, installed, 1},
        {"written only to the copy", {copy}, installed, 1},
        {"installed, no copy", {installed}, installed, 0},
        {"outside Program Files", {elsewhere, elsewhereCopy}, elsewhere, 2},
    };
    for (const auto& c : cases) {
        files.files = {c.present.begin(), c.present.end()};
        onWindows.ReadTimeOffset("CALSAT32", c.setting, obs);
        EXPECT_DOUBLE_EQ(obs.TimeOffset * 24, c.hours) << c.what;
    }
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace zt
