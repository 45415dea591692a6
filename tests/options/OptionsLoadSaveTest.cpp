// What the dialog loads, and what OK and Cancel write back.
#include "tests/options/OptionsRig.h"

namespace zt {
namespace {

// A complete set-up with no default values in it.
const StoredKeys Configured = {
    {"/Options", {{"Left", "40"}, {"Top", "50"}, {"TabIndex", "1"}}},
    {"/Options/App",
     {{"App", "CALSAT32"},
      {"Inifile", "D:\\sat\\CALSAT32.INI"},
      {"RegKey", "\\Software\\Sat"},
      {"Elements", "D:\\sat\\ELEM.TXT"}}},
    {"/Options/Com",
     {{"ComPort", "com3"},
      {"BaudRate", "4800"},
      {"DataBits", "8"},
      {"Parity", "Even"},
      {"StopBits", "2"},
      {"FlowControl", "Software"},
      {"Link", "0"},
      {"Host", "mast.example"},
      {"NetPort", "4534"}}},
    {"/Options/GS232",
     {{"Interval", "0"},
      {"AzRotator", "1"},
      {"ElRotator", "1"},
      {"AzOffset", "-20"},
      {"RotateSpeed", "3"},
      {"ParkingAz", "270"},
      {"ParkingEl", "90"},
      {"GoParking", "0"},
      {"GS232BReplies", "-1"},
      {"Tolerance", "3"},
      {"Lead", "-1"}}},
};

// Each test starts from the rig's set-up plus four paths in files.files: the two that Configured
// names and the two defaults. The rig's registry also gets a value MJD under Software\Sat.
class OptionsLoadSave : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        files.files = {"D:\\sat\\CALSAT32.INI", "D:\\sat\\ELEM.TXT", DefaultIni, DefaultElements};
        registry.keys["Software\\Sat"]["MJD"] = "1";
    }
};

// Loading Configured and pressing OK without edits must write back all 24 keys of the App, Com and
// GS232 sections as stored, so a load followed by a save changes nothing but the placement.
TEST_F(OptionsLoadSave, OkAtOnceWritesBackExactlyWhatWasLoaded) {
    Store(Configured);
    auto dialog = Create();
    EXPECT_EQ(dialog->ParkingEl(), 90);
    EXPECT_EQ(dialog->edtParkingEl.Text(), "90");
    EXPECT_EQ(dialog->cmbStopBits.Text(), "2");
    // Stored numbers reach the controls in their own form. AzRotator 1 selects radio item 1, and
    // RotateSpeed 3 shows as the caption High. The 0 or -1 of GoParking, GS232BReplies and Lead
    // leave the boxes unchecked, checked and checked.
    EXPECT_EQ(dialog->rgpAzimuth.ItemIndex(), 1);
    EXPECT_EQ(dialog->cmbRotateSpeed.Text(), "High");
    EXPECT_FALSE(dialog->cbxGoParking.Checked());
    EXPECT_TRUE(dialog->cbxGs232BReplies.Checked());
    EXPECT_EQ(dialog->edtTolerance.Text(), "3");
    EXPECT_TRUE(dialog->cbxLead.Checked());
    EXPECT_EQ(dialog->rgpLink.ItemIndex(), 0);
    EXPECT_EQ(dialog->edtHost.Text(), "mast.example");
    ASSERT_TRUE(Press(*dialog, dialog->btnOk0)); // lower-case com3 is the listed COM3
    EXPECT_EQ(dialog->GetModalResult(), ModalResult::Ok);
    // Left and Top are read back from the dialog rather than fixed at 40 and 50, so the test
    // accepts wherever the dialog settled; only TabIndex 1 must come back as stored.
    StoredKeys expected = Configured;
    expected["/Options"] = {{"Left", std::to_string(dialog->Left())},
                            {"Top", std::to_string(dialog->Top())},
                            {"TabIndex", "1"}};
    // Comparing the whole map also catches any key OK adds or drops, not just changed values.
    EXPECT_EQ(Stored(), expected);
    EXPECT_TRUE(messages.shown.empty());
}

// Nothing is stored, so every value OK writes here is the dialog's own default.
TEST_F(OptionsLoadSave, FreshFileGetsTheDialogDefaultsAndTheFirstListedPort) {
    auto dialog = Create();
    // The list shows the rig's ports as named, so the lower-case com2 and the repeated COM3 both
    // stay. With no stored port, the first item, com2, is what OK saves.
    EXPECT_EQ(dialog->cmbComPort.Items(),
              (std::vector<std::string>{"com2", "COM3", "COM3", "COM10"}));
    ASSERT_TRUE(Press(*dialog, dialog->btnOk1));
    const StoredKeys stored = Stored();
    EXPECT_EQ(stored.at("/Options/App"),
              (std::map<std::string, std::string>{{"App", "CALSAT32"},
                                                  {"Inifile", DefaultIni},
                                                  {"RegKey", DefaultRegKey},
                                                  {"Elements", DefaultElements}}));
    EXPECT_EQ(stored.at("/Options/Com"),
              (std::map<std::string, std::string>{{"ComPort", "com2"},
                                                  {"BaudRate", "9600"},
                                                  {"DataBits", "8"},
                                                  {"Parity", "None"},
                                                  {"StopBits", "1"},
                                                  {"FlowControl", "Hardware"},
                                                  {"Link", "0"},
                                                  {"Host", "127.0.0.1"},
                                                  {"NetPort", "4533"}}));
    // Booleans are written as 0 or -1: GoParking defaults on (-1) and GS232BReplies off (0).
    EXPECT_EQ(stored.at("/Options/GS232"),
              (std::map<std::string, std::string>{{"Interval", "1000"},
                                                  {"AzRotator", "0"},
                                                  {"ElRotator", "0"},
                                                  {"AzOffset", "0"},
                                                  {"RotateSpeed", "1"},
                                                  {"ParkingAz", "0"},
                                                  {"ParkingEl", "0"},
                                                  {"GoParking", "-1"},
                                                  {"GS232BReplies", "0"},
                                                  // A new set-up is offered these.
                                                  {"Tolerance", "1"},
                                                  {"Lead", "-1"}}));
}

// A settings file that does not parse (the way out the main window names at the start).
class OptionsCorruptFile : public OptionsLoadSave {
protected:
    // Overwrites the settings file with Broken after the base set-up, so every test of this
    // fixture starts from a file that cannot be parsed.
    void SetUp() override {
        OptionsLoadSave::SetUp();
        files.disk[File()] = Broken;
    }
    // An XML prolog and root whose Options element is cut off mid-tag, leaving the document
    // unterminated.
    static constexpr const char* Broken = "<?xml version=\"1.0\"?>\n<Zenitrack><Options></Opt";
};

TEST_F(OptionsCorruptFile, OpensWithTheDefaultsSayingSoOnceAndOkReplacesTheFile) {
    auto dialog = Create();
    // The single message must say that OK will replace the settings file, and it must name
    // zenitrack.xml.bad.
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_NE(messages.texts()[0].find("OKで設定ファイルを置き換えます"), std::string::npos)
        << messages.texts()[0];
    EXPECT_NE(messages.texts()[0].find("zenitrack.xml.bad"), std::string::npos)
        << "names where the old bytes go: " << messages.texts()[0];
    EXPECT_TRUE(dialog->FirstStart()) << "no set-up to protect";
    EXPECT_EQ(dialog->IniFile(), DefaultIni);
    EXPECT_EQ(dialog->ComPort(), "com2");
    dialog->cmbApp.EnterText("OTHER"); // looks up /Registry in the file found
    EXPECT_EQ(files.disk.at(File()), Broken) << "nothing written before OK";
    ASSERT_TRUE(Press(*dialog, dialog->btnOk1));
    // Pressing OK adds no second message to the one shown on opening.
    EXPECT_EQ(messages.texts().size(), 1u);
    const StoredKeys stored = Stored();
    EXPECT_EQ(stored.at("/Options/Com").at("ComPort"), "com2");
    EXPECT_EQ(stored.at("/Options/App").at("App"), "OTHER");
    // OK puts the unreadable bytes in File() plus .bad, and the new file holds the defaults plus
    // the typed OTHER.
    EXPECT_EQ(files.disk.at(File() + ".bad"), Broken) << "what the user wrote is kept";
    // Create reads File() afresh, so FirstStart turning false shows that the file OK wrote parses.
    EXPECT_FALSE(Create()->FirstStart()) << "the next showing reads the new set-up";
}

TEST_F(OptionsCorruptFile, CancelLeavesTheFileAsItWas) {
    // Runs twice. The first round cancels straight away with COM3 listed. The second cancels after
    // an OK that writes the file yet is refused. In both rounds Cancel must leave Broken on disk.
    for (bool okFirst : {false, true}) {
        // Put back at the start of each round so that the second round begins from the broken
        // file, whatever the first left behind.
        files.disk[File()] = Broken;
        // An empty port list is what makes the OK check refuse in the second round.
        SetPorts(okFirst ? std::vector<std::string>{} : std::vector<std::string>{"COM3"});
        auto dialog = Create();
        if (okFirst) {
            EXPECT_FALSE(Press(*dialog, dialog->btnOk0)) << "the check rejects it";
            // Though refused, the OK wrote a parsable file with a Com section, so the Cancel that
            // follows has real content to undo.
            EXPECT_EQ(Stored().count("/Options/Com"), 1u) << "OK wrote a new file";
        }
        EXPECT_TRUE(Press(*dialog, dialog->btnCancel0)) << okFirst;
        EXPECT_EQ(files.disk.at(File()), Broken) << okFirst;
    }
}

// Each radio group writes the index of its chosen item as the stored number.
TEST_F(OptionsLoadSave, RadioGroupsWriteTheChosenOrdinals) {
    Store(Configured);
    auto dialog = Create();
    dialog->rgpAzimuth.ClickItem(1);   // 360°
    dialog->rgpElevation.ClickItem(2); // None
    ASSERT_TRUE(Press(*dialog, dialog->btnOk2));
    EXPECT_EQ(Stored()["/Options/GS232"]["AzRotator"], "1");
    EXPECT_EQ(Stored()["/Options/GS232"]["ElRotator"], "2");
}

// On Cancel, the edits to interval, azimuth and baud rate are dropped. The moved bounds (300, 200)
// and page 2 are still written to /Options, replacing 40, 50 and 1.
TEST_F(OptionsLoadSave, CancelChangesOnlyThePlacement) {
    Store(Configured);
    auto dialog = Create();
    dialog->edtIntervalTime.EnterText("500");
    dialog->rgpAzimuth.ClickItem(0);
    dialog->cmbBaudRate.SelectItem(0);
    dialog->PageControl1.SelectPage(2);
    dialog->SetBounds(300, 200, dialog->Width(), dialog->Height());
    ASSERT_TRUE(Press(*dialog, dialog->btnCancel1));
    EXPECT_EQ(dialog->GetModalResult(), ModalResult::Cancel);
    StoredKeys expected = Configured;
    expected["/Options"] = {{"Left", "300"}, {"Top", "200"}, {"TabIndex", "2"}};
    EXPECT_EQ(Stored(), expected);
}

// Each control's edit must reach its key. Traced from Configured: baud item 8 writes 384000,
// parity item 3 writes an empty string, stop-bit item 0 writes 1 and link item 1 writes 1.
TEST_F(OptionsLoadSave, EditsInEveryBoxReachWhatOkWrites) {
    Store(Configured);
    auto dialog = Create();
    dialog->edtInifile.EnterText(DefaultIni);
    dialog->edtElements.EnterText(DefaultElements);
    dialog->edtRegKey.EnterText(DefaultRegKey);
    dialog->cmbBaudRate.SelectItem(8);
    dialog->cmbParity.SelectItem(3);
    dialog->cmbStopBits.SelectItem(0);
    dialog->cmbFlowControl.EnterText("None");
    dialog->cmbRotateSpeed.SelectItem(0);
    dialog->cmbRotateSpeed.EnterText("Fast"); // not an item: the speed stays Low
    dialog->edtParkingAz.EnterText("15");
    dialog->edtParkingEl.EnterText("30");
    // A click toggles the stored state: GoParking goes from 0 to -1, and GS232BReplies and Lead go
    // from -1 to 0.
    dialog->cbxGoParking.Click();
    dialog->cbxGs232BReplies.Click();
    dialog->edtTolerance.EnterText("10");
    dialog->cbxLead.Click();
    dialog->rgpLink.ClickItem(1);
    dialog->edtHost.EnterText("192.168.1.20");
    dialog->edtNetPort.EnterText("4540");
    ASSERT_TRUE(Press(*dialog, dialog->btnOk0));
    StoredKeys stored = Stored();
    EXPECT_EQ(stored["/Options/App"]["Inifile"], DefaultIni);
    EXPECT_EQ(stored["/Options/App"]["Elements"], DefaultElements);
    EXPECT_EQ(stored["/Options/App"]["RegKey"], DefaultRegKey);
    EXPECT_EQ(stored["/Options/Com"]["BaudRate"], "384000");
    EXPECT_EQ(stored["/Options/Com"]["Parity"], "");
    EXPECT_EQ(stored["/Options/Com"]["StopBits"], "1");
    EXPECT_EQ(stored["/Options/Com"]["FlowControl"], "None");
    EXPECT_EQ(stored["/Options/Com"]["Link"], "1");
    EXPECT_EQ(stored["/Options/Com"]["Host"], "192.168.1.20");
    EXPECT_EQ(stored["/Options/Com"]["NetPort"], "4540");
    EXPECT_EQ(stored["/Options/GS232"]["RotateSpeed"], "0");
    EXPECT_EQ(stored["/Options/GS232"]["ParkingAz"], "15");
    EXPECT_EQ(stored["/Options/GS232"]["ParkingEl"], "30");
    EXPECT_EQ(stored["/Options/GS232"]["GoParking"], "-1");
    EXPECT_EQ(stored["/Options/GS232"]["GS232BReplies"], "0");
    EXPECT_EQ(stored["/Options/GS232"]["Tolerance"], "10");
    EXPECT_EQ(stored["/Options/GS232"]["Lead"], "0");
}

// Tolerance 11 is one past the allowed top of 10, so Press reports failure and exactly one message
// with the range is shown.
TEST_F(OptionsLoadSave, AToleranceOverTenDegreesIsRefused) {
    Store(Configured);
    auto dialog = Create();
    dialog->edtTolerance.EnterText("11");
    EXPECT_FALSE(Press(*dialog, dialog->btnOk2));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Tolerance: 0 to 10 degrees");
}

TEST_F(OptionsLoadSave, UnreadableNumberIsReportedAndTheKeysAfterItStillLoad) {
    StoredKeys bad = Configured;
    bad["/Options/Com"]["BaudRate"] = "fast";
    bad["/Options/GS232"]["GoParking"] = "maybe";
    bad["/Options/GS232"]["GS232BReplies"] = "yes";
    Store(bad);
    auto dialog = Create();
    // Each unreadable value gives one message, in the order the keys are read. The value falls
    // back to what a fresh file gets: 9600 baud, GoParking on and GS232BReplies off.
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"''fast'' は整数ではありません",
                                                          "'maybe' は正しい論理型ではありません",
                                                          "'yes' は正しい論理型ではありません"}));
    EXPECT_EQ(dialog->BaudRate(), 9600);
    // Readable keys that come after a bad one, Parity Even and ParkingEl 90, still load.
    EXPECT_EQ(dialog->Parity(), "Even");
    EXPECT_EQ(dialog->ParkingEl(), 90);
    EXPECT_TRUE(dialog->GoParking());
    EXPECT_FALSE(dialog->Gs232BReplies());
}

TEST_F(OptionsLoadSave, PlacementChoosesThePageAndCentresAnUnplacedDialog) {
    const struct {
        const char* tabIndex;
        int page;
    } cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 0}, {"-1", 0}};
    for (const auto& c : cases) {
        Store({{"/Options", {{"Left", "0"}, {"Top", "0"}, {"TabIndex", c.tabIndex}}}});
        auto dialog = Create();
        EXPECT_EQ(dialog->PageControl1.ActivePageIndex(), c.page) << c.tabIndex;
        // Stored at 0,0, the dialog is centred across the rig's 1280-pixel-wide screen; a window
        // 400 pixels wide would get Left 440.
        EXPECT_EQ(dialog->Left(), (1280 - dialog->Width()) / 2);
        // The client area is 351 by 248 whichever page opens.
        EXPECT_EQ(dialog->ClientWidth(), 351);
        EXPECT_EQ(dialog->ClientHeight(), 248);
    }
}

} // namespace
} // namespace zt
