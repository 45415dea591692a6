// Where the settings file lives, on a disk whose folders may refuse new files.
#include "settings/SettingsLocation.h"
#include "tests/fakes/FakeFileSystem.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

// The cases mark ProgramFolder read-only. Beside is the file of that name next to the executable,
// and OwnFile is the same name inside the user's folder Own.
const std::string ProgramFolder = "C:\\Program Files\\Zenitrack";
const std::string Exe = ProgramFolder + "\\zenitrack.exe";
const std::string Beside = ProgramFolder + "\\zenitrack.xml";
const std::string Own = "C:\\Users\\me\\AppData\\Local\\Zenitrack";
const std::string OwnFile = Own + "\\zenitrack.xml";

TEST(SettingsLocation, BesideTheProgramWhereItsFolderTakesFilesElseInTheUsersOwnFolder) {
    // Each case gives the fake disk before the call and the whole disk expected after it. A folder
    // appears as a key with empty contents. In the cases, only a read-only program folder with a
    // known user folder moves the file; an existing OwnFile is never overwritten by the copy from
    // beside the program.
    const struct {
        const char* what;
        bool programFolderWritable;
        std::map<std::string, std::string> disk;
        std::string userFolder;
        std::string chosen;
        std::map<std::string, std::string> after;
    } cases[] = {
        {"portable", true, {{OwnFile, "own"}}, Own, Beside, {{OwnFile, "own"}}},
        {"no user folder known", false, {}, "", Beside, {}},
        {"first start in Program Files", false, {}, Own, OwnFile, {{Own, ""}}},
        {"a set-up beside the program is taken over",
         false,
         {{Beside, "<root>set</root>"}},
         Own,
         OwnFile,
         {{Beside, "<root>set</root>"}, {Own, ""}, {OwnFile, "<root>set</root>"}}},
        {"what the user saved since is kept",
         false,
         {{Beside, "<root>old</root>"}, {Own, ""}, {OwnFile, "<root>new</root>"}},
         Own,
         OwnFile,
         {{Beside, "<root>old</root>"}, {Own, ""}, {OwnFile, "<root>new</root>"}}},
    };
    for (const auto& c : cases) {
        FakeFileSystem files;
        files.disk = c.disk;
        // Program-folder writability is decided only by this list, so every other folder takes
        // files.
        if (!c.programFolderWritable)
            files.readOnlyFolders = {ProgramFolder};
        EXPECT_EQ(SettingsFileFor(files, Exe, c.userFolder), c.chosen) << c.what;
        // Comparing the whole map means any leftover file, such as a temporary copy, also fails
        // the case.
        EXPECT_EQ(files.disk, c.after) << c.what;
    }
}

// Each string names one fake call that fails: creating Own, reading the old file, or writing the
// temporary copy of OwnFile. Any of them sends the choice back beside the program.
TEST(SettingsLocation, WhereTheUsersFolderFailsTheFileStaysBesideTheProgram) {
    for (const std::string& failing :
         {"CreateFolder " + Own, "ReadAll " + Beside, "WriteFlushed " + OwnFile + ".tmp"}) {
        FakeFileSystem files;
        files.readOnlyFolders = {ProgramFolder};
        files.disk = {{Beside, "<root>set</root>"}};
        files.failing = {failing};
        EXPECT_EQ(SettingsFileFor(files, Exe, Own), Beside) << failing;
        EXPECT_EQ(files.disk.at(Beside), "<root>set</root>") << failing;
        // No partial copy may be left in the user's folder after a failure.
        EXPECT_EQ(files.disk.count(OwnFile), 0u) << failing;
    }
}

} // namespace
} // namespace zt
