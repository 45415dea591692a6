// The settings file as users leave it: edited by hand, unreadable, in a folder that takes no
// files, or inside a zip.
#include "tests/app/MainRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace zt {
namespace {

// Reads the whole file as raw bytes so a test can compare what was saved byte for byte or search
// it for a user's comment; a missing file gives an empty string.
std::string Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The notice expected when the executable lies under the temporary folder, checked by exact text.
const std::string RunningFromTempText =
    "Zenitrackは一時フォルダーから動いています(zipの中から開いたとき)。"
    "設定は残りません。zipを展開してから、展開したzenitrack.exeを起動してください";

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Left, Alert, Interval and BaudRate each hold a comment or child element beside their text, so
// each read is refused with one message and only that key falls back, while Top and ParkingAz in
// the same file are still taken.
TEST(MainSettingsFile, AKeyHoldingACommentFallsBackAloneAndKeepsTheUsersTextAtExit) {
    MainRig rig;
    rig.windows.Remove(rig.calsat);
    std::ofstream(rig.settings)
        << "<?xml version=\"1.0\"?>\n<root>"
           "<Main><Left Type=\"9\">12<!-- px --></Left><Top Type=\"9\">40</Top></Main>"
           "<Alert><Alert Type=\"10\">800,900,700,400,600,300<!-- mine --></Alert></Alert>"
           "<Options><App><RegKey>\\" +
               std::string(MainRig::Key) +
               "</RegKey><Inifile>C:\\Calsat32\\CALSAT32.INI</Inifile></App>"
               "<Com><ComPort>COM3</ComPort><BaudRate>9600<b/></BaudRate></Com>"
               "<GS232><Interval Type=\"9\">1000<!-- ms --></Interval>"
               "<ParkingAz Type=\"9\">90</ParkingAz></GS232></Options></root>";
    rig.Create();
    rig.main->Activate();
    ASSERT_TRUE(rig.main->Timer1.Enabled()) << "the strip starts";
    EXPECT_EQ(rig.messages.texts(),
              (Trace{"要素 \"Left\" に単一のテキスト ノードが含まれていません",
                     "要素 \"Alert\" に単一のテキスト ノードが含まれていません",
                     "要素 \"Interval\" に単一のテキスト ノードが含まれていません",
                     "要素 \"BaudRate\" に単一のテキスト ノードが含まれていません"}));
    // The file's 1000 ms Interval was refused, so the timer runs at the 2000 ms default.
    EXPECT_EQ(rig.main->Timer1.Interval(), 2000);
    EXPECT_EQ(rig.main->aryAlert, DefaultBeepTable);
    EXPECT_EQ(rig.main->Gs232->ParkingAz(), 90);
    EXPECT_EQ(rig.main->Top(), 40);
    // Moving the form gives the exit new bounds to write for both Left and Top.
    rig.main->SetBounds(33, 44, rig.main->Width(), rig.main->Height());
    rig.main->Close();
    EXPECT_EQ(rig.messages.texts().size(), 4u) << "nothing more at exit";
    // Left was moved to 33, yet the saved file keeps "12<!-- px -->": a key that failed to read is
    // left as the user wrote it, while Top, read cleanly, is saved as 44.
    const std::string saved = Bytes(rig.settings);
    EXPECT_TRUE(Holds(saved, "12<!-- px -->")) << saved;
    EXPECT_TRUE(Holds(saved, "800,900,700,400,600,300<!-- mine -->")) << saved;
    EXPECT_EQ(rig.Stored(SectionMain, KeyTop), "44");
}

// Values at the int limits: Left 2147483647 cannot fit the 1280-wide desktop, so the form is
// centred; the 2000000 ms beep is clamped to MaxBeepMs; a RotateSpeed of 2147483647 makes the
// Options confirmation send X2, the default speed.
TEST(MainSettingsFile, AbsurdNumbersAreBoundedWhereTheyAreRead) {
    MainRig rig;
    rig.windows.Remove(rig.calsat);
    rig.Store(SectionMain, {{KeyLeft, "2147483647"}, {KeyTop, "-2147483648"}});
    rig.Store(SectionAlert, {{KeyAlert, "1000,2000000,750,500,500,500"}});
    rig.Start({{KeyRotateSpeed, "2147483647"}});
    EXPECT_EQ(rig.main->Left(), (1280 - rig.main->Width()) / 2) << "centred";
    EXPECT_EQ(rig.main->aryAlert[1], MaxBeepMs);
    rig.dialogs.optionsAnswers = {true};
    rig.main->actOptions.Execute();
    const Trace sent = rig.Commands();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "X2"), sent.end()) << "the default speed";
}

TEST(MainSettingsFile, AKeyTypedWithoutItsBackslashIsOpenedAsTheOptionsCheckOpensIt) {
    MainRig rig;
    rig.Start();
    // Start stored the key with a leading backslash; this overwrites it without one, the way a
    // user may type it.
    rig.Store(SectionOptionsApp, {{KeyRegKey, MainRig::Key}});
    rig.dialogs.optionsAnswers = {true, true};
    rig.main->actOptions.Execute();
    rig.main->actOptions.Execute();
    // Two confirmations in a row both accept the key, with no message and the timer left running.
    EXPECT_TRUE(rig.messages.texts().empty()) << rig.messages.texts()[0];
    EXPECT_TRUE(rig.main->Timer1.Enabled());
    rig.TickAt(9, 51);
    EXPECT_TRUE(rig.messages.texts().empty()) << "the tick reads CALSAT32's key";
}

TEST(MainSettingsFile, TheStartNamesOnlyAWayOutThatHelps) {
    const struct {
        const char* what;
        bool there;
        std::string failing; // the call on the settings file that fails, after "Op "
        const char* wayOut;
    } cases[] = {
        {"does not parse", true, "", "Options(Ctrl+Z)で新しい設定に置き換えるか"},
        {"cannot be read", true, "ReadAll ", "を読めるようにして"},
        {"status unknown", true, "Exists ", "を読めるようにして"},
        {"cannot be made", false, "WriteFlushed ", "書き込めるフォルダーにZenitrackを移すか"},
    };
    // Each case gets a fresh rig so the message count starts at zero.
    for (const auto& c : cases) {
        MainRig rig;
        if (c.there)
            std::ofstream(rig.settings) << (c.failing.empty() ? "<root><Main></Mai" : "<root/>");
        // When the file is absent, the failing write is the ".tmp" file created beside it, so the
        // advice is to move the program to a writable folder.
        if (!c.failing.empty())
            rig.files.failing = {c.failing + rig.settings + (c.there ? "" : ".tmp")};
        rig.Create();
        ASSERT_EQ(rig.messages.texts().size(), 1u) << c.what;
        const std::string text = rig.messages.texts()[0];
        EXPECT_TRUE(Holds(text, c.wayOut)) << c.what << ": " << text;
        // Options is offered only when the file parses wrong, since replacing the settings cannot
        // help a file that cannot be read or written.
        EXPECT_EQ(Holds(text, "Options"), c.failing.empty()) << c.what << ": " << text;
        EXPECT_TRUE(Holds(text, "Exit(Ctrl+X)")) << c.what;
    }
}

// The settings are written beside the program, then that folder is made read-only and a user
// folder is given.
TEST(MainSettingsFile, WhereTheProgramsFolderTakesNoFilesTheUsersOwnFolderHoldsThem) {
    MainRig rig;
    rig.StoreOptions({{KeyParkingAz, "123"}}); // set up while the folder was writable
    rig.files.readOnlyFolders = {rig.dir.string()};
    const std::filesystem::path own = rig.dir / "own";
    rig.folders.ownSettings = own.string();
    rig.Create();
    rig.main->Activate();
    ASSERT_TRUE(rig.main->Timer1.Enabled());
    // The form switches to own/zenitrack.xml, and the bounds saved at exit go there while the file
    // beside the program stays byte-identical.
    EXPECT_EQ(rig.main->XmlIniFile, (own / "zenitrack.xml").string());
    EXPECT_EQ(rig.main->Gs232->ParkingAz(), 123) << "the set-up beside the program is taken over";
    const std::string besideBefore = Bytes(rig.settings);
    rig.main->SetBounds(33, 44, rig.main->Width(), rig.main->Height());
    rig.main->Close();
    EXPECT_TRUE(rig.messages.texts().empty());
    EXPECT_TRUE(Holds(Bytes((own / "zenitrack.xml").string()), ">33<"));
    EXPECT_EQ(Bytes(rig.settings), besideBefore);
}

TEST(MainSettingsFile, RunFromATemporaryFolderItSaysSoOnce) {
    for (const bool inTemp : {false, true}) {
        MainRig rig;
        // The parent of dir is the system temporary directory, so the program counts as running
        // from temp; "C:\Temp" leaves it outside.
        rig.folders.temp = inTemp ? rig.dir.parent_path().string() : "C:\\Temp";
        rig.Start();
        // A tick plus a second activation must not repeat the notice.
        rig.Tick();
        rig.main->Deactivate();
        rig.main->Activate();
        const Trace expected = inTemp ? Trace{RunningFromTempText} : Trace{};
        EXPECT_EQ(rig.messages.texts(), expected) << inTemp;
    }
}

} // namespace
} // namespace zt
