// Creation, the start-up block, re-configuration and shutdown of the main window.
#include "tests/app/MainRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace zt {
namespace {

TEST(MainLifecycle, FirstRunAsksForOptionsThenStartsTheLink) {
    // The fake dialog answers OK once; onOptionsOk checks it was handed the settings path and then
    // writes a full set of options.
    MainRig rig;
    rig.dialogs.optionsAnswers = {true};
    rig.dialogs.onOptionsOk = [&](const std::string& file) {
        EXPECT_EQ(file, rig.settings);
        rig.StoreOptions();
    };
    rig.Create();
    // No INI path yet at the very first start.
    EXPECT_EQ(rig.messages.texts(), Trace{" Not found"});
    // Creation alone leaves the timer off; the link waits for the first activation.
    EXPECT_FALSE(rig.main->Timer1.Enabled());

    rig.main->Activate();
    EXPECT_EQ(rig.dialogs.optionsShown, 1);
    EXPECT_EQ(rig.trace, (Trace{"", "S", "X2", "S"})) << "open, then tracking off stops";
    EXPECT_TRUE(rig.main->Timer1.Enabled());
    // Init is cleared once the start-up block has run, and that keeps a later activation from
    // repeating it.
    EXPECT_FALSE(rig.main->Init);
    EXPECT_EQ(rig.main->ObsPoint.LocalTimeStr, "JST") << "time offset read after OK";
    EXPECT_EQ(rig.main->Sat, "ISS ");

    rig.main->Deactivate();
    rig.main->Activate();
    // A deactivate and activate pair after a successful start shows no second dialog.
    EXPECT_EQ(rig.dialogs.optionsShown, 1) << "the block runs once";
}

TEST(MainLifecycle, ActivationWhileTheFirstRunDialogIsOpenDoesNotNestIt) {
    MainRig rig;
    rig.dialogs.optionsAnswers = {true};
    rig.dialogs.onOptionsOk = [&](const std::string&) {
        // Simulates the window being reactivated while the first-run dialog is still up; a count
        // of 1 shows the start-up block is not re-entered.
        rig.main->Deactivate();
        rig.main->Activate();
        rig.StoreOptions();
    };
    rig.Create();
    rig.main->Activate();
    EXPECT_EQ(rig.dialogs.optionsShown, 1);
    EXPECT_TRUE(rig.main->Timer1.Enabled());
}

TEST(MainLifecycle, FirstRunCancelledEndsTheProgramWithoutWriting) {
    MainRig rig;
    rig.dialogs.optionsAnswers = {false};
    rig.Create();
    rig.main->Show();
    rig.main->Activate();
    // Cancelling the first-run dialog leaves the program hidden with nothing traced. "(no
    // section)" shows neither the Main nor the Alert section was written at exit.
    EXPECT_FALSE(rig.main->Visible());
    EXPECT_TRUE(rig.trace.empty());
    EXPECT_EQ(rig.Stored(SectionMain, KeyLeft), "(no section)");
    EXPECT_EQ(rig.Stored(SectionAlert, KeyAlert), "(no section)");
}

TEST(MainLifecycle, UnreadableRegistryKeyIsReportedAndNothingStarts) {
    MainRig rig;
    rig.StoreOptions();
    // With the registry emptied, the start-up stops at reading CALSAT32's keys: one message, no
    // device call, and the timer stays off.
    rig.registry.keys.clear();
    rig.Create();
    rig.main->Activate();
    EXPECT_EQ(rig.messages.texts(), Trace{"CALSAT32のレジストリが読めません"});
    EXPECT_TRUE(rig.device.calls.empty()) << "controller not opened";
    EXPECT_FALSE(rig.main->Timer1.Enabled());
}

TEST(MainLifecycle, RevolutionThatDoesNotConvertStopsStartLinkUntilNextActivation) {
    MainRig rig;
    rig.StoreOptions();
    // "12a" is not a whole number, so the start-up reports one error and leaves Init set for a
    // later retry.
    rig.registry.SetString(MainRig::Key, "Revolution", "12a");
    rig.Create();
    rig.main->Activate();
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].kind, MessageKind::Error);
    EXPECT_TRUE(rig.device.calls.empty());
    EXPECT_FALSE(rig.main->Timer1.Enabled());
    EXPECT_TRUE(rig.main->Init);

    // Closing the error box hands activation back: that one does not retry (the same box
    // would come back at once); the next activation does.
    rig.main->Deactivate();
    rig.main->Activate();
    EXPECT_EQ(rig.messages.shown.size(), 1u);
    // Once the value converts, the next deactivate and activate pair starts the link and clears
    // Init.
    rig.registry.SetString(MainRig::Key, "Revolution", "12");
    rig.main->Deactivate();
    rig.main->Activate();
    EXPECT_TRUE(rig.main->Timer1.Enabled());
    EXPECT_FALSE(rig.main->Init);
    EXPECT_EQ(rig.main->EpochRev, 12);
}

TEST(MainLifecycle, WindowShapeAndPlacement) {
    MainRig rig;
    // With CALSAT32's window removed, docking cannot move the strip, so only the stored position
    // decides placement.
    rig.windows.Remove(rig.calsat);
    rig.Create();
    TMain& m = *rig.main;
    EXPECT_EQ(m.Caption(), "Zenitrack on CALSAT32");
    EXPECT_EQ(m.GetBorderStyle(), BorderStyle::ThinLine);
    EXPECT_EQ(m.ClientWidth(), 636);
    // The height checked is the outer height, while the width check is on the client area.
    EXPECT_EQ(m.Height(), 90);
    // Stored (0, 0): centred on the 1280 x 1024 screen.
    EXPECT_EQ(m.Left(), (1280 - m.Width()) / 2);
    EXPECT_EQ(m.Top(), (1024 - 90) / 2);
    // The label's caption is checked exactly as the code spells it.
    EXPECT_EQ(m.lblSatellite.Caption(), "Satllite");
    EXPECT_FALSE(m.actTerminal.enabled);

    // A stored left of 12 with top 0 is used as is, so a zero top alone does not bring centring.
    MainRig placed;
    placed.windows.Remove(placed.calsat);
    placed.Store(SectionMain, {{KeyLeft, "12"}, {KeyTop, "0"}});
    placed.Create();
    EXPECT_EQ(placed.main->Left(), 12);
    EXPECT_EQ(placed.main->Top(), 0);
}

TEST(MainLifecycle, BeepTableIsPaddedAndWrittenBackAsSixItems) {
    MainRig rig;
    rig.Store(SectionAlert, {{KeyAlert, "800,1000"}});
    rig.Start();
    // A two-item table is padded with zeros to six items, and the exit writes all six back.
    EXPECT_EQ(rig.main->aryAlert, (TBeepTable{800, 1000, 0, 0, 0, 0}));
    rig.main->Close();
    EXPECT_EQ(rig.Stored(SectionAlert, KeyAlert), "800,1000,0,0,0,0");
    // PreAosTime is written at exit too, as 3.
    EXPECT_EQ(rig.Stored(SectionAlert, KeyPreAosTime), "3");
}

TEST(MainLifecycle, HandEditedSettingsFallBackAndTheProgramStarts) {
    MainRig rig;
    rig.windows.Remove(rig.calsat);
    rig.Store(SectionMain, {{KeyLeft, "left"}});
    // Interval 0 and rotator numbers 7 and -1 fall back to 2000 ms, az450 and el180 without a
    // message; only the text "left" for the position raises one.
    rig.Start({{KeyInterval, "0"}, {KeyAzRotator, "7"}, {KeyElRotator, "-1"}});
    EXPECT_EQ(rig.messages.shown.size(), 1u) << "the unreadable position is reported";
    EXPECT_EQ(rig.main->Left(), (1280 - rig.main->Width()) / 2);
    EXPECT_EQ(rig.main->Timer1.Interval(), 2000);
    EXPECT_EQ(rig.main->Gs232->AzRotator(), az450);
    EXPECT_EQ(rig.main->Gs232->ElRotator(), el180);
}

TEST(MainLifecycle, ShutdownSavesFirstThenParks) {
    MainRig rig;
    rig.Start({{KeyParkingAz, "180"}, {KeyParkingEl, "10"}});
    // Moves the strip to (33, 44) so the saved left can be told apart from where it started.
    rig.main->SetBounds(33, 44, rig.main->Width(), rig.main->Height());
    std::string leftWhenParking;
    rig.controller.onCommand = [&](const std::string& c) {
        // Captures the stored left when the parking command arrives; "33" there shows the settings
        // were saved before parking.
        if (c.rfind("W", 0) == 0)
            leftWhenParking = rig.Stored(SectionMain, KeyLeft);
    };
    rig.main->Close();
    // ParkingEl 10 goes out as three digits, "010".
    EXPECT_EQ(rig.trace, (Trace{"S", "W180 010", ""}));
    EXPECT_EQ(leftWhenParking, "33");
    EXPECT_EQ(rig.Stored(SectionMain, KeyTop), "44");
    EXPECT_EQ(rig.Stored(SectionAlert, KeyAlert), "1000,2000,750,500,500,500");
    // The close keeps pumping messages for at least 500 ms, and the link is closed afterwards.
    EXPECT_GE(rig.ui.pumpedMs, 500) << "waits for the parking command with messages flowing";
    EXPECT_FALSE(rig.main->Gs232->Opend());
}

TEST(MainLifecycle, ShutdownWithoutGoParkingOnlyStopsAndCloses) {
    MainRig rig;
    rig.Start({{KeyGoParking, "0"}});
    rig.main->Close();
    // With parking off, no W command goes out, but the position is still saved.
    EXPECT_EQ(rig.trace, (Trace{"S", ""}));
    EXPECT_EQ(rig.Stored(SectionMain, KeyLeft), std::to_string(rig.main->Left()));
}

TEST(MainLifecycle, UnwritableSettingsStillParkTheAntenna) {
    MainRig rig;
    rig.Start();
    std::filesystem::remove(rig.settings);
    // A folder at the settings path makes the save fail with one message, and parking to 000 000
    // still follows.
    std::filesystem::create_directory(rig.settings); // a folder where the file should be
    rig.main->Close();
    EXPECT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.trace, (Trace{"S", "W000 000", ""}));
}

TEST(MainLifecycle, ExitSavesThroughTheGivenFileSystem) {
    MainRig rig;
    rig.Start();
    rig.main->SetBounds(33, 44, rig.main->Width(), rig.main->Height());
    // Clears the file-system log so that only the exit's calls are searched.
    rig.files.calls.clear();
    rig.main->Close();
    const std::string temp = rig.settings + ".tmp";
    const std::string rename = "RenameOver " + temp + " " + rig.settings;
    const auto& calls = rig.files.calls;
    const auto write = std::find(calls.begin(), calls.end(), "WriteFlushed " + temp);
    ASSERT_NE(write, calls.end()) << "the temporary file is flushed to the disk";
    // The rename is searched for only after the flushed write, so this checks their order as well.
    EXPECT_NE(std::find(write, calls.end(), rename), calls.end()) << "then renamed over";
    EXPECT_EQ(rig.Stored(SectionMain, KeyLeft), "33");

    // A save the file system refuses is reported once; the file stays as it was.
    MainRig refused;
    refused.Start();
    const auto bytes = [&] {
        std::ifstream in(refused.settings, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    // Only the final rename fails. The settings file must stay byte for byte as before, and the
    // temporary file must be gone.
    refused.files.failing.insert("RenameOver " + refused.settings + ".tmp " + refused.settings);
    refused.main->Close();
    EXPECT_EQ(refused.messages.shown.size(), 1u);
    EXPECT_EQ(refused.trace, (Trace{"S", "W000 000", ""})) << "the antenna still parks";
    EXPECT_EQ(bytes(), before);
    EXPECT_FALSE(std::filesystem::exists(refused.settings + ".tmp"));
}

TEST(MainLifecycle, OptionsCommand) {
    MainRig rig;
    rig.Start();
    // Tracking is turned on first, so the cancel case shows Options turning it off.
    rig.main->SetAutoTracking(true);
    rig.trace.clear();

    // Cancel: tracking and timer stay off until Ctrl+D.
    rig.dialogs.optionsAnswers = {false};
    // KeyDown returns true when the shortcut is handled.
    EXPECT_TRUE(rig.main->KeyDown('Z', ssCtrl));
    EXPECT_FALSE(rig.main->AutoTracking);
    EXPECT_FALSE(rig.main->Timer1.Enabled());
    EXPECT_EQ(rig.trace, Trace{"S"});
    // Ctrl+D turns the timer back on after a cancelled Options.
    rig.main->KeyDown('D', ssCtrl);
    EXPECT_TRUE(rig.main->Timer1.Enabled());

    // OK: the new settings are read, the controller reopens without parking.
    rig.trace.clear();
    rig.dialogs.optionsAnswers = {true};
    rig.dialogs.onOptionsOk = [&](const std::string&) {
        rig.StoreOptions({{KeyRotateSpeed, "3"}, {KeyInterval, "500"}});
    };
    rig.main->actOptions.Execute();
    // The reopened link runs with rotate speed 3 from the new settings, seen as "X4" in the trace,
    // and the timer takes the new 500 ms interval.
    EXPECT_EQ(rig.trace, (Trace{"S", "", "", "S", "X4", "S"}));
    EXPECT_EQ(rig.main->Timer1.Interval(), 500);
    EXPECT_TRUE(rig.main->Timer1.Enabled());
    EXPECT_TRUE(rig.main->Init) << "the next activation runs the start-up block again";
}

TEST(MainLifecycle, EachHandEditedKeyFallsBackOnItsOwn) {
    MainRig rig;
    rig.windows.Remove(rig.calsat);
    rig.Store(SectionMain, {{KeyLeft, "left"}, {KeyTop, "44"}});
    rig.Store(SectionAlert, {{KeyPreAosTime, "soon"}, {KeyAlert, "800,900,700,400,600,300"}});
    rig.Start({{KeyRotateSpeed, "fast"}, {KeyParkingAz, "90"}});
    // Three bad keys give three messages. Left, PreAosTime and RotateSpeed each fall back alone,
    // while Top, the beep table and ParkingAz are still read.
    EXPECT_EQ(rig.messages.shown.size(), 3u) << "each bad key reported";
    EXPECT_EQ(rig.main->Top(), 44);
    EXPECT_EQ(rig.main->PreAOSTime, 3);
    EXPECT_EQ(rig.main->Gs232->ParkingAz(), 90) << "the keys after a bad one are read";
    rig.main->Close();
    EXPECT_EQ(rig.Stored(SectionAlert, KeyAlert), "800,900,700,400,600,300")
        << "the user's beep table is not replaced by the defaults";
}

TEST(MainLifecycle, CorruptSettingsAreReportedOnceWithTheWayOutAndLeftAlone) {
    MainRig rig;
    std::filesystem::create_directories(rig.dir);
    const std::string broken = "<?xml version=\"1.0\"?>\n<Zenitrack><Options></Opt";
    // A settings file cut off in the middle of a tag.
    std::ofstream(rig.settings) << broken;
    rig.Create();
    rig.main->Show();
    rig.main->Activate();
    rig.main->Deactivate();
    rig.main->Activate();
    // Two activations still give one message, and the options dialog is not opened on its own.
    ASSERT_EQ(rig.messages.texts().size(), 1u);
    const std::string text = rig.messages.texts()[0];
    EXPECT_NE(text.find("行"), std::string::npos) << "the parser's message: " << text;
    EXPECT_NE(text.find("zenitrack.xmlを直すか、Options(Ctrl+Z)で新しい設定に置き換えるか"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Exit(Ctrl+X)"), std::string::npos) << text;
    EXPECT_EQ(rig.dialogs.optionsShown, 0);

    // Options replaces the file with a new set-up, and the link starts.
    rig.dialogs.optionsAnswers = {true};
    rig.dialogs.onOptionsOk = [&](const std::string&) {
        std::filesystem::remove(rig.settings);
        rig.StoreOptions();
    };
    // Ctrl+Z runs Options; its OK writes a new file, and the link starts without a further
    // message.
    rig.main->KeyDown('Z', ssCtrl);
    EXPECT_TRUE(rig.main->Timer1.Enabled());
    EXPECT_EQ(rig.messages.texts().size(), 1u);

    MainRig left;
    std::filesystem::create_directories(left.dir);
    std::ofstream(left.settings) << broken;
    left.Create();
    left.main->Show();
    // Exit from the corrupt state closes without writing, so the file keeps the broken text
    // exactly.
    left.main->KeyDown('X', ssCtrl);
    EXPECT_FALSE(left.main->Visible()) << "Exit ends it";
    EXPECT_EQ(left.messages.texts().size(), 1u);
    std::ifstream in(left.settings);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), broken);
}

TEST(MainLifecycle, OptionsOkOverACorruptFileWritesANewSetUpAndStarts) {
    MainRig rig;
    // Uses the real Options dialog, and the script clicks OK on the COM page as soon as the dialog
    // is shown.
    rig.UseRealDialogs();
    std::ofstream(rig.settings) << "<?xml version=\"1.0\"?>\n<Zenitrack><Options></Opt";
    rig.Create();
    rig.main->Show();
    rig.host.Script([](Form& shown) { dynamic_cast<TOptions&>(shown).btnOk1.Click(); });
    rig.main->KeyDown('Z', ssCtrl);
    // One message comes from the start-up's parse failure and one from the real dialog.
    EXPECT_EQ(rig.messages.texts().size(), 2u) << "the start's report, then the dialog's";
    EXPECT_TRUE(rig.main->Timer1.Enabled()) << "the link starts on the new set-up";
    EXPECT_EQ(rig.Stored(SectionOptionsCom, KeyComPort), "COM3");
    rig.main->Close();
    EXPECT_EQ(rig.Stored(SectionAlert, KeyPreAosTime), "3") << "saved at exit again";
}

TEST(MainLifecycle, APositionOffEveryScreenIsNeitherUsedNorStored) {
    MainRig rig;
    rig.windows.Remove(rig.calsat);
    // -32000 lies on no screen, so the strip opens centred as if nothing were stored.
    rig.Store(SectionMain, {{KeyLeft, "-32000"}, {KeyTop, "-32000"}});
    rig.Create();
    EXPECT_EQ(rig.main->Left(), (1280 - rig.main->Width()) / 2) << "opens centred";
    EXPECT_EQ(rig.main->Top(), (1024 - 90) / 2);

    MainRig minimised;
    minimised.Store(SectionMain, {{KeyLeft, "33"}, {KeyTop, "44"}});
    minimised.Start();
    // CALSAT32 minimised: its window lies far off, and the strip follows it there.
    minimised.windows.windows[minimised.calsat].rect = {-32000, -32000, -31840, -31973};
    minimised.Tick();
    // Confirms the strip really followed CALSAT32 off the screen.
    ASSERT_LT(minimised.main->Left(), -30000);
    minimised.main->Close();
    // At exit the last on-screen position, (33, 44), is stored rather than the off-screen one, and
    // the beep table is still saved.
    EXPECT_EQ(minimised.Stored(SectionMain, KeyLeft), "33");
    EXPECT_EQ(minimised.Stored(SectionMain, KeyTop), "44");
    EXPECT_EQ(minimised.Stored(SectionAlert, KeyAlert), "1000,2000,750,500,500,500");
}

TEST(MainLifecycle, GoToParkingWhileTrackingTurnsTrackingOffFirst) {
    MainRig rig;
    rig.Start({{KeyParkingAz, "90"}, {KeyParkingEl, "5"}});
    rig.main->SetAutoTracking(true);
    rig.trace.clear();
    // Ctrl+P turns tracking off before parking, so the tick that follows with a new direction
    // sends no move.
    rig.main->KeyDown('P', ssCtrl);
    EXPECT_FALSE(rig.main->AutoTracking);
    rig.SetDirection("210", "20");
    rig.TickAt(10, 5);
    EXPECT_EQ(rig.Commands(), (Trace{"S", "W090 005"})) << "and the next tick leaves it parked";
}

TEST(MainLifecycle, NothingButTheShutdownActsDuringTheParkingWait) {
    MainRig rig;
    rig.Start({{KeyParkingAz, "90"}, {KeyParkingEl, "5"}});
    rig.main->Show();
    rig.SetDirection("210", "20");
    rig.registry.SetString(MainRig::Key, "MJD", MjdAt(10, 5));
    bool acted = false;
    // Each pump advances the rig clock by the waited time. On the first pump, every other command
    // is tried once while the parking wait runs.
    rig.ui.onPump = [&](int ms) {
        rig.now += std::chrono::milliseconds(ms);
        if (acted)
            return;
        acted = true;
        TMain& m = *rig.main;
        m.btnTracking.Click();
        m.KeyDown('T', ssCtrl);
        rig.Tick();
        m.bbLeft.Click();
        m.KeyDown('R', ssCtrl);
        for (Key k : {'P', 'Z', 'A', 'D', 'X'})
            m.KeyDown(k, ssCtrl);
        m.Close();
    };
    rig.main->Close();
    EXPECT_TRUE(acted);
    // None of those inputs reaches the controller, raises a message or shows the About box;
    // parking stays the last command.
    EXPECT_EQ(rig.trace, (Trace{"S", "W090 005", ""})) << "parking is the last command";
    EXPECT_TRUE(rig.messages.texts().empty());
    EXPECT_EQ(rig.dialogs.aboutShown, 0);
    EXPECT_FALSE(rig.main->Visible());
}

TEST(MainLifecycle, CommandsAndTheirShortcuts) {
    MainRig rig;
    rig.Start({{KeyParkingAz, "90"}, {KeyParkingEl, "5"}});
    rig.main->KeyDown('P', ssCtrl);
    // Parking works without tracking being on, as a single W command.
    EXPECT_EQ(rig.trace, Trace{"W090 005"});
    rig.main->KeyDown('A', ssCtrl);
    EXPECT_EQ(rig.dialogs.aboutShown, 1);

    const auto& items = rig.main->PopupMenu1.Items();
    ASSERT_EQ(items.size(), 6u);
    // Index 4 holds no action, and the loop below skips it when listing captions and shortcuts.
    EXPECT_EQ(items[4], nullptr);
    Trace menu;
    for (const Action* a : items)
        if (a)
            menu.push_back(a->caption + " " + a->shortCut.Text());
    EXPECT_EQ(menu, (Trace{"Options Ctrl+Z", "Terminal Ctrl+T", "Go to Parking Ctrl+P",
                           "AboutBox Ctrl+A", "Exit Ctrl+X"}));

    rig.main->Show();
    // Ctrl+X hides the shown window.
    rig.main->KeyDown('X', ssCtrl);
    EXPECT_FALSE(rig.main->Visible());
}

} // namespace
} // namespace zt
