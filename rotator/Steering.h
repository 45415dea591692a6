// When a move goes out during a pass and where it aims: the first version's rule (whenever
// the antenna's whole degrees differ from the satellite's), or a tolerance that spares the
// rotator, with or without aiming ahead of the satellite.
#pragma once

#include "app/uRecord.h"
#include "rotator/GS232.h"
#include "rotator/SatelliteMotion.h"
#include "rotator/SkyDirection.h"

#include <optional>
#include <string>

namespace zt {

// The move due at one tick, from what the controller last read and sent.
struct SteeringView {
    SkyDirection Antenna;   // where it points now
    SkyDirection Satellite; // CALSAT32's values, not rounded
    SkyDirection Next;      // where the satellite will be at the next tick
    TTravel Travel = TTravel::Standing;
    std::optional<SkyDirection> Target; // where the last move sends the antenna
};
bool MoveDue(int tolerance, const SteeringView& view);

// Where a move aims to lead the satellite: about half a tick and the rotator's way there
// ahead, and with a wider tolerance as far ahead as it allows less a degree of whole-degree
// commands, so the antenna swings from ahead of the satellite to behind it. Never past the
// point where it sets; the satellite itself until its motion is known.
SkyDirection LeadAim(const SatelliteMotion& motion, int tolerance, SkyDirection antenna);

class TSteering {
public:
    // Tolerance is kept within 0..MaxTolerance.
    void SetRule(int tolerance, bool lead);
    int Tolerance() const { return tolerance_; }
    bool Lead() const { return lead_; }
    // The first version's rule on the wire, byte for byte.
    bool FirstVersion() const { return tolerance_ == 0 && !lead_; }
    // Every tick, tracking or not, so the motion is known when tracking comes on.
    void Observe(const std::string& satellite, TDateTime now, SkyDirection where);
    // While tracking: sends the move that is due. SatAz/SatEl: the satellite's direction in
    // whole degrees; Where: unrounded (unused by the first version's rule). true when the
    // controller's Move was called, so its isLos tells whether the pass has ended.
    bool Step(TGS232& gs, int SatAz, int SatEl, SkyDirection where);

private:
    int tolerance_ = 0;
    bool lead_ = false;
    SatelliteMotion motion_;
};

} // namespace zt
