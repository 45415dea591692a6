// The controller with its link to a rotator behind rotctld: opening, the commands as rotctld
// reads them, its replies and refusals, and a connection that goes away.
#include "rotator/RotctldWire.h"
#include "tests/rotator/Gs232Rig.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace zt {
namespace {

using Lines = std::vector<std::string>;

// The far end as the daemon answers: a travel of -180..450 by 0..90 like its dummy rotator,
// "RPRT -1" for a target outside it.
struct Daemon {
    // Reply to "p": azimuth and elevation, one per line.
    std::string position = "0.000000\n0.000000\n";
    // When false, "V" is answered with "RPRT -11".
    bool takesSpeed = true;

    // Reads the first word of the line as the command. "P" is range-checked: for example "P 190
    // 140" gets "RPRT -1" because 140 is above 90. Any command not handled here gets "RPRT 0".
    std::string operator()(const std::string& line) const {
        std::istringstream in(line);
        std::string command;
        in >> command;
        if (command == "p")
            return position;
        if (command == "P") {
            double az = 0, el = 0;
            in >> az >> el;
            return az < -180 || az > 450 || el < 0 || el > 90 ? "RPRT -1\n" : "RPRT 0\n";
        }
        if (command == "V")
            return takesSpeed ? "RPRT 0\n" : "RPRT -11\n";
        return "RPRT 0\n";
    }
};

// Stores KeyLink "1" with the given keys; emplace keeps a KeyLink the caller already gave. The
// socket's answer goes through the daemon member, so a test can change its fields after
// construction.
struct RotctldRig : Gs232Rig {
    explicit RotctldRig(std::map<std::string, std::string> keys = {}) {
        keys.emplace(KeyLink, "1");
        StoreCom(keys);
        socket.answer = [this](const std::string& line) { return daemon(line); };
    }
    // Drops the lines sent while opening, so a test sees only what follows.
    void Open() {
        ASSERT_TRUE(gs.Open(settings));
        socket.TakeLines();
    }
    Daemon daemon;
};

TEST(RotctldLink, OpensTheStoredHostAndPortThenStopsAndSetsTheSpeed) {
    struct Case {
        std::map<std::string, std::string> keys;
        int speed;
        std::string connected;
        Lines lines;
    };
    const Case cases[] = {
        {{}, 1, "127.0.0.1:4533", {"S", "V SPEED 2"}},
        {{{KeyHost, "mast.example"}, {KeyNetPort, "4534"}},
         3,
         "mast.example:4534",
         {"S", "V SPEED 4"}},
    };
    for (const Case& c : cases) {
        RotctldRig rig(c.keys);
        rig.gs.SetRotateSpeed(c.speed);
        EXPECT_TRUE(rig.gs.Open(rig.settings));
        EXPECT_TRUE(rig.gs.Opend());
        EXPECT_EQ(rig.socket.connects, Lines{c.connected});
        // Each connect attempt must be limited to 5000 ms or less.
        EXPECT_LE(rig.socket.connectLimits.at(0), 5000u);
        EXPECT_EQ(rig.socket.Lines(), c.lines);
        EXPECT_EQ(rig.device.TakeTrace(), Lines{}) << "the serial port stays untouched";
        EXPECT_TRUE(rig.messages.shown.empty());
    }
}

TEST(RotctldLink, ABackEndWithoutASpeedSettingStillOpensQuietly) {
    RotctldRig rig;
    // The back end now refuses "V" with RPRT -11, yet opening still succeeds and shows nothing.
    rig.daemon.takesSpeed = false;
    EXPECT_TRUE(rig.gs.Open(rig.settings));
    EXPECT_TRUE(rig.messages.shown.empty());
}

TEST(RotctldLink, DaemonNotThereIsToldOnceByHostAndPortAndTriedAgainQuietly) {
    struct Case {
        std::map<std::string, std::string> keys;
        std::string told;
        std::size_t attempts;
    };
    const Case cases[] = {
        {{}, "127.0.0.1:4533をOpenできません", 1},
        // A port out of range is not tried at all.
        {{{KeyNetPort, "70000"}}, "127.0.0.1:70000をOpenできません", 0},
    };
    for (const Case& c : cases) {
        RotctldRig rig(c.keys);
        rig.socket.connectError = FakeTcpSocket::kRefused;
        EXPECT_FALSE(rig.gs.Open(rig.settings));
        EXPECT_TRUE(rig.gs.LinkLost());
        EXPECT_EQ(rig.gs.PortName(), c.told.substr(0, c.told.find("を")));
        EXPECT_EQ(rig.socket.connects.size(), c.attempts);
        // Advancing the rig's clock by one reconnect period makes a retry due. The retry fails
        // without adding a second box.
        rig.now += std::chrono::milliseconds(ReconnectPeriodMs);
        EXPECT_FALSE(rig.gs.ReconnectWhenDue(rig.settings));
        EXPECT_EQ(rig.messages.texts(), Lines{c.told});
    }
}

TEST(RotctldLink, CommandsGoOutAsTheDaemonReadsThem) {
    struct Case {
        const char* what;
        std::function<void(TGS232&)> act;
        Lines lines;
    };
    const Case cases[] = {
        {"a move", [](TGS232& gs) { gs.Move(100, 45); }, {"P 100 45"}},
        {"the LOS step below the horizon goes to the horizon",
         [](TGS232& gs) {
             // An elevation below zero is sent as 0: Move(101, -1) goes out as "P 101 0".
             gs.Move(100, 1);
             gs.Move(101, -1);
         },
         {"P 100 1", "P 101 0"}},
        {"an azimuth-only move keeps the elevation last sent",
         [](TGS232& gs) {
             gs.Move(100, 45);
             gs.Move(120, 45);
         },
         {"P 100 45", "P 120 45"}},
        {"an azimuth-only move before any other keeps the elevation read",
         [](TGS232& gs) {
             // With no elevation rotator, the first move asks "p" first. It then sends the
             // elevation read, rounded: 12.4 goes out as 12.
             gs.SetElRotator(elNone);
             gs.Move(100, 30);
         },
         {"p", "P 100 12"}},
        {"parking goes to the user's own position",
         [](TGS232& gs) {
             gs.SetParkingAz(200);
             gs.SetParkingEl(10);
             gs.GotoParking();
         },
         {"P 200 10"}},
        {"stop", [](TGS232& gs) { gs.Stop(); }, {"S"}},
        {"left at the low speed",
         [](TGS232& gs) { gs.DoCmd(RotatorCommand::TurnTo(TurnDirection::Left)); },
         {"M 8 50"}},
        {"right",
         [](TGS232& gs) { gs.DoCmd(RotatorCommand::TurnTo(TurnDirection::Right)); },
         {"M 16 50"}},
        {"down",
         [](TGS232& gs) { gs.DoCmd(RotatorCommand::TurnTo(TurnDirection::Down)); },
         {"M 4 50"}},
        {"up", [](TGS232& gs) { gs.DoCmd(RotatorCommand::TurnTo(TurnDirection::Up)); }, {"M 2 50"}},
        {"releasing a button stops",
         [](TGS232& gs) { gs.DoCmd(RotatorCommand::Make(RotatorCommand::Kind::StopEl)); },
         {"S"}},
    };
    for (const Case& c : cases) {
        RotctldRig rig;
        rig.daemon.position = "10.2\n12.4\n";
        rig.Open();
        c.act(rig.gs);
        EXPECT_EQ(rig.socket.Lines(), c.lines) << c.what;
        EXPECT_TRUE(rig.messages.shown.empty()) << c.what;
    }
}

TEST(RotctldLink, ManualSpeedFollowsTheUsersSpeed) {
    RotctldRig rig;
    // Speed 3 makes the manual turn rate 100 instead of 50.
    rig.gs.SetRotateSpeed(3);
    rig.Open();
    rig.gs.DoCmd(RotatorCommand::TurnTo(TurnDirection::Right));
    EXPECT_EQ(rig.socket.Lines(), Lines{"M 16 100"});
}

TEST(RotctldLink, PositionIsReadFromTheTwoLinesOfAnAnswer) {
    struct Case {
        std::string reply;
        int offset;
        bool read;
        int rotatorAz, rotatorEl, antennaAz;
    };
    // Values are rounded: 123.6 reads as 124 and 45.4 as 45. The antenna azimuth is wrapped into
    // 0..359: -10 gives 350, and 400 plus offset 20 gives 420, which wraps to 60. An answer with
    // one line, a comma, an RPRT line or nothing at all is not read.
    const Case cases[] = {
        {"123.600000\n45.400000\n", 0, true, 124, 45, 124},
        {"-10.0\n5\n", 0, true, -10, 5, 350},
        {"400\n30\n", 20, true, 400, 30, 60},
        {"RPRT -5\n", 0, false, 0, 0, 0},
        {"123,6\n45,4\n", 0, false, 0, 0, 0}, // never the locale's comma
        {"123.6\n", 0, false, 0, 0, 0},
        {"", 0, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        RotctldRig rig;
        rig.daemon.position = c.reply;
        rig.gs.SetAzOffset(c.offset);
        rig.Open();
        int az = -1, el = -1;
        EXPECT_EQ(rig.gs.GetPos(az, el), c.read) << c.reply;
        EXPECT_EQ(rig.socket.Lines(), Lines{"p"});
        // A failed read's fields are not checked.
        if (!c.read)
            continue;
        EXPECT_EQ(rig.gs.RotatorAz(), c.rotatorAz) << c.reply;
        EXPECT_EQ(rig.gs.RotatorEl(), c.rotatorEl) << c.reply;
        EXPECT_EQ(az, c.antennaAz) << c.reply;
    }
}

TEST(RotctldLink, ALateReplyDoesNotAnswerTheNextCommand) {
    RotctldRig rig;
    rig.daemon.position = "50\n20\n";
    rig.Open();
    // A stray "RPRT 0" is already waiting on the socket before the query, yet the position still
    // comes from the reply to "p".
    rig.socket.Arrive("RPRT 0\n");
    int az = 0, el = 0;
    ASSERT_TRUE(rig.gs.GetPos(az, el));
    EXPECT_EQ(az, 50);
    EXPECT_EQ(el, 20);
}

TEST(RotctldLink, ARefusedTargetIsToldOnceInAPassNamingIt) {
    RotctldRig rig;
    rig.Open();
    rig.gs.SetAzRotator(az450);
    rig.gs.SetElRotator(el180);
    // A pass over the zenith from the north: Flip, and elevations past 90 the back end
    // cannot take.
    rig.gs.JudgeRotatorMode(0, 200, 0, 160);
    ASSERT_EQ(rig.gs.RotateMode(), gsFlip);
    // Four ticks, four refused targets, but only the first is told in this pass.
    for (int az = 10; az < 14; ++az)
        rig.gs.Move(az, 40);
    EXPECT_EQ(rig.messages.texts(), Lines{"rotctld refused the target Az 190 El 140 (RPRT -1)"});
    EXPECT_EQ(rig.socket.Lines().size(), 4u) << "each tick still asks";
    EXPECT_TRUE(rig.gs.Opend());
    // The next pass tells again; the user's own parking is told every time.
    rig.gs.JudgeRotatorMode(0, 200, 0, 160);
    rig.gs.Move(20, 40);
    rig.gs.SetParkingAz(100);
    rig.gs.SetParkingEl(95);
    rig.gs.GotoParking();
    rig.gs.GotoParking();
    EXPECT_EQ(rig.messages.texts(), (Lines{"rotctld refused the target Az 190 El 140 (RPRT -1)",
                                           "rotctld refused the target Az 200 El 140 (RPRT -1)",
                                           "rotctld refused the target Az 100 El 95 (RPRT -1)",
                                           "rotctld refused the target Az 100 El 95 (RPRT -1)"}));
}

TEST(RotctldLink, AConnectionThatGoesAwayIsALostLinkThatComesBackByItself) {
    // Runs once with a dropped connection and once with a reset one, each called through a pointer
    // to a FakeTcpSocket member.
    for (const auto end : {&FakeTcpSocket::Drop, &FakeTcpSocket::Reset}) {
        RotctldRig rig;
        rig.Open();
        (rig.socket.*end)();
        int az = 0, el = 0;
        EXPECT_FALSE(rig.gs.GetPos(az, el));
        EXPECT_TRUE(rig.gs.LinkLost());
        EXPECT_FALSE(rig.gs.Opend());
        EXPECT_FALSE(rig.socket.IsOpen());
        EXPECT_TRUE(rig.messages.shown.empty()) << "a lost link shows no box";
        // Not running yet: refused quietly, then tried again after the period.
        rig.socket.connectError = FakeTcpSocket::kRefused;
        // The daemon refuses the first attempt without a box. Once the refusal is cleared, the
        // next call still returns false until the rig's clock moves on by one reconnect period.
        EXPECT_FALSE(rig.gs.ReconnectWhenDue(rig.settings));
        rig.socket.connectError = 0;
        EXPECT_FALSE(rig.gs.ReconnectWhenDue(rig.settings));
        rig.now += std::chrono::milliseconds(ReconnectPeriodMs);
        EXPECT_TRUE(rig.gs.ReconnectWhenDue(rig.settings));
        EXPECT_TRUE(rig.gs.Opend());
        rig.socket.TakeLines();
        rig.gs.Move(30, 20);
        EXPECT_EQ(rig.socket.Lines(), Lines{"P 30 20"});
        EXPECT_TRUE(rig.messages.shown.empty());
    }
}

TEST(RotctldLink, ADaemonThatStopsAnsweringIsToldOnceByTheTimer) {
    RotctldRig rig;
    rig.Open();
    // From here the daemon answers nothing. The two timer moves show a single Send Error, and the
    // link stays open rather than lost.
    rig.socket.answer = [](const std::string&) { return std::string(); };
    rig.gs.Move(30, 20);
    rig.gs.Move(31, 20);
    EXPECT_EQ(rig.messages.texts(), Lines{"Send Error"});
    EXPECT_TRUE(rig.gs.Opend());
}

TEST(RotctldLink, ExitParksThroughTheDaemonAndCloses) {
    RotctldRig rig;
    rig.Open();
    rig.gs.SetParkingAz(90);
    rig.gs.SetParkingEl(5);
    // Exit parks with "P 90 5" through the daemon, then closes the socket.
    rig.gs.Close(true);
    EXPECT_EQ(rig.socket.Lines(), Lines{"P 90 5"});
    EXPECT_FALSE(rig.socket.IsOpen());
    EXPECT_FALSE(rig.gs.Opend());
}

} // namespace
} // namespace zt
