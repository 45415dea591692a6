// Held values, and what the controls' handlers do with them.
#include "settings/uOptions.h"

#include "platform/ScopeGuard.h"
#include "rotator/GS232.h"
#include "rotator/RotatorMath.h"
#include "settings/KeyFallback.h"
#include "settings/XMLInifile.h"
#include "settings/uOptionsPorts.h"
#include "settings/uOptionsRules.h"
#include "ui/Application.h"

namespace zt {
namespace {

// A held value is shown in its control as it is stored.
template <class Box> void Hold(std::string& held, const std::string& value, Box& box) {
    // The field takes the value as given and the box shows the same text, so the held value and
    // the control agree once this returns.
    held = value;
    box.SetText(value);
}

// The box shows the decimal form from std::to_string, so -15 appears as "-15" and 0 as "0".
template <class Box> void Hold(int& held, int value, Box& box) {
    held = value;
    box.SetText(std::to_string(value));
}

} // namespace

void TOptions::SetApp(const std::string& Value) {
    Hold(FApp, Value, cmbApp);
}

void TOptions::SetIniFile(const std::string& Value) {
    Hold(FIniFile, Value, edtInifile);
}

void TOptions::SetRegKey(const std::string& Value) {
    Hold(FRegKey, Value, edtRegKey);
}

void TOptions::SetElements(const std::string& Value) {
    Hold(FElements, Value, edtElements);
}

void TOptions::SetComPort(const std::string& Value) {
    // Held by name, shown as the list shows it.
    FComPort = Value;
    // PortCaption falls back to the bare name, so a stored port missing from FPorts still shows.
    // "COM5" with a listed device name shows as "COM5 (USB-SERIAL CH340)", while FComPort stays
    // "COM5".
    cmbComPort.SetText(PortCaption(FPorts, Value));
}

void TOptions::SetLink(TRotatorLink Value) {
    FLink = Value;
    // The enum value is passed straight through as the radio item index, so its numbering has to
    // match the group's item order. rgpLink.OnClick maps the index back through RotatorLinkOf.
    rgpLink.SetItemIndex(Value);
}

void TOptions::SetHost(const std::string& Value) {
    Hold(FHost, Value, edtHost);
}

void TOptions::SetNetPort(int Value) {
    Hold(FNetPort, Value, edtNetPort);
}

void TOptions::SetBaudRate(int Value) {
    Hold(FBaudRate, Value, cmbBaudRate);
}

void TOptions::SetDataBits(const std::string& Value) {
    Hold(FDataBits, Value, cmbDataBits);
}

void TOptions::SetParity(const std::string& Value) {
    Hold(FParity, Value, cmbParity);
}

void TOptions::SetStopBits(const std::string& Value) {
    Hold(FStopBits, Value, cmbStopBits);
}

void TOptions::SetFlowControl(const std::string& Value) {
    Hold(FFlowControl, Value, cmbFlowControl);
}

void TOptions::SetIntervalTime(int Value) {
    Hold(FIntervalTime, Value, edtIntervalTime);
}

void TOptions::SetAzRotator(TAzRotator Value) {
    FAzRotator = Value;
    // The value is used as the item index, and rgpAzimuthClick casts the index back, so the enum
    // and the items "450°", "360°" must stay in the same order.
    rgpAzimuth.SetItemIndex(Value);
}

void TOptions::SetElRotator(TElRotator Value) {
    FElRotator = Value;
    // The same index round trip as the azimuth group, here over the three items "180°", "90°" and
    // "None".
    rgpElevation.SetItemIndex(Value);
}

void TOptions::SetAzOffset(int Value) {
    Hold(FAzOffset, Value, edtAzOffset);
}

void TOptions::SetRotaterSpeed(int Value) {
    // The value goes through RotateSpeedOf first. Its result is both what is held and the combo's
    // item index, so the held speed stays in the combo's item numbering.
    FRotateSpeed = RotateSpeedOf(Value);
    cmbRotateSpeed.SetItemIndex(FRotateSpeed);
}

void TOptions::SetParkingAz(int Value) {
    Hold(FParkingAz, Value, edtParkingAz);
}

void TOptions::SetParkingEl(int Value) {
    Hold(FParkingEl, Value, edtParkingEl);
}

void TOptions::SetGoParking(bool Value) {
    FGoParking = Value;
    cbxGoParking.SetChecked(Value);
}

void TOptions::SetGs232BReplies(bool Value) {
    FGs232BReplies = Value;
    cbxGs232BReplies.SetChecked(Value);
}

void TOptions::SetTolerance(int Value) {
    Hold(FTolerance, Value, edtTolerance);
}

void TOptions::SetLead(bool Value) {
    FLead = Value;
    cbxLead.SetChecked(Value);
}

void TOptions::cmbAppChange() {
    FApp = cmbApp.Text();
    // found must outlive ini, which refers into it, so it is kept for the whole handler.
    const auto found = OpenFoundSettings();
    TXMLIniFile& ini = *found;
    // If the registry section cannot be opened, the shown key is left as it was. TryReadKey is
    // given the application's message box, and when it yields no value the key becomes empty.
    if (!ini.OpenNode(SectionRegistry, false))
        return;
    // Shown as well, so that what OK saves is what the user sees.
    SetRegKey(TryReadKey(&App().Messages(), [&] {
                  return ini.ReadString(cmbApp.Text(), "");
              }).value_or(""));
}

void TOptions::cmbComPortChange() {
    // Accepts either the bare name or the full caption in any case, so typing "com5" and picking
    // "COM5 (USB-SERIAL CH340)" both hold "COM5".
    const auto port = FindPort(FPorts, cmbComPort.Text());
    if (!port) {
        // With no match, the previous FComPort is kept and focus goes back to the box.
        ShowError("ComPortのPort No.が誤っています");
        cmbComPort.SetFocus();
        return;
    }
    FComPort = *port;
}

void TOptions::edtIntervalTimeChange() {
    // The typed text is held as whatever ParseIntegerText returns; no range check happens here.
    FIntervalTime = ParseIntegerText(edtIntervalTime.Text());
}

void TOptions::edtAzOffsetChange() {
    FAzOffset = ParseIntegerText(edtAzOffset.Text());
}

void TOptions::rgpAzimuthClick() {
    // ItemIndex is negative when nothing is selected, and the held rotator then stays unchanged.
    if (rgpAzimuth.ItemIndex() >= 0)
        FAzRotator = static_cast<TAzRotator>(rgpAzimuth.ItemIndex());
}

void TOptions::rgpElevationClick() {
    if (rgpElevation.ItemIndex() >= 0)
        FElRotator = static_cast<TElRotator>(rgpElevation.ItemIndex());
}

void TOptions::btnFile1Click() {
    // A chosen path reaches both FIniFile and the box through SetIniFile.
    PickFile(edtInifile, ".ini", "Ini file (*.*)|*.ini", &TOptions::SetIniFile);
}

void TOptions::btnFile2Click() {
    PickFile(edtElements, ".TXT", "Text file (*.*)|*.TXT", &TOptions::SetElements);
}

void TOptions::PickFile(Edit& box, const char* defaultExt, const char* filter,
                        void (TOptions::*setHeld)(const std::string&)) {
    // The dialog starts in the folder of what the box holds now: "C:\sat\calsat.ini" starts in
    // "C:\sat" with the name "calsat.ini".
    const PickerStart start = SplitPickerPath(box.Text());
    const auto chosen =
        FServices.OpenDialog1.OpenFile({start.folder, start.fileName, defaultExt, filter});
    // A cancelled dialog gives no value and leaves both the box and the field untouched.
    if (chosen)
        (this->*setHeld)(*chosen);
}

void TOptions::btnGetPositionClick() {
    // Without an open link nothing is asked, and the parking boxes keep their values.
    if (!FGs232.Opend())
        return;
    // Asked in the reply style the dialog shows; the controller keeps its own until OK.
    const bool style = FGs232.Gs232BReplies();
    // ScopeExit puts the controller's own reply style back on every return, including a failed
    // GetPos.
    const auto restore = ScopeExit([&] { FGs232.SetGs232BReplies(style); });
    FGs232.SetGs232BReplies(FGs232BReplies);
    // Seeded with the held parking values, so an answer equal to them changes nothing.
    int az = FParkingAz, el = FParkingEl;
    if (!FGs232.GetPos(az, el, TCaller::User))
        return;
    if (az != FParkingAz || el != FParkingEl) {
        // Wraps the reply into 0..359 and 0..179: az 450 becomes 90, az -10 becomes 350, and el 95
        // stays 95.
        SetParkingAz((az + 3600) % 360);
        SetParkingEl((el + 1800) % 180);
    }
}

void TOptions::ConnectEdits() {
    // Each factory returns a handler holding references to a control and a field of this dialog,
    // so the handler stays valid while the dialog lives. The text is read afresh from Caption() on
    // every change.
    const auto text = [](Control& box, std::string& held) {
        return [&box, &held] { held = box.Caption(); };
    };
    const auto number = [](Control& box, int& held) {
        return [&box, &held] { held = ParseIntegerText(box.Caption()); };
    };
    edtInifile.OnChange = text(edtInifile, FIniFile);
    edtElements.OnChange = text(edtElements, FElements);
    edtRegKey.OnChange = text(edtRegKey, FRegKey);
    cmbDataBits.OnChange = text(cmbDataBits, FDataBits);
    cmbParity.OnChange = text(cmbParity, FParity);
    cmbStopBits.OnChange = text(cmbStopBits, FStopBits);
    cmbFlowControl.OnChange = text(cmbFlowControl, FFlowControl);
    cmbBaudRate.OnChange = number(cmbBaudRate, FBaudRate);
    edtHost.OnChange = text(edtHost, FHost);
    edtNetPort.OnChange = number(edtNetPort, FNetPort);
    edtParkingAz.OnChange = number(edtParkingAz, FParkingAz);
    edtParkingEl.OnChange = number(edtParkingEl, FParkingEl);
    edtTolerance.OnChange = number(edtTolerance, FTolerance);
    // Typing in the speed box keeps the held speed unless it names an item.
    cmbRotateSpeed.OnChange = [this] {
        if (cmbRotateSpeed.ItemIndex() >= 0)
            FRotateSpeed = cmbRotateSpeed.ItemIndex();
    };
    // Check boxes update their field on click; the setters above only push a value into the box.
    cbxGoParking.OnClick = [this] { FGoParking = cbxGoParking.Checked(); };
    cbxGs232BReplies.OnClick = [this] { FGs232BReplies = cbxGs232BReplies.Checked(); };
    cbxLead.OnClick = [this] { FLead = cbxLead.Checked(); };
}

} // namespace zt
