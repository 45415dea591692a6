/*
 * Each reader fetches one string value from the key Reg holds open and converts it with Formats on
 * every call, caching nothing; the key must be opened beforehand, since with no open key every
 * value reads as empty text.
 */
#include "calsat/LiveState.h"

#include "calsat/CalsatInterface.h"
#include "calsat/LiveValues.h"

#include <utility>

namespace zt {

TLiveState::TLiveState(IRegistry& reg, LocaleFormats formats)
    : Reg(reg), Formats(std::move(formats)) {}

TDateTime TLiveState::ReadNow() const {
    return MjdToDateTime(Reg.ReadString(ValueMjd), Formats);
}

std::string TLiveState::ReadSat() const {
    return SatelliteName(Reg.ReadString(ValueSatellite));
}

int TLiveState::ReadEpochRev() const {
    return ParseRevolution(Reg.ReadString(ValueRevolution));
}

// Reads the same value as ReadAzimuth, but as whole degrees.
int TLiveState::ReadSatelliteAz() const {
    return RoundDegrees(Reg.ReadString(ValueAzimuth), Formats);
}

int TLiveState::ReadSatelliteEl() const {
    return RoundDegrees(Reg.ReadString(ValueElevation), Formats);
}

double TLiveState::ReadAzimuth() const {
    return ParseFloat(Reg.ReadString(ValueAzimuth), Formats);
}

double TLiveState::ReadElevation() const {
    return ParseFloat(Reg.ReadString(ValueElevation), Formats);
}

} // namespace zt
