// The rotator controller: the link to the rotator (a GS-232 controller on a serial port, or
// a rotator behind rotctld), its commands, the position query, parking, and the rotate mode
// of a pass with the targets that follow from it.
#pragma once

#include "app/uConstant.h"
#include "app/uRoutine.h"
#include "platform/IMessageBox.h"
#include "platform/IUiThread.h"
#include "platform/LocaleFormats.h"
#include "rotator/IRotatorWire.h"
#include "rotator/PositionReply.h"
#include "rotator/RotatorMath.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace zt {

class ISerialDevice;
class ITcpSocket;

// Standing: no target, or within a degree of it (a controller stops about there).
// OnTheWay: moved since the previous read. StoppedShort: standing off its target.
enum class TTravel { Standing, OnTheWay, StoppedShort };

// Who gave a command: the timer's repeated queries and moves report a dead link once per
// outage; a command the user gave reports its failure every time. ParkingFollows: the stop
// sent right before a parking command, which tells of the same dead link itself.
enum class TCaller { Timer, User, ParkingFollows };

class TGS232 {
public:
    // A link object is made at once but not opened. device, socket, uiThread, messages and
    // formats must outlive the controller; now is the clock of the parking wait and of the
    // network link's replies.
    TGS232(ISerialDevice& device, ITcpSocket& socket, IUiThread& uiThread, IMessageBox& messages,
           const LocaleFormats& formats, MonotonicNow now = std::chrono::steady_clock::now);
    ~TGS232();
    TGS232(const TGS232&) = delete;
    TGS232& operator=(const TGS232&) = delete;

    // Opens the link ("Link": the serial port or rotctld) with the "/Options/Com" settings of
    // the settings file FileName, then sends a lone CR, "S" and the speed. Call only while not
    // Opend. false: the port did not open, and the user has been told; that, or a device lost
    // during the sequence, leaves LinkLost.
    bool Open(const std::string& FileName);
    // Park: send the parking position and wait 500 ms (messages keep flowing) first.
    // Never throws: whatever fails, the link is closed and destroyed afterwards, and at most
    // one "Send Error" is shown (a failed clear or close shows nothing).
    void Close(bool Park);
    void DoCmd(const RotatorCommand& Cmd, TCaller Caller = TCaller::User);
    void DoRecv(int Len, std::string& Reply);
    void Stop(TCaller Caller = TCaller::User);
    void GotoParking(TCaller Caller = TCaller::User);
    // Az, El: the antenna's direction; kept unless a position was read (999 after an
    // unexpected failure).
    bool GetPos(int& Az, int& El, TCaller Caller = TCaller::Timer);

    // At the start of each pass: chooses the rotate mode and begins the pass.
    void JudgeRotatorMode(int AzOffset, double AosAz, double MaxAz, double LosAz);
    // Sends the rotator towards the satellite; false only after LOS below the horizon.
    bool Move(int SatAz, int SatEl);
    // As Move, towards an aim chosen for a satellite at elevation SatEl: the pass's progress
    // (AOS, LOS) goes by the satellite, the target by the aim. Again: the rotator stopped
    // short, so even an unchanged aim goes out, in full. The first aim after a Stop goes out
    // in full too.
    bool MoveToAim(int SatEl, int AimAz, int AimEl, bool Again);
    // What the rotator did between the last two position reads, towards the last target.
    TTravel Travel() const;
    // The direction the antenna will point to at the last target; empty when none is set.
    std::optional<Direction> TargetDirection() const;

    // The port failed as a removed device's does, or Open could not open it: the link is
    // closed (not Opend), the timer's calls do nothing until Reconnect brings it back, and
    // Open or Close end it.
    bool LinkLost() const { return FLinkLost; }
    // Tries once, with no message box, to open the port of /Options/Com in FileName again
    // and sends the opening sequence. true when the link is open again.
    bool Reconnect(const std::string& FileName);
    // Reconnect, unless an attempt to open the port (this one's or Open's) failed less than
    // ReconnectPeriodMs before now, counted from its end. true when open.
    bool ReconnectWhenDue(const std::string& FileName);
    // The last attempt to open found the port held by another program.
    bool PortInUse() const { return FPortInUse; }
    // The port (or host:port) of the last attempt to open, as the settings name it.
    const std::string& PortName() const { return FPortName; }
    // Also accept a GS-232B's replies, "AZ=aaa  EL=eee" and "AZ=aaa".
    bool Gs232BReplies() const { return FGs232BReplies; }
    void SetGs232BReplies(bool Value) { FGs232BReplies = Value; }

    bool Opend() const { return FOpend; }
    TAzRotator AzRotator() const { return FAzRotator; }
    void SetAzRotator(TAzRotator Value) { FAzRotator = Value; }
    TElRotator ElRotator() const { return FElRotator; }
    void SetElRotator(TElRotator Value) { FElRotator = Value; }
    int AntennaAz() const { return FAntennaAz; }
    int AntennaEl() const { return FAntennaEl; }
    int RotatorAz() const { return FRotatorAz; }
    int RotatorEl() const { return FRotatorEl; }
    TRotateMode RotateMode() const { return FRotateMode; }
    bool ZeroPathOrbit() const { return FZeroPathOrbit; }
    int ParkingAz() const { return FParkingAz; }
    void SetParkingAz(int Value) { FParkingAz = Value; }
    // Kept reduced to -359..359 with its sign, so that no sum with it overflows and a
    // negative offset still reaches into a 450-degree rotator's overlap when parking.
    int AzOffset() const { return FAzOffset; }
    void SetAzOffset(int Value) { FAzOffset = Value % 360; }
    // Stored for the caller; no operation here consults it.
    bool GoParking() const { return FGpParking; }
    void SetGoParking(bool Value) { FGpParking = Value; }
    int ParkingEl() const { return FParkingEl; }
    void SetParkingEl(int Value) { FParkingEl = Value; }
    // 0..3; reaches the controller at the next Open.
    int RotateSpeed() const { return FRotateSpeed; }
    void SetRotateSpeed(int Value) { FRotateSpeed = RotateSpeedOf(Value); }

private:
    // A failure of the link as the user is told of it, and whether this outage has been.
    struct TLinkReport {
        const char* Text;
        bool Shown = false;
    };

    bool OpenPort(const std::string& FileName, bool Quiet);
    // The opening sequence, each command through send: a lone CR between two clears, "S",
    // the speed.
    template <class Send> void Greet(Send send);
    std::unique_ptr<IRotatorWire> MakeWire(TRotatorLink link) const;
    // Closes the link, whatever fails.
    void DropLink();
    // The device is gone: the link with it, until Reconnect.
    void LoseLink();
    void ReceiveText(int Len, std::string& Text, TCaller Caller);
    void SendCommand(const RotatorCommand& Command, TCaller Caller);
    // Runs exchange on the link; on failure reports it to the user by the rules of Caller,
    // and closes a link whose device is gone.
    template <class Exchange> void OnLink(TCaller Caller, TLinkReport& Report, Exchange exchange);
    // A device found gone loses the link; other failures are thrown.
    void ClearPort();
    // Controllers that restart when the port opens (DTR resets an Arduino) miss the opening
    // sequence: if the first query finds them deaf, they are greeted again once they answer.
    void CheckHeard(const std::string& Reply);
    // The parking azimuth in rotator degrees, inside the rotator's travel.
    int ParkingRotatorAz() const;
    // The command towards Az/El (antenna degrees) in the pass's mode. AzOnly: "M" when the
    // rotator has an elevation axis.
    void SendTowards(int SatEl, int Az, int El, bool AzOnly);

    ISerialDevice& FDevice;
    ITcpSocket& FSocket;
    IUiThread& FUiThread;
    IMessageBox& FMessages;
    LocaleFormats FFormats;
    MonotonicNow FNow;

    TRotatorLink FLink = lkSerial;
    std::unique_ptr<IRotatorWire> FWire;
    // The refusal of the timer's commands told of in this pass; the timer tells of one.
    std::string FRefusalShown;
    TLinkReport FSendFailure{"Send Error"};
    TLinkReport FRecvFailure{"Recv Error"};
    bool FLinkLost = false;
    // How far the opening sequence is known to have been heard.
    enum class TGreeting { Heard, FirstQuery, AwaitingAnswer } FGreeting = TGreeting::Heard;
    bool FGs232BReplies = false;
    bool FPortInUse = false;
    std::string FPortName;
    // When the last failed attempt to open the port ended; empty once the port has opened.
    std::optional<std::chrono::steady_clock::time_point> FLastFailedOpen;
    // In rotator degrees: the last two readings and the last move's target.
    std::optional<Direction> FReading;
    std::optional<Direction> FPreviousReading;
    std::optional<Direction> FTarget;

public:
    // The satellite direction of the last command Move sent, and the pass's progress.
    int Az_p = 0;
    int El_p = 0;
    bool isAos = false;
    bool isLos = false;

private:
    bool FOpend = false;
    TAzRotator FAzRotator = az450;
    TElRotator FElRotator = el180;
    int FAntennaAz = 0;
    int FAntennaEl = 0;
    int FRotatorAz = 0;
    int FRotatorEl = 0;
    TRotateMode FRotateMode = gsNormal;
    bool FZeroPathOrbit = false;
    int FParkingAz = 0;
    int FAzOffset = 0;
    bool FGpParking = true;
    int FParkingEl = 0;
    int FRotateSpeed = 1;
};

} // namespace zt
