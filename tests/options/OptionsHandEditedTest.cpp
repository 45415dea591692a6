// The dialog over a settings file edited by hand: every key falls back on its own.
#include "tests/options/OptionsRig.h"

namespace zt {
namespace {

// The file holds a non-integer Left and comments inside the TabIndex, Inifile and Interval values,
// which makes them fail as single text nodes; one box is shown per key, in the file's order. Left
// falls back, so the dialog is centred on the 1280-wide screen, the RotateSpeed value is shown as
// 1, and the readable ParkingAz is kept. OK then stores the values shown, with no further box.
TEST_F(OptionsTest, KeysThatCannotBeReadFallBackAloneAndOkWritesTheValuesShown) {
    files.disk[File()] = "<root><Options><Left>x</Left><Top>2147483647</Top>"
                         "<TabIndex>2<!-- com --></TabIndex>"
                         "<App><Inifile>" +
                         DefaultIni +
                         "<!-- mine --></Inifile></App>"
                         "<GS232><Interval Type=\"9\">1000<!-- ms --></Interval>"
                         "<RotateSpeed>2147483647</RotateSpeed><ParkingAz>90</ParkingAz>"
                         "</GS232></Options></root>";
    auto dialog = Create();
    EXPECT_EQ(
        messages.texts(),
        (std::vector<std::string>{"''x'' は整数ではありません",
                                  "要素 \"TabIndex\" に単一のテキスト ノードが含まれていません",
                                  "要素 \"Inifile\" に単一のテキスト ノードが含まれていません",
                                  "要素 \"Interval\" に単一のテキスト ノードが含まれていません"}));
    EXPECT_EQ(dialog->Left(), (1280 - dialog->Width()) / 2);
    EXPECT_EQ(dialog->PageControl1.ActivePageIndex(), 0);
    EXPECT_EQ(dialog->IniFile(), DefaultIni);
    EXPECT_EQ(dialog->IntervalTime(), 1000);
    EXPECT_EQ(dialog->RotaterSpeed(), 1);
    EXPECT_EQ(dialog->ParkingAz(), 90);
    ASSERT_TRUE(Press(*dialog, dialog->btnOk1));
    const StoredKeys stored = Stored();
    EXPECT_EQ(stored.at("/Options").at("TabIndex"), "0");
    EXPECT_EQ(stored.at("/Options/App").at("Inifile"), DefaultIni);
    EXPECT_EQ(stored.at("/Options/GS232").at("Interval"), "1000");
    EXPECT_EQ(stored.at("/Options/GS232").at("RotateSpeed"), "1");
    EXPECT_EQ(messages.texts().size(), 4u) << "OK wrote without a further box";
}

// The comment inside the CALSAT32 entry makes it unreadable: picking that application reports the
// entry and leaves the key empty instead of keeping the earlier key.
TEST_F(OptionsTest, ARegistryEntryHoldingACommentIsReportedAndLeftEmpty) {
    files.disk[File()] = "<root><Registry><CALSAT32>\\Software\\Mine<!-- c --></CALSAT32>"
                         "</Registry></root>";
    auto dialog = Create();
    dialog->cmbApp.EnterText("CALSAT3");
    dialog->cmbApp.SelectItem(0); // "CALSAT32"
    EXPECT_EQ(
        messages.texts(),
        (std::vector<std::string>{"要素 \"CALSAT32\" に単一のテキスト ノードが含まれていません"}));
    EXPECT_EQ(dialog->RegKey(), "");
}

} // namespace
} // namespace zt
