#include "rotator/GS232.h"

#include "platform/ScopeGuard.h"
#include "rotator/Gs232SerialWire.h"
#include "rotator/PositionReply.h"
#include "rotator/RotatorMath.h"
#include "rotator/RotctldWire.h"
#include "settings/KeyFallback.h"
#include "settings/XMLInifile.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>

namespace zt {
namespace {

// Whole degrees toward zero; what lies beyond a turn does not change the reduced azimuth.
int TruncDegrees(double degrees) {
    return std::isfinite(degrees) ? static_cast<int>(std::fmod(std::trunc(degrees), 360.0)) : 0;
}

using Command = RotatorCommand;

} // namespace

TGS232::TGS232(ISerialDevice& device, ITcpSocket& socket, IUiThread& uiThread,
               IMessageBox& messages, const LocaleFormats& formats, MonotonicNow now)
    : FDevice(device), FSocket(socket), FUiThread(uiThread), FMessages(messages), FFormats(formats),
      FNow(std::move(now)), FWire(std::make_unique<Gs232SerialWire>(device, uiThread)) {}

TGS232::~TGS232() = default;

template <class Send> void TGS232::Greet(Send send) {
    ClearPort();
    send(Command::Make(Command::Kind::Wake));
    ClearPort();
    send(Command::Make(Command::Kind::Stop));
    send(Command::SpeedOf(FRotateSpeed));
}

bool TGS232::Open(const std::string& FileName) {
    FLinkLost = false;
    FLastFailedOpen.reset();
    if (!OpenPort(FileName, false)) {
        FOpend = false;
        // Told once; the ticks go on trying quietly, as for a lost link, so a port plugged
        // in later is taken up without another visit to Options.
        FLinkLost = true;
        FLastFailedOpen = FNow();
        return false;
    }
    Greet([this](const RotatorCommand& Cmd) { SendCommand(Cmd, TCaller::Timer); });
    FOpend = !FLinkLost;
    FGreeting = TGreeting::FirstQuery;
    return true;
}

bool TGS232::Reconnect(const std::string& FileName) {
    if (FOpend)
        return true;
    try {
        if (!OpenPort(FileName, true))
            return false;
        Greet([this](const RotatorCommand& Cmd) {
            if (FWire->IsOpen())
                FWire->Send(Cmd);
        });
    } catch (const std::exception&) {
        DropLink();
        return false;
    }
    if (!FWire->IsOpen())
        return false; // gone again while clearing
    FLinkLost = false;
    FOpend = true;
    FGreeting = TGreeting::FirstQuery;
    return true;
}

bool TGS232::OpenPort(const std::string& FileName, bool Quiet) {
    DropLink();
    TXMLIniFile ini(FileName, FFormats);
    ini.OpenNode(SectionOptionsCom, true);
    const auto text = [&](const char* key, const char* Default) {
        return TryReadKey(Quiet ? nullptr : &FMessages,
                          [&] { return ini.ReadString(key, Default); })
            .value_or(Default);
    };
    const TRotatorLink link = RotatorLinkOf(TryReadKey(Quiet ? nullptr : &FMessages, [&] {
                                                return ini.ReadInteger(KeyLink, 0);
                                            }).value_or(0));
    if (link != FLink) {
        FLink = link;
        FWire = MakeWire(link);
    }
    FSendFailure.Shown = false;
    FRecvFailure.Shown = false;
    FRefusalShown.clear();
    const IRotatorWire::OpenResult opened = FWire->Open(text);
    FPortName = FWire->Name();
    FPortInUse = opened == IRotatorWire::OpenResult::InUse;
    if (opened == IRotatorWire::OpenResult::Opened)
        return true;
    if (!Quiet)
        FMessages.Show(FPortName + "をOpenできません", MessageKind::Information);
    return false;
}

bool TGS232::ReconnectWhenDue(const std::string& FileName) {
    if (FOpend)
        return true;
    if (FLastFailedOpen && FNow() - *FLastFailedOpen < std::chrono::milliseconds(ReconnectPeriodMs))
        return false;
    if (Reconnect(FileName)) {
        FLastFailedOpen.reset();
        return true;
    }
    // Counted from here, not from the start: an open that blocks for seconds would
    // otherwise be tried again at once, and the strip would hardly ever be free.
    FLastFailedOpen = FNow();
    return false;
}

void TGS232::Close(bool Park) {
    // Closed and gone however the steps fail: Exit must end the program, and Options' OK
    // must find the port free to open again. Closing also ends an outage.
    const auto closed = ScopeExit([this] {
        FOpend = false;
        FLinkLost = false;
        DropLink();
    });
    if (!FOpend)
        return;
    try {
        if (Park) {
            GotoParking(TCaller::User);
            DelayMs(FUiThread, 500, FNow);
        }
        SendCommand(Command::Make(Command::Kind::Wake), TCaller::Timer);
        ClearPort();
    } catch (const std::exception&) {
        // Nothing is left to do about a link that is going; a port that stays broken is
        // reported by the next Open.
    }
}

std::unique_ptr<IRotatorWire> TGS232::MakeWire(TRotatorLink link) const {
    if (link == lkRotctld)
        return std::make_unique<RotctldWire>(FSocket, FNow);
    return std::make_unique<Gs232SerialWire>(FDevice, FUiThread);
}

void TGS232::DropLink() {
    try {
        FWire->Close();
    } catch (const std::exception&) {
        // The port has released its device all the same.
    }
}

void TGS232::LoseLink() {
    FLinkLost = true;
    FOpend = false;
    DropLink();
}

void TGS232::ClearPort() {
    if (!FWire->IsOpen())
        return;
    try {
        FWire->Clear();
    } catch (const ERotatorLinkGone&) {
        LoseLink();
    }
}

template <class Exchange>
void TGS232::OnLink(TCaller Caller, TLinkReport& Report, Exchange exchange) {
    // A lost link waits for Reconnect: the timer's calls are not failures to tell of.
    if (FLinkLost && Caller != TCaller::User)
        return;
    bool deviceLost = false;
    try {
        if (!FWire->IsOpen())
            throw std::runtime_error("not open");
        exchange(*FWire);
        Report.Shown = false;
        return;
    } catch (const ERotatorLinkGone&) {
        deviceLost = true;
    } catch (const ERotatorRefused& e) {
        // The link is fine; the rotator said no. The timer's moves ask again on every tick,
        // each a little further out of the travel: told of once in a pass.
        if (Caller != TCaller::User && !FRefusalShown.empty())
            return;
        FRefusalShown = e.what();
        FMessages.Show(e.what(), MessageKind::Plain);
        return;
    } catch (const std::exception&) {
    }
    if (deviceLost)
        LoseLink();
    // A dead link fails on every tick: one box per tick would follow the user's every click
    // and, a box holding the ticks, keep a lost link from coming back. The timer tells of an
    // outage once, and of a lost device not at all; the user hears of every failed command,
    // and of a stop that fails before parking through the parking command's own report.
    if (Caller == TCaller::ParkingFollows ||
        (Caller == TCaller::Timer && (Report.Shown || deviceLost)))
        return;
    Report.Shown = true;
    FMessages.Show(Report.Text, MessageKind::Plain);
}

void TGS232::SendCommand(const RotatorCommand& Command, TCaller Caller) {
    OnLink(Caller, FSendFailure, [&](IRotatorWire& wire) { wire.Send(Command); });
}

void TGS232::ReceiveText(int Len, std::string& Text, TCaller Caller) {
    Text.clear();
    OnLink(Caller, FRecvFailure, [&](IRotatorWire& wire) { Text = wire.Receive(Len, true); });
}

void TGS232::DoCmd(const RotatorCommand& Cmd, TCaller Caller) {
    SendCommand(Cmd, Caller);
}

void TGS232::Stop(TCaller Caller) {
    FTarget.reset(); // stopped on purpose, not short
    SendCommand(Command::Make(Command::Kind::Stop), Caller);
}

void TGS232::DoRecv(int Len, std::string& Reply) {
    Reply.clear();
    std::string text;
    try {
        OnLink(TCaller::User, FRecvFailure,
               [&](IRotatorWire& wire) { text = wire.Receive(Len, false); });
        if (!text.empty())
            Reply = text;
    } catch (const std::exception&) {
        Reply.clear();
        FMessages.Show("Error =" + text, MessageKind::Information);
    }
}

int TGS232::ParkingRotatorAz() const {
    // Wide enough for any stored parking azimuth.
    const long long az = static_cast<long long>(FParkingAz) - FAzOffset;
    const int travel = FAzRotator == az450 ? 450 : 360;
    return az >= 0 && az <= travel ? static_cast<int>(az) : Azimuth360(static_cast<int>(az % 360));
}

void TGS232::GotoParking(TCaller Caller) {
    if (FParkingAz < 0)
        SetParkingAz(0);
    if (FParkingEl < 0)
        SetParkingEl(0);
    SendCommand(Command::PointTo(ParkingRotatorAz(), FParkingEl), Caller);
}

bool TGS232::GetPos(int& Az, int& El, TCaller Caller) {
    std::string reply;
    try {
        const PositionQuery query = FElRotator == elNone ? PositionQuery::Az : PositionQuery::AzEl;
        SendCommand(Command::Ask(query), Caller);
        ReceiveText(20, reply, Caller);
        CheckHeard(reply);
        const std::optional<RotatorReading> reading =
            FWire->ReadPosition(reply, query, FGs232BReplies);
        if (!reading)
            return false;
        FAntennaAz = FAntennaEl = FRotatorAz = FRotatorEl = 0;
        FRotatorAz = reading->Az;
        FRotatorEl = reading->El;
        if (!reading->Converted)
            return false;
        FPreviousReading = FReading;
        FReading = Direction{FRotatorAz, FRotatorEl};
        const Direction antenna = AntennaDirection(FRotatorAz, FRotatorEl, FAzOffset);
        FAntennaAz = antenna.Az;
        FAntennaEl = antenna.El;
        Az = FAntennaAz;
        El = FAntennaEl;
        return true;
    } catch (const std::exception&) {
        FMessages.Show("Error712 =" + reply, MessageKind::Information);
        Az = 999;
        El = 999;
        return false;
    }
}

void TGS232::CheckHeard(const std::string& Reply) {
    if (FGreeting == TGreeting::Heard || !FOpend)
        return;
    if (Reply.empty()) {
        FGreeting = TGreeting::AwaitingAnswer;
        return;
    }
    if (FGreeting == TGreeting::AwaitingAnswer) {
        Greet([this](const RotatorCommand& Cmd) { SendCommand(Cmd, TCaller::Timer); });
        // The moves sent while it was deaf are lost: the next one goes out whole.
        Az_p = El_p = std::numeric_limits<int>::min();
    }
    FGreeting = TGreeting::Heard;
}

void TGS232::JudgeRotatorMode(int AzOffset, double AosAz, double MaxAz, double LosAz) {
    const int aos = AzimuthDifference(TruncDegrees(AosAz), AzOffset);
    const int max = AzimuthDifference(TruncDegrees(MaxAz), AzOffset);
    const int los = AzimuthDifference(TruncDegrees(LosAz), AzOffset);
    if ((aos >= max && max >= los) || (aos <= max && max <= los)) {
        FZeroPathOrbit = false;
        FRotateMode = gsNormal;
    } else {
        FZeroPathOrbit = true;
        if (FAzRotator == az450 && (aos < 90 || los < 90))
            FRotateMode = gsOverlap;
        else if (FElRotator == el180)
            FRotateMode = gsFlip;
        else
            FRotateMode = gsCrossing;
    }
    isAos = false;
    isLos = false;
    // A target refused in the last pass is told of again if this one asks for it.
    FRefusalShown.clear();
}

bool TGS232::Move(int SatAz, int SatEl) {
    if (isLos && SatEl < 0)
        return false;
    if (SatAz == Az_p && SatEl == El_p)
        return true;
    SendTowards(SatEl, SatAz, SatEl, SatEl == El_p);
    return true;
}

bool TGS232::MoveToAim(int SatEl, int AimAz, int AimEl, bool Again) {
    if (isLos && SatEl < 0)
        return false;
    if (!Again && AimAz == Az_p && AimEl == El_p)
        return true;
    // Azimuth alone only while the last target's elevation holds.
    SendTowards(SatEl, AimAz, AimEl, !Again && FTarget && AimEl == El_p);
    return true;
}

void TGS232::SendTowards(int SatEl, int Az, int El, bool AzOnly) {
    int az = AzimuthDifference(Az, FAzOffset);
    int el = FElRotator == el90 && El > 90 ? 90 : El;
    if (!isAos && SatEl < 0)
        el = 0; // before AOS: wait at the horizon where the satellite will rise
    else
        isAos = true;
    if (FZeroPathOrbit) {
        if (FRotateMode == gsOverlap && az / 90 == 0) {
            az += 360;
        } else if (FRotateMode == gsFlip) {
            az = (az + 180) % 360;
            el = 180 - el;
        }
    }
    if (isAos && !isLos && SatEl < 0)
        isLos = true; // the LOS step itself is still sent
    AzOnly = AzOnly || FElRotator == elNone;
    SendCommand(AzOnly ? Command::AzimuthTo(az) : Command::PointTo(az, el), TCaller::Timer);
    const int targetEl = !AzOnly ? el : FTarget ? FTarget->El : FReading ? FReading->El : 0;
    FTarget = Direction{az, targetEl};
    Az_p = Az;
    El_p = El;
}

TTravel TGS232::Travel() const {
    if (!FTarget || !FReading)
        return TTravel::Standing;
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    if (near(FReading->Az, FTarget->Az) &&
        (FElRotator == elNone || near(FReading->El, FTarget->El)))
        return TTravel::Standing;
    if (!FPreviousReading || FPreviousReading->Az != FReading->Az ||
        FPreviousReading->El != FReading->El)
        return TTravel::OnTheWay;
    return TTravel::StoppedShort;
}

std::optional<Direction> TGS232::TargetDirection() const {
    if (!FTarget)
        return std::nullopt;
    return AntennaDirection(FTarget->Az, FTarget->El, FAzOffset);
}

} // namespace zt
