// The main window's life cycle: creation, the start-up block, re-configuration, shutdown.
#include "app/uMain.h"

#include "app/SettingsTrouble.h"
#include "platform/DesktopRange.h"
#include "platform/ScopeGuard.h"
#include "platform/WindowsPaths.h"
#include "settings/KeyFallback.h"
#include "settings/SettingsLocation.h"
#include "settings/XMLErrors.h"
#include "settings/XMLInifile.h"
#include "ui/Application.h"

#include <exception>
#include <optional>

namespace zt {
namespace {

constexpr const char* RegistryUnreadable = "CALSAT32のレジストリが読めません";
// Explorer runs a program opened inside a zip from a temporary copy, which goes, with the
// settings made beside it.
constexpr const char* RunningFromTemp =
    "Zenitrackは一時フォルダーから動いています(zipの中から開いたとき)。"
    "設定は残りません。zipを展開してから、展開したzenitrack.exeを起動してください";
// The key below the user's root, as the Options check opened it: without its leading
// backslash it would be taken relative to the key already open.
std::string FromUserRoot(const std::string& key) {
    return !key.empty() && key.front() == '\\' ? key : "\\" + key;
}

// Stored ordinals; an unknown one falls back to the widest range.
TAzRotator AzRotatorOf(int ordinal) {
    return ordinal == az360 ? az360 : az450;
}

TElRotator ElRotatorOf(int ordinal) {
    return ordinal == el90 || ordinal == elNone ? static_cast<TElRotator>(ordinal) : el180;
}

template <class T, class Read> T ReadOr(IMessageBox& messages, T Default, Read read) {
    return TryReadKey(&messages, [&] { return read(Default); }).value_or(Default);
}

} // namespace

void TMain::FormCreate() {
    actTerminal.enabled = false;
    lblSatellite.SetCaption("Satllite");
    for (Label* l : {&lblSatelliteAz, &lblSatelliteEl, &lblAntennaAz, &lblAntennaEl, &lblRotatorAz,
                     &lblRotatorEl, &lblYMD, &lblAOSAz, &lblRotateModeName})
        l->SetCaption("");
    Alert = alNone;
    if (IsInsideFolder(Services.ExecutablePath, Services.Folders.temp))
        App().Messages().Show(RunningFromTemp, MessageKind::Warning);
    XmlIniFile =
        SettingsFileFor(Services.Files, Services.ExecutablePath, Services.Folders.ownSettings);
    if (const auto error = SettingsTrouble(Services.Files, XmlIniFile, Services.Formats)) {
        // Every later read would meet the same error, the start-up block's too: it is
        // reported once, and the file is left alone until Options writes a new set-up.
        App().Messages().Show(*error, MessageKind::Error);
        SaveOnClose = false;
        CenterOnScreen();
    } else {
        ReadPlacementAndAlerts();
        ReadSettings();
        TimeOffsetReader.ReadTimeOffset(ParentApp, ParentInifile, ObsPoint);
        Init = true;
    }
    FollowParentWindow();
}

int TMain::ReadIntegerOr(TXMLIniFile& ini, const char* key, int Default) {
    return ReadOr(App().Messages(), Default, [&](int d) { return ini.ReadInteger(key, d); });
}

std::string TMain::ReadStringOr(TXMLIniFile& ini, const char* key, const std::string& Default) {
    return ReadOr(App().Messages(), Default,
                  [&](const std::string& d) { return ini.ReadString(key, d); });
}

bool TMain::OnSomeScreen(int left, int top) const {
    return Services.Windows.OnSomeScreen({left, top, left + Width(), top + Height()});
}

void TMain::ReadPlacementAndAlerts() {
    TXMLIniFile ini(Services.Files, XmlIniFile, Services.Formats);
    ini.OpenNode(SectionMain, true);
    const int left = ReadIntegerOr(ini, KeyLeft, 0);
    const int top = ReadIntegerOr(ini, KeyTop, 0);
    ini.OpenNode(SectionAlert, true);
    PreAOSTime = ReadIntegerOr(ini, KeyPreAosTime, 3);
    aryAlert = ParseBeepTable(ReadStringOr(ini, KeyAlert, std::string(DefaultBeepText)));
    if ((left == 0 && top == 0) || !WithinDesktop(left, top) || !OnSomeScreen(left, top))
        CenterOnScreen();
    else
        SetBounds(left, top, Width(), Height());
}

void TMain::ReadSettings() {
    TXMLIniFile ini(Services.Files, XmlIniFile, Services.Formats);
    ini.OpenNode(SectionOptionsApp, true);
    ParentApp = ReadStringOr(ini, KeyApp, "CALSAT32");
    ParentInifile = ReadStringOr(ini, KeyInifile, "");
    RegKey = ReadStringOr(ini, KeyRegKey, "");
    ini.OpenNode(SectionOptionsGS232, true);
    // A timer without a positive interval would never tick (or tick without pause).
    const int interval = ReadIntegerOr(ini, KeyInterval, 2000);
    Timer1.SetInterval(interval > 0 ? interval : 2000);
    Gs232->SetAzRotator(AzRotatorOf(ReadIntegerOr(ini, KeyAzRotator, 0)));
    Gs232->SetElRotator(ElRotatorOf(ReadIntegerOr(ini, KeyElRotator, 0)));
    Gs232->SetAzOffset(ReadIntegerOr(ini, KeyAzOffset, 0));
    Gs232->SetRotateSpeed(ReadIntegerOr(ini, KeyRotateSpeed, 1));
    Gs232->SetParkingAz(ReadIntegerOr(ini, KeyParkingAz, 0));
    Gs232->SetParkingEl(ReadIntegerOr(ini, KeyParkingEl, 0));
    Gs232->SetGoParking(
        ReadOr(App().Messages(), true, [&](bool d) { return ini.ReadBool(KeyGoParking, d); }));
    Gs232->SetGs232BReplies(
        ReadOr(App().Messages(), false, [&](bool d) { return ini.ReadBool(KeyGs232BReplies, d); }));
    Steering.SetRule(
        ReadIntegerOr(ini, KeyTolerance, 0),
        ReadOr(App().Messages(), false, [&](bool d) { return ini.ReadBool(KeyLead, d); }));
}

void TMain::FormActivate() {
    if (!Init || InStartup || Closing)
        return;
    // Closing the block's own error box hands the activation straight back; retrying then
    // would show the same box again at once, for ever.
    if (SkipActivation) {
        SkipActivation = false;
        return;
    }
    const TemporaryChange running(InStartup, true);
    bool ended = false;
    const ScopeExit skipIfFailed([&] { SkipActivation = !ended; });
    StartupBlock();
    ended = true;
}

void TMain::StartupBlock() {
    bool configured = false;
    {
        TXMLIniFile ini(Services.Files, XmlIniFile, Services.Formats);
        configured = ini.NodeExists(SectionOptionsCom);
    }
    // Without a serial port or CALSAT32 the first start cannot be completed: Cancel ends
    // the program instead of asking forever, and writes nothing back.
    if (!configured && !ShowOptions()) {
        SaveOnClose = false;
        Close();
        return;
    }
    StartLink();
    Init = false;
}

void TMain::StartLink() {
    // A dialog of the start-up or of Options may have been open while the window was closed.
    if (Closing)
        return;
    if (!Reg.OpenKey(FromUserRoot(RegKey))) {
        App().Messages().Show(RegistryUnreadable, MessageKind::Error);
        return;
    }
    Sat = LiveState.ReadSat();
    EpochRev = LiveState.ReadEpochRev();
    // A port that did not open has been reported once; the ticks try it again quietly.
    if (!Gs232->Opend() && !Gs232->LinkLost())
        Gs232->Open(XmlIniFile);
    SetAutoTracking(false);
    Timer1.SetEnabled(true);
}

bool TMain::ShowOptions() {
    if (!Services.Dialogs.ShowOptions(*this, XmlIniFile, *Gs232))
        return false;
    ReadSettings();
    TimeOffsetReader.ReadTimeOffset(ParentApp, ParentInifile, ObsPoint);
    return true;
}

void TMain::HaltTracking(TCaller Caller) {
    SetAutoTracking(false, Caller);
    Timer1.SetEnabled(false);
}

void TMain::actOptionsExecute() {
    if (Closing)
        return;
    HaltTracking();
    if (!ShowOptions() || Closing)
        return;
    Gs232->Close(false);
    SaveOnClose = true;
    Init = true;
    StartLink();
}

void TMain::actGotoParkingExecute() {
    if (Closing)
        return;
    // Tracking would send the antenna back to the satellite at the next tick.
    // On a dead link the parking command's own report is the one that counts.
    if (AutoTracking)
        SetAutoTracking(false, TCaller::ParkingFollows);
    Gs232->GotoParking(TCaller::User);
}

void TMain::actAboutBoxExecute() {
    if (!Closing)
        Services.Dialogs.ShowAboutBox(*this);
}

void TMain::actExitExecute() {
    Close();
}

void TMain::actDebugExecute() {
    if (Closing)
        return;
    Timer1.SetEnabled(false);
    Timer1.SetEnabled(true);
}

void TMain::FormCloseQuery(bool& CanClose) {
    // The parking wait keeps the message loop running: a second Exit must not park again.
    CanClose = !Closing;
}

void TMain::FormClose() {
    if (Closing)
        return;
    Closing = true;
    const bool park = Gs232->GoParking();
    // On a dead link the parking below reports it: one box at most.
    HaltTracking(park ? TCaller::ParkingFollows : TCaller::Timer);
    if (SaveOnClose)
        SaveSettings();
    // An adapter plugged back since the last try is not waited for: one quiet try, so the
    // antenna is parked whenever it can be.
    if (park && Gs232->LinkLost())
        Gs232->Reconnect(XmlIniFile);
    // The antenna is parked even when the settings could not be written.
    Gs232->Close(park);
}

void TMain::SaveSettings() {
    try {
        TXMLIniFile ini(Services.Files, XmlIniFile, Services.Formats);
        // A key holding more than its value (a comment) was reported at the start and
        // stands as the user wrote it.
        const auto keepMisshapen = [](auto write) {
            try {
                write();
            } catch (const EXMLDocError&) {
            }
        };
        // A window off every screen (under a minimised CALSAT32, say) keeps the place
        // stored before, so the next start does not open out of sight.
        if (OnSomeScreen(Left(), Top())) {
            ini.OpenNode(SectionMain, true);
            keepMisshapen([&] { ini.WriteInteger(KeyLeft, Left()); });
            keepMisshapen([&] { ini.WriteInteger(KeyTop, Top()); });
            ini.UpdateFile();
        }
        ini.OpenNode(SectionAlert, true);
        keepMisshapen([&] { ini.WriteInteger(KeyPreAosTime, PreAOSTime); });
        keepMisshapen([&] { ini.WriteString(KeyAlert, FormatBeepTable(aryAlert)); });
        ini.UpdateFile();
    } catch (const std::exception& e) {
        App().Messages().Show(e.what(), MessageKind::Error);
    }
}

} // namespace zt
