// What typing, clicking and picking in the dialog does to the held values.
#include "settings/uOptionsRules.h"
#include "tests/options/OptionsRig.h"

namespace zt {
namespace {

// With COM10 and COM3 listed, each prefix typed on the way to "com10" is reported, focus returns
// to the box, and COM3 stays held. The full text matches COM10 without regard to case and is held
// in the list's spelling. The message reads "ComPort", while the closing check reads "Com Port".
TEST_F(OptionsTest, TypingAPortNameReportsEveryPrefixThatIsNotAPort) {
    SetPorts({"COM10", "COM3"});
    auto dialog = Create();
    ASSERT_EQ(dialog->ComPort(), "COM3");
    // Focus is moved to OK first, so the ActiveControl check shows that the box takes focus back.
    dialog->btnOk1.SetFocus();
    for (const char* prefix : {"c", "co", "com", "com1"}) {
        messages.shown.clear();
        dialog->cmbComPort.EnterText(prefix);
        ASSERT_EQ(messages.shown.size(), 1u) << prefix;
        EXPECT_EQ(messages.shown[0].text, "ComPortのPort No.が誤っています");
        EXPECT_TRUE(messages.shown[0].centred);
        EXPECT_EQ(dialog->ActiveControl(), &dialog->cmbComPort) << prefix;
        EXPECT_EQ(dialog->ComPort(), "COM3") << prefix;
    }
    messages.shown.clear();
    dialog->cmbComPort.EnterText("com10");
    EXPECT_EQ(dialog->ComPort(), "COM10") << "the list's own spelling";
    EXPECT_TRUE(messages.shown.empty());
}

// Each case types into a box, reached through a member pointer, and reads the held value through a
// getter pointer. Text that is not an integer keeps the earlier value: "25a" after "250" leaves
// 250, and "1.5" after "-15" leaves -15; empty text is also refused, while "0" and a minus sign
// followed by digits are taken.
TEST_F(OptionsTest, NumberBoxesTakeOnlyIntegersAndKeepTheHeldValueOtherwise) {
    auto dialog = Create();
    const struct {
        Edit TOptions::*box;
        int (TOptions::*held)() const;
        std::string text;
        int expected; // held value afterwards
        std::string error;
    } cases[] = {
        {&TOptions::edtIntervalTime, &TOptions::IntervalTime, "250", 250, ""},
        {&TOptions::edtIntervalTime, &TOptions::IntervalTime, "25a", 250,
         "''25a'' は整数ではありません"},
        {&TOptions::edtIntervalTime, &TOptions::IntervalTime, "", 250, "'''' は整数ではありません"},
        {&TOptions::edtIntervalTime, &TOptions::IntervalTime, "0", 0, ""},
        {&TOptions::edtAzOffset, &TOptions::AzOffset, "-15", -15, ""},
        {&TOptions::edtAzOffset, &TOptions::AzOffset, "-", -15, "''-'' は整数ではありません"},
        {&TOptions::edtAzOffset, &TOptions::AzOffset, "1.5", -15, "''1.5'' は整数ではありません"},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        ((*dialog).*c.box).EnterText(c.text);
        EXPECT_EQ(((*dialog).*c.held)(), c.expected) << c.text;
        EXPECT_EQ(messages.texts(),
                  c.error.empty() ? std::vector<std::string>{} : std::vector{c.error})
            << c.text;
    }
}

// On a closed link nothing is written and the parking box keeps 0. Once the link is open, the
// query "C2\r" is sent and the reply "+0123+0045" fills both boxes and the held values with 123
// and 45; an empty reply changes nothing.
TEST_F(OptionsTest, GetPositionAsksTheOpenLinkOnly) {
    auto dialog = Create();
    rig.AnswerQueries("+0123+0045\r\n");
    dialog->btnGetPosition.Click();
    EXPECT_EQ(rig.device.Written(), "") << "a closed link is not asked";
    EXPECT_EQ(dialog->edtParkingAz.Text(), "0");

    rig.OpenQuietly();
    rig.AnswerQueries("+0123+0045\r\n");
    dialog->btnGetPosition.Click();
    EXPECT_EQ(rig.device.TakeWritten(), "C2\r");
    EXPECT_EQ(dialog->edtParkingAz.Text(), "123");
    EXPECT_EQ(dialog->edtParkingEl.Text(), "45");
    EXPECT_EQ(dialog->ParkingAz(), 123);
    EXPECT_EQ(dialog->ParkingEl(), 45);

    rig.AnswerQueries(""); // no reply: nothing changes
    dialog->btnGetPosition.Click();
    EXPECT_EQ(dialog->ParkingAz(), 123);
    EXPECT_EQ(dialog->ParkingEl(), 45);
}

// Ticking the replies box makes Get position read the "AZ=123  EL=045" form of reply, while the
// controller's own setting stays unchanged.
TEST_F(OptionsTest, GetPositionReadsTheRepliesTheDialogShows) {
    auto dialog = Create();
    rig.OpenQuietly();
    dialog->cbxGs232BReplies.Click();
    rig.AnswerQueries("AZ=123  EL=045\r\n");
    dialog->btnGetPosition.Click();
    EXPECT_EQ(dialog->ParkingAz(), 123);
    EXPECT_EQ(dialog->ParkingEl(), 45);
    EXPECT_FALSE(rig.gs.Gs232BReplies()) << "the controller's own style holds until OK";
}

// With both write and read failing, every press reports both errors through the rig's messages,
// the second press too, and the parking azimuth stays 0.
TEST_F(OptionsTest, GetPositionOnADeadLinkReportsEveryTime) {
    auto dialog = Create();
    rig.OpenQuietly();
    rig.device.Fail(FakeSerialDevice::Op::Write, 1117);
    rig.device.Fail(FakeSerialDevice::Op::Read, 1117);
    for (int press = 1; press <= 2; ++press) {
        messages.shown.clear();
        rig.messages.shown.clear();
        dialog->btnGetPosition.Click();
        EXPECT_EQ(rig.messages.texts(), (std::vector<std::string>{"Send Error", "Recv Error"}))
            << "press " << press;
    }
    EXPECT_EQ(dialog->ParkingAz(), 0);
}

// The picker starts at the folder and name split from the box text, and a confirmed file goes into
// both the held value and the box. A reset answer stands for a cancelled picker and leaves the
// elements path at its default.
TEST_F(OptionsTest, FilePickersStartAtTheBoxTextAndTakeOnlyAConfirmedFile) {
    auto dialog = Create();
    fileDialog.answer = "E:\\new\\sat.ini";
    dialog->btnFile1.Click();
    ASSERT_EQ(fileDialog.requests.size(), 1u);
    EXPECT_EQ(fileDialog.requests[0].initialDir, "C:\\Calsat32");
    EXPECT_EQ(fileDialog.requests[0].fileName, "CALSAT32.INI");
    EXPECT_EQ(fileDialog.requests[0].defaultExt, ".ini");
    EXPECT_EQ(fileDialog.requests[0].filter, "Ini file (*.*)|*.ini");
    EXPECT_EQ(dialog->IniFile(), "E:\\new\\sat.ini");
    EXPECT_EQ(dialog->edtInifile.Text(), "E:\\new\\sat.ini");

    fileDialog.answer.reset();
    dialog->btnFile2.Click();
    EXPECT_EQ(fileDialog.requests[1].defaultExt, ".TXT");
    EXPECT_EQ(fileDialog.requests[1].filter, "Text file (*.*)|*.TXT");
    EXPECT_EQ(dialog->Elements(), DefaultElements);
}

// A drive root keeps its backslash, "C:a.ini" gives "C:", a UNC share keeps its leading pair of
// backslashes, and a trailing backslash gives an empty name.
TEST(OptionsPickerPath, SplitsFolderAndName) {
    const struct {
        std::string text, folder, name;
    } cases[] = {
        {"C:\\Calsat32\\CALSAT32.INI", "C:\\Calsat32", "CALSAT32.INI"},
        {"C:\\a.ini", "C:\\", "a.ini"},
        {"\\a.ini", "\\", "a.ini"},
        {"C:a.ini", "C:", "a.ini"},
        {"a.ini", "", "a.ini"},
        {"\\\\srv\\share\\a.ini", "\\\\srv\\share", "a.ini"},
        {"D:\\dir\\", "D:\\dir", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const PickerStart start = SplitPickerPath(c.text);
        EXPECT_EQ(start.folder, c.folder) << c.text;
        EXPECT_EQ(start.fileName, c.name) << c.text;
    }
}

// Typing the partial name "CALSAT3" without a /Registry section leaves the default key. Picking
// CALSAT32 after storing an entry fills the key and its box, and an unknown application empties
// the key and is returned as typed.
TEST_F(OptionsTest, ParentAppLooksUpItsRegistryKeyInTheSettings) {
    auto dialog = Create();
    dialog->cmbApp.EnterText("CALSAT3");
    EXPECT_EQ(dialog->RegKey(), DefaultRegKey) << "no /Registry section: nothing changes";
    Store({{"/Registry", {{"CALSAT32", "\\Software\\Elsewhere"}}}});
    dialog->cmbApp.SelectItem(0);
    EXPECT_EQ(dialog->RegKey(), "\\Software\\Elsewhere");
    EXPECT_EQ(dialog->edtRegKey.Text(), "\\Software\\Elsewhere");
    dialog->cmbApp.EnterText("OTHER");
    EXPECT_EQ(dialog->RegKey(), "");
    EXPECT_EQ(dialog->GetApp(), "OTHER");
}

} // namespace
} // namespace zt
