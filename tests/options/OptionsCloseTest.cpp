// The closing check: its order, its messages, and when Cancel may skip it.
#include "tests/options/OptionsRig.h"

#include <functional>

namespace zt {
namespace {

// Every test here starts from a store whose serial port is COM3, so the port check passes unless a
// case changes the port or the listed ports; Configure is called again inside loops to put that
// store back between rounds.
class OptionsClose : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        Configure();
    }
    void Configure() { Store({{"/Options/Com", {{"ComPort", "COM3"}}}}); }
};

// Each case breaks the set-up one way and is run with OK and then with Cancel: OK stays open with
// no modal result, Cancel leaves with Cancel, and both show exactly one centred error. The checks
// run in a fixed order and only the first failure is shown; in the first case the INI path is
// empty and the elements file is also missing, yet only the INI message appears.
TEST_F(OptionsClose, FirstFailureIsReportedCentredAndOkStaysOpen) {
    const std::vector<std::string> listed{"COM3"};
    // name labels failures, setup changes the freshly created dialog, message is the one box
    // expected, and ports is what the system lists as serial ports.
    const struct {
        const char* name;
        std::function<void(TOptions&)> setup;
        std::string message;
        std::vector<std::string> ports;
    } cases[] = {
        {"empty INI path and missing elements",
         [](TOptions& d) {
             d.SetIniFile("");
             d.SetElements("D:\\none.txt");
         },
         "Inifileの指定が空白です", listed},
        {"missing INI file", [](TOptions& d) { d.SetIniFile("D:\\gone.ini"); },
         "InifileのD:\\gone.ini ファイルが見つかりません", listed},
        {"empty elements path and no registry key",
         [](TOptions& d) {
             d.SetElements("");
             d.SetRegKey("");
         },
         "Elementsの指定が空白です", listed},
        {"missing elements file", [](TOptions& d) { d.SetElements("D:\\gone.txt"); },
         "ElementsのD:\\gone.txt ファイルが見つかりません", listed},
        {"empty registry key", [](TOptions& d) { d.SetRegKey(""); },
         DefaultIni + "のレジストリ指定が空白です", listed},
        {"registry key that does not open", [](TOptions& d) { d.SetRegKey("\\Software\\Nobody"); },
         DefaultIni + "のレジストリが読めません", listed},
        {"port not in the list", [](TOptions& d) { d.SetComPort("COM9"); },
         "Com PortのPort No.が誤っています", listed},
        {"no serial ports at all", [](TOptions&) {}, "Com PortのPort No.が誤っています", {}},
        // Through rotctld the serial port is not asked for; the host and port are.
        {"rotctld without a host",
         [](TOptions& d) {
             // With no ports listed, a serial-port message would appear here if rotctld still
             // checked the serial port; only the host message is expected.
             d.SetLink(lkRotctld);
             d.SetHost("");
         },
         "rotctldのHostが誤っています",
         {}},
        {"rotctld host with a blank",
         [](TOptions& d) {
             // Ports are listed in this case, so the failure can only come from the blank inside
             // the host name.
             d.SetLink(lkRotctld);
             d.SetHost("mast example");
         },
         "rotctldのHostが誤っています", listed},
        {"rotctld port 0",
         [](TOptions& d) {
             d.SetLink(lkRotctld);
             // 0 and 65536 lie just outside the port range on either side, and both give the same
             // message.
             d.SetNetPort(0);
         },
         "rotctldのPortが誤っています",
         {}},
        {"rotctld port past 65535",
         [](TOptions& d) {
             d.SetLink(lkRotctld);
             d.SetNetPort(65536);
         },
         "rotctldのPortが誤っています",
         {}},
    };
    for (const auto& c : cases) {
        for (bool ok : {true, false}) {
            // Messages, store and port list are reset each round, because an OK that fails still
            // writes the settings and would change what the next round's Cancel checks.
            messages.shown.clear();
            Configure();
            SetPorts(c.ports);
            auto dialog = Create();
            c.setup(*dialog);
            // Cancel reports the broken set-up but may leave: nothing was written.
            EXPECT_EQ(Press(*dialog, ok ? dialog->btnOk0 : dialog->btnCancel2), !ok) << c.name;
            EXPECT_EQ(dialog->GetModalResult(), ok ? ModalResult::None : ModalResult::Cancel)
                << c.name;
            // ASSERT rather than EXPECT, so that a missing box stops the round before shown[0] is
            // read.
            ASSERT_EQ(messages.shown.size(), 1u) << c.name;
            EXPECT_EQ(messages.shown[0].text, c.message) << c.name;
            EXPECT_EQ(messages.shown[0].kind, MessageKind::Error);
            EXPECT_TRUE(messages.shown[0].centred);
        }
    }
}

// Item 1 of the link group switches the dialog to rotctld; with the default host and port and no
// serial ports at all, OK closes and shows nothing.
TEST_F(OptionsClose, RotctldWithAHostAndPortNeedsNoSerialPort) {
    Configure();
    SetPorts({});
    auto dialog = Create();
    dialog->rgpLink.ClickItem(1);
    EXPECT_TRUE(Press(*dialog, dialog->btnOk1));
    EXPECT_EQ(dialog->GetModalResult(), ModalResult::Ok);
    EXPECT_TRUE(messages.shown.empty());
}

// The INI file is added to the fake disk so that its existence check passes and the registry
// check, which runs later, fails; its message names the INI box text, not the stored path.
TEST_F(OptionsClose, RegistryMessageNamesTheIniBoxText) {
    auto dialog = Create();
    dialog->SetRegKey("");
    dialog->edtInifile.EnterText("D:\\typed.ini");
    files.files.insert("D:\\typed.ini");
    EXPECT_FALSE(Press(*dialog, dialog->btnOk0));
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"D:\\typed.iniのレジストリ指定が空白です"});
}

// OK writes before it checks: the typed interval and the missing INI path both reach the store,
// although the dialog stays open.
TEST_F(OptionsClose, OkWritesTheSettingsEvenWhenTheCheckFails) {
    auto dialog = Create();
    dialog->edtIntervalTime.EnterText("250");
    dialog->SetIniFile("D:\\gone.ini");
    EXPECT_FALSE(Press(*dialog, dialog->btnOk0));
    EXPECT_EQ(Stored()["/Options/GS232"]["Interval"], "250");
    EXPECT_EQ(Stored()["/Options/App"]["Inifile"], "D:\\gone.ini");
}

// The failed OK has already stored COM9, so Cancel cannot leave without writing a bad port and
// runs the same check, which gives two identical boxes.
TEST_F(OptionsClose, CancelIsRefusedOnceAFailedOkHasWrittenTheSettings) {
    auto dialog = Create();
    dialog->SetComPort("COM9");
    EXPECT_FALSE(Press(*dialog, dialog->btnOk0));
    EXPECT_FALSE(Press(*dialog, dialog->btnCancel1)) << "the file now holds the bad port";
    EXPECT_EQ(messages.texts(), std::vector<std::string>(2, "Com PortのPort No.が誤っています"));
}

// Here the save fails after two renames, and the one box shown is the failed save, not the check.
// The missing INI path still reached the file, so Cancel afterwards checks it and reports the
// missing file.
TEST_F(OptionsClose, CancelChecksASetUpThatAFailedSaveWrotePartWay) {
    auto dialog = Create();
    dialog->SetIniFile("D:\\gone.ini");
    files.renamesBeforeFailure = 2; // the placement and /Options/App reach the file
    EXPECT_FALSE(Press(*dialog, dialog->btnOk0));
    ASSERT_EQ(Stored()["/Options/App"]["Inifile"], "D:\\gone.ini");
    ASSERT_EQ(messages.shown.size(), 1u) << "the failed save";
    files.renamesBeforeFailure = -1;
    EXPECT_FALSE(Press(*dialog, dialog->btnCancel0));
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, "InifileのD:\\gone.ini ファイルが見つかりません");
}

// For each of the three pages, Return closes with Ok and Escape with Cancel, and the selected page
// is stored as TabIndex either way, so Cancel also writes it.
TEST_F(OptionsClose, EnterIsOkAndEscIsCancelOnEveryPage) {
    for (int page = 0; page < 3; ++page) {
        for (Key key : {vkReturn, vkEscape}) {
            auto dialog = Create();
            dialog->PageControl1.SelectPage(page);
            host.Script([key](Form& shown) { shown.KeyDown(key, ssNone); });
            EXPECT_EQ(dialog->ShowModal(), key == vkReturn ? ModalResult::Ok : ModalResult::Cancel)
                << page;
            EXPECT_EQ(Stored()["/Options"]["TabIndex"], std::to_string(page));
        }
    }
}

// The store holds only the main window's placement and an INI path that exists on disk, with no
// /Options/Com section, and a dialog created from it reports FirstStart. found keeps the file's
// bytes, and the call log is cleared so that Writes sees only what the dialog does.
class OptionsFirstStart : public OptionsTest {
protected:
    // What the main window's first store leaves, with a key the user wrote by hand.
    void SetUp() override {
        OptionsTest::SetUp();
        Store({{"/Main", {{"Left", "5"}}}, {"/Options/App", {{"Inifile", "D:\\sat.ini"}}}});
        files.files.insert("D:\\sat.ini");
        found = files.disk.at(File());
        files.calls.clear();
    }
    // The calls that changed the disk.
    std::vector<std::string> Writes() const {
        // Calls that begin with Exists, ReadAll or ResolvedPath only read; rfind with position 0
        // tests whether the call begins with that prefix.
        std::vector<std::string> writes;
        for (const std::string& call : files.calls)
            if (call.rfind("Exists", 0) != 0 && call.rfind("ReadAll", 0) != 0 &&
                call.rfind("ResolvedPath", 0) != 0)
                writes.push_back(call);
        return writes;
    }
    std::string found;
};

// On first start, Cancel writes nothing, even after another page has been selected, and the file
// stays byte for byte as found.
TEST_F(OptionsFirstStart, CancelWritesNothingAtAll) {
    auto dialog = Create();
    ASSERT_TRUE(dialog->FirstStart());
    dialog->PageControl1.SelectPage(2);
    EXPECT_TRUE(Press(*dialog, dialog->btnCancel1));
    EXPECT_EQ(Writes(), std::vector<std::string>{});
    EXPECT_EQ(files.disk.at(File()), found);
}

// With no settings file on disk, Cancel does not create one.
TEST_F(OptionsFirstStart, CancelLeavesNoFileWhereThereWasNone) {
    files.disk.clear();
    auto dialog = Create();
    EXPECT_TRUE(Press(*dialog, dialog->btnCancel0));
    EXPECT_TRUE(files.disk.empty());
}

// The failed OK wrote /Options/Com; Cancel puts the file back as found, and because that content
// has no serial section, the next dialog starts as a first start again.
TEST_F(OptionsFirstStart, CancelAfterAFailedOkLeavesTheFileAsItWas) {
    SetPorts({});
    auto dialog = Create();
    EXPECT_FALSE(Press(*dialog, dialog->btnOk0));
    ASSERT_EQ(Stored().count("/Options/Com"), 1u) << "OK writes before its check";
    EXPECT_TRUE(Press(*dialog, dialog->btnCancel0));
    EXPECT_EQ(files.disk.at(File()), found);
    EXPECT_TRUE(Create()->FirstStart()) << "the dialog opens again at the next start";
}

// On first start, Cancel skips the check even after a failed OK has written the settings, unlike
// the later-start case in which Cancel was refused.
TEST_F(OptionsFirstStart, CancelLeavesWithoutTheCheckEvenAfterAFailedOk) {
    SetPorts({});
    auto dialog = Create();
    EXPECT_TRUE(dialog->FirstStart());
    EXPECT_FALSE(Press(*dialog, dialog->btnOk0)) << "OK is still checked";
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Com PortのPort No.が誤っています"});
    messages.shown.clear();
    EXPECT_TRUE(Press(*dialog, dialog->btnCancel0));
    EXPECT_EQ(dialog->GetModalResult(), ModalResult::Cancel);
    EXPECT_TRUE(messages.shown.empty());
}

// With no ports and no OK, Cancel leaves the store without a serial section.
TEST_F(OptionsFirstStart, CancelWithoutAnyEarlyOkLeavesNoSerialSection) {
    SetPorts({});
    auto dialog = Create();
    EXPECT_TRUE(Press(*dialog, dialog->btnCancel0));
    EXPECT_EQ(Stored().count("/Options/Com"), 0u);
}

} // namespace
} // namespace zt
