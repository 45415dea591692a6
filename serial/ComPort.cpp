/*
 * Wraps an ISerialDevice with settings held in fields and pushed to the device in three groups:
 * buffer, line and timeouts. A group is pushed only while connected and outside
 * BeginUpdate/EndUpdate. Open creates the handle, applies every group and starts a TComThread when
 * any event is selected. Close aborts transfers, stops that thread and closes the handle. Reads
 * and writes use completion limits derived from FDeviceTimeouts, the timeouts last sent.
 * HandleEvents turns an event set into reads and On... callbacks. Failures go through
 * RaisePortError with a ComErr code, the platform error and whether the device looks gone.
 */
#include "serial/ComPort.h"

#include "platform/ISerialDevice.h"
#include "platform/IUiThread.h"
#include "platform/ScopeGuard.h"
#include "serial/BaudRates.h"
#include "serial/ByteText.h"
#include "serial/ComThread.h"
#include "serial/CompletionLimit.h"
#include "serial/EComPort.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zt {

// Each SerialEvent mask must equal one shifted by its event's index, so an event set passes to the
// device unchanged.
static_assert(SerialEvent::RxChar == 1u << evRxChar && SerialEvent::Rx80Full == 1u << evRx80Full &&
                  SerialEvent::Error == 1u << evError,
              "event sets are passed to the device bit for bit");

TCustomComPort::TCustomComPort(ISerialDevice& device, IUiThread& uiThread)
    : FHandle(device), uiThread_(uiThread) {}

TCustomComPort::~TCustomComPort() {
    try {
        Close();
    } catch (const EComPort&) {
        // Close has still closed the port; a destructor has nobody to tell.
    }
}

void TCustomComPort::Open() {
    if (FConnected)
        return;
    CreatePortHandle();
    FConnected = true;
    bool settled = false;
    // If applying a setting raises, this guard closes the handle and clears FConnected. The port
    // is then either fully set up or closed.
    const auto closeUnsettled = ScopeExit([&] {
        if (settled)
            return;
        DestroyPortHandle();
        FConnected = false;
    });
    ApplyAllSettings();
    settled = true;
    // Without selected events no thread runs; FThreadCreated records whether one must be stopped.
    if (!FEvents.Empty()) {
        FEventThread = std::make_unique<TComThread>(*this, FHandle, uiThread_);
        FThreadCreated = true;
    }
}

void TCustomComPort::Close() {
    if (!FConnected)
        return;
    // Pending transfers are aborted before the thread stops and the handle closes. Any abort error
    // is raised only after the port is closed, so Close leaves it closed even when it raises.
    const int abortError = FHandle.Purge(SerialPurge::RxAbort | SerialPurge::TxAbort);
    if (FThreadCreated) {
        FEventThread.reset();
        FThreadCreated = false;
    }
    DestroyPortHandle();
    FConnected = false;
    if (abortError != 0)
        RaisePortError(ComErr::Purge, abortError, FHandle.IsDeviceGone(abortError));
}

void TCustomComPort::CreatePortHandle() {
    // A port that does not open is missing or busy, never a lost device.
    if (const int error = FHandle.Open(FPort))
        RaisePortError(ComErr::Open, error);
}

// A lost device is considered only while the handle is open.
void TCustomComPort::Fail(int code, int platformError) const {
    RaisePortError(code, platformError, FHandle.IsOpen() && FHandle.IsDeviceGone(platformError));
}

void TCustomComPort::FailTransfer(int code, const SerialTransfer& transfer) const {
    // A driver that overran its own limits does what a removed device's does.
    if (transfer.stalled)
        RaisePortError(code, transfer.error, true);
    Fail(code, transfer.error);
}

void TCustomComPort::DestroyPortHandle() {
    FHandle.Close();
}

void TCustomComPort::BeginUpdate() {
    ++FUpdateCount;
}

// Nested updates count up; an unmatched EndUpdate is ignored. The last one applies everything at
// once when connected.
void TCustomComPort::EndUpdate() {
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount == 0 && FConnected)
        ApplyAllSettings();
}

void TCustomComPort::ApplyAllSettings() {
    ApplyBufferSettings();
    ApplyLineSettings();
    ApplyTimeoutSettings();
}

// Outside an update only the changed group is sent, not all three.
void TCustomComPort::SettingChanged(ComSettingGroup group) {
    if (FConnected && FUpdateCount == 0)
        ApplyGroup(group);
}

void TCustomComPort::ApplyGroup(ComSettingGroup group) {
    switch (group) {
    case ComSettingGroup::Buffer:
        ApplyBufferSettings();
        break;
    case ComSettingGroup::Line:
        ApplyLineSettings();
        break;
    case ComSettingGroup::Timeouts:
        ApplyTimeoutSettings();
        break;
    }
}

void TCustomComPort::ApplyLineSettings() {
    SerialLineSettings s;
    s.baudRate = BitsPerSecond();
    // The data-bits index counts from five bits, so index 3 gives 8.
    s.byteSize = static_cast<std::uint8_t>(5 + FDataBits);
    s.parity = static_cast<SerialParity>(FParity.Bits());
    s.stopBits = static_cast<SerialStopBits>(FStopBits);
    s.parityCheck = FParity.Check();
    // Error replacement is requested only when parity is checked.
    s.errorReplace = FParity.Check() && FParity.Replace();
    s.errorChar = FParity.ReplaceChar();
    s.discardNull = FDiscardNull;
    s.outCtsFlow = FFlowControl.OutCTSFlow();
    s.outDsrFlow = FFlowControl.OutDSRFlow();
    s.dtr = static_cast<SerialDtr>(FFlowControl.ControlDTR());
    s.rts = static_cast<SerialRts>(FFlowControl.ControlRTS());
    s.outXonXoff = FFlowControl.XonXoffOut();
    s.inXonXoff = FFlowControl.XonXoffIn();
    // XON and XOFF limits are both a quarter of the input buffer, e.g. 4096 gives 1024.
    const auto quarter = static_cast<std::uint16_t>(FBuffer.InputSize() / 4);
    s.xonLimit = quarter;
    s.xoffLimit = quarter;
    s.xonChar = FFlowControl.XonChar();
    s.xoffChar = FFlowControl.XoffChar();
    s.dsrSensitivity = FFlowControl.DSRSensitivity();
    s.txContinueOnXoff = FFlowControl.TxContinueOnXoff();
    s.eventChar = FEventChar;
    if (const int error = FHandle.SetLineSettings(s))
        Fail(ComErr::LineSettings, error);
}

void TCustomComPort::ApplyTimeoutSettings() {
    // -1 becomes the platform's "no interval" value, all bits set.
    const SerialTimeouts t{static_cast<std::uint32_t>(FTimeouts.ReadInterval()),
                           static_cast<std::uint32_t>(FTimeouts.ReadTotalMultiplier()),
                           static_cast<std::uint32_t>(FTimeouts.ReadTotalConstant()),
                           static_cast<std::uint32_t>(FTimeouts.WriteTotalMultiplier()),
                           static_cast<std::uint32_t>(FTimeouts.WriteTotalConstant())};
    SetDeviceTimeouts(t);
}

void TCustomComPort::SetDeviceTimeouts(const SerialTimeouts& t) {
    if (const int error = FHandle.SetTimeouts(t))
        Fail(ComErr::Timeouts, error);
    // Read and WriteStr derive their completion limits from this record of what the device was
    // given.
    FDeviceTimeouts = t;
}

void TCustomComPort::ApplyBufferSettings() {
    if (const int error = FHandle.SetQueueSizes(static_cast<std::uint32_t>(FBuffer.InputSize()),
                                                static_cast<std::uint32_t>(FBuffer.OutputSize())))
        Fail(ComErr::QueueSizes, error);
}

// Each setter stores its field before reporting the change, so line settings rebuilt from the
// fields include it.
void TCustomComPort::SetBaudRate(TBaudRate Value) {
    FBaudRate = Value;
    LineSettingChanged();
}

void TCustomComPort::SetCustomBaudRate(int Value) {
    FCustomBaudRate = Value;
    LineSettingChanged();
}

void TCustomComPort::SetStopBits(TStopBits Value) {
    FStopBits = Value;
    LineSettingChanged();
}

void TCustomComPort::SetDataBits(TDataBits Value) {
    FDataBits = Value;
    LineSettingChanged();
}

void TCustomComPort::SetDiscardNull(bool Value) {
    FDiscardNull = Value;
    LineSettingChanged();
}

void TCustomComPort::SetEventChar(char Value) {
    FEventChar = Value;
    LineSettingChanged();
}

void TCustomComPort::SetPort(const std::string& Value) {
    if (Value == FPort)
        return;
    if (!FConnected) {
        FPort = Value;
        return;
    }
    // While connected, the port reopens under the new name; if Open raises, the port stays closed
    // with that name.
    Close();
    FPort = Value;
    Open();
}

int TCustomComPort::Read(void* Buffer, int Count) {
    if (!FHandle.IsOpen())
        RaisePortError(ComErr::NotOpen, 0);
    // Zero or negative counts return without touching the device.
    if (Count <= 0)
        return 0;
    const auto count = static_cast<std::size_t>(Count);
    const SerialTransfer r = FHandle.Read(static_cast<std::uint8_t*>(Buffer), count,
                                          ReadCompletionLimit(FDeviceTimeouts, count));
    if (r.error != 0 || r.stalled)
        FailTransfer(ComErr::Read, r);
    // Clears the line errors; some virtual ports' drivers fail it, and the bytes that came
    // stand all the same.
    SerialStatus status;
    FHandle.ClearErrors(status);
    return static_cast<int>(r.count);
}

// The device timeouts are left changed; callers restore them with ApplyTimeoutSettings, as
// RecvLine does.
int TCustomComPort::ReadFirstBytes(std::string& Str, int Count, int WaitMs) {
    if (!FHandle.IsOpen())
        RaisePortError(ComErr::NotOpen, 0);
    // The shortest interval ends the read once the first bytes have come; not every
    // platform knows a wait for "any bytes".
    const SerialTimeouts t{1, 0, static_cast<std::uint32_t>(std::max(WaitMs, 1)),
                           static_cast<std::uint32_t>(FTimeouts.WriteTotalMultiplier()),
                           static_cast<std::uint32_t>(FTimeouts.WriteTotalConstant())};
    SetDeviceTimeouts(t);
    return ReadStr(Str, Count);
}

std::int64_t TCustomComPort::NowMs() const {
    return FHandle.NowMs();
}

std::uint32_t TCustomComPort::BitsPerSecond() const {
    return FBaudRate == brCustom ? static_cast<std::uint32_t>(FCustomBaudRate)
                                 : BaudRateOf(FBaudRate).bitsPerSecond;
}

int TCustomComPort::ReadStr(std::string& Str, int Count) {
    // A negative count gives an empty buffer, and Read returns 0 before using it, so Str becomes
    // empty.
    std::vector<std::uint8_t> bytes(Count > 0 ? static_cast<std::size_t>(Count) : 0);
    const int n = Read(bytes.data(), Count);
    Str = BytesToText(bytes.data(), static_cast<std::size_t>(n));
    return n;
}

int TCustomComPort::WriteStr(const std::string& Str) {
    if (!FHandle.IsOpen())
        RaisePortError(ComErr::NotOpen, 0);
    const std::vector<std::uint8_t> bytes = TextToBytes(Str);
    // Empty text returns 0 without a device call. A short count is returned, not raised, unless
    // the device reports an error or stall.
    if (bytes.empty())
        return 0;
    const SerialTransfer r = FHandle.Write(bytes.data(), bytes.size(),
                                           WriteCompletionLimit(FDeviceTimeouts, bytes.size()));
    if (r.error != 0 || r.stalled)
        FailTransfer(ComErr::Write, r);
    return static_cast<int>(r.count);
}

void TCustomComPort::ClearBuffer(bool Input, bool Output) {
    const unsigned flags =
        (Input ? SerialPurge::RxClear : 0u) | (Output ? SerialPurge::TxClear : 0u);
    // With neither buffer chosen there is no device call.
    if (flags == 0)
        return;
    if (const int error = FHandle.Purge(flags))
        Fail(ComErr::Purge, error);
}

// The status call that reports the queue also clears the line errors.
int TCustomComPort::InputCount() {
    SerialStatus status;
    if (const int error = FHandle.ClearErrors(status))
        Fail(ComErr::LineStatus, error);
    return static_cast<int>(status.inQueue);
}

// Line errors are handled first, then received bytes, then the modem lines.
void TCustomComPort::HandleEvents(TComEvents Events) {
    if (Events.Contains(evError)) {
        SerialStatus status;
        if (const int error = FHandle.ClearErrors(status))
            Fail(ComErr::LineStatus, error);
        if (status.errors != 0)
            DoError(status.errors);
    }
    if (Events.Contains(evRxChar))
        HandleRxChar();

    // The modem lines are read once and shared by the ring, CTS, DSR and RLSD callbacks.
    unsigned lines = 0;
    if (Events.Contains(evRing) || Events.Contains(evCTS) || Events.Contains(evDSR) ||
        Events.Contains(evRLSD)) {
        if (const int error = FHandle.GetModemStatus(lines))
            Fail(ComErr::ModemStatus, error);
    }
    if (Events.Contains(evTxEmpty))
        DoTxEmpty();
    if (Events.Contains(evBreak))
        DoBreak();
    if (Events.Contains(evRing))
        DoRing((lines & SerialModem::Ring) != 0);
    if (Events.Contains(evCTS))
        DoCTSChange((lines & SerialModem::Cts) != 0);
    if (Events.Contains(evDSR))
        DoDSRChange((lines & SerialModem::Dsr) != 0);
    if (Events.Contains(evRxFlag))
        DoRxFlag();
    if (Events.Contains(evRLSD))
        DoRLSDChange((lines & SerialModem::Rlsd) != 0);
    if (Events.Contains(evRx80Full))
        DoRx80Full();
}

void TCustomComPort::HandleRxChar() {
    // The count is the line-error check that some virtual ports' drivers fail: with no count,
    // the bytes wait for the next read rather than raise an error after every reply.
    SerialStatus status;
    if (FHandle.ClearErrors(status) != 0 || status.inQueue == 0)
        return;
    const int count = static_cast<int>(status.inQueue);
    if (FTriggersOnRxChar) {
        DoRxChar(count);
        return;
    }
    // Without the trigger, waiting bytes are read and thrown away so the input queue does not
    // fill.
    std::vector<std::uint8_t> dropped(static_cast<std::size_t>(count));
    Read(dropped.data(), count);
}

// Each Do... method calls its callback only when one is set.
void TCustomComPort::DoRxChar(int Count) {
    if (OnRxChar)
        OnRxChar(*this, Count);
}

void TCustomComPort::DoTxEmpty() {
    if (OnTxEmpty)
        OnTxEmpty(*this);
}

void TCustomComPort::DoBreak() {
    if (OnBreak)
        OnBreak(*this);
}

void TCustomComPort::DoRing(bool OnOff) {
    if (OnRing)
        OnRing(*this, OnOff);
}

void TCustomComPort::DoRxFlag() {
    if (OnRxFlag)
        OnRxFlag(*this);
}

void TCustomComPort::DoCTSChange(bool OnOff) {
    if (OnCTSChange)
        OnCTSChange(*this, OnOff);
}

void TCustomComPort::DoDSRChange(bool OnOff) {
    if (OnDSRChange)
        OnDSRChange(*this, OnOff);
}

void TCustomComPort::DoError(TComErrors Errors) {
    if (OnError)
        OnError(*this, Errors);
}

void TCustomComPort::DoRLSDChange(bool OnOff) {
    if (OnRLSDChange)
        OnRLSDChange(*this, OnOff);
}

void TCustomComPort::DoRx80Full() {
    if (OnRx80Full)
        OnRx80Full(*this);
}

} // namespace zt
