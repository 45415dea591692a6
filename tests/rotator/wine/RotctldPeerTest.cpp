// The controller through Winsock against Hamlib's own rotctld serving its dummy rotator
// (run by tests/rotator/with-rotctld): the peer nobody here wrote.
#include "app/uConstant.h"
#include "platform/win32/Win32TcpSocket.h"
#include "platform/win32/Win32UiThread.h"
#include "rotator/GS232.h"
#include "settings/XMLInifile.h"
#include "tests/fakes/FakeMessageBox.h"
#include "tests/fakes/FakeSerialDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace zt {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct RotctldPeer : ::testing::Test {
    void SetUp() override {
        const char* port = std::getenv("ZT_ROTCTLD_PORT");
        if (!port)
            GTEST_SKIP() << "run under tests/rotator/with-rotctld";
        Store("127.0.0.1", port);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void Store(const std::string& host, const std::string& port) {
        std::filesystem::create_directories(dir);
        TXMLIniFile ini(settings, LocaleFormats{});
        ini.OpenNode(SectionOptionsCom, true);
        ini.WriteInteger(KeyLink, lkRotctld);
        ini.WriteString(KeyHost, host);
        ini.WriteString(KeyNetPort, port);
        ini.UpdateFile();
    }

    // Reads the position until done holds or limit passes; the last reading.
    // A first start in a new Wine prefix is slow: the limit is generous, and its end says
    // what was awaited.
    std::pair<int, int> ReadUntil(const std::function<bool(int, int)>& done,
                                  const char* awaited = "a position", Clock::duration limit = 40s) {
        int az = 999, el = 999;
        const auto start = Clock::now();
        do {
            std::this_thread::sleep_for(100ms);
            EXPECT_TRUE(gs.GetPos(az, el));
            if (done(az, el))
                return {az, el};
        } while (Clock::now() - start < limit);
        ADD_FAILURE() << "waited "
                      << std::chrono::duration_cast<std::chrono::seconds>(limit).count()
                      << " s for " << awaited << "; last read " << az << "/" << el;
        return {az, el};
    }

    std::filesystem::path dir = std::filesystem::temp_directory_path() / "zt-rotctld-peer";
    std::string settings = (dir / "zenitrack.xml").string();
    FakeMessageBox messages;
    Win32UiThread ui{messages};
    FakeSerialDevice device;
    Win32TcpSocket socket;
    TGS232 gs{device, socket, ui, messages, LocaleFormats{}};
};

TEST_F(RotctldPeer, ReadsMovesStopsTurnsByHandAndParks) {
    gs.SetAzRotator(az450);
    gs.SetElRotator(el90);
    ASSERT_TRUE(gs.Open(settings));
    int az = -1, el = -1;
    ASSERT_TRUE(gs.GetPos(az, el));
    EXPECT_EQ(az, 0);
    EXPECT_EQ(el, 0);

    // A move is followed on its way to the target.
    gs.JudgeRotatorMode(0, 10, 20, 30);
    ASSERT_TRUE(gs.Move(20, 10));
    bool between = false;
    std::tie(az, el) = ReadUntil(
        [&](int a, int e) {
            between = between || (a > 0 && a < 20);
            return a == 20 && e == 10;
        },
        "the rotator on its target 20/10");
    EXPECT_EQ(az, 20);
    EXPECT_EQ(el, 10);
    EXPECT_TRUE(between) << "seen on its way";

    // Stopped on the way to a far target, it stays short of it.
    ASSERT_TRUE(gs.Move(120, 10));
    std::this_thread::sleep_for(1s);
    gs.Stop();
    std::tie(az, el) = ReadUntil([](int, int) { return true; });
    EXPECT_GT(az, 20);
    EXPECT_LT(az, 110);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(ReadUntil([](int, int) { return true; }).first, az) << "stopped";

    // Held up by hand, then released.
    const int before = el;
    gs.DoCmd(RotatorCommand::TurnTo(TurnDirection::Up));
    std::this_thread::sleep_for(1s);
    gs.DoCmd(RotatorCommand::Make(RotatorCommand::Kind::StopEl));
    const int raised = ReadUntil([](int, int) { return true; }).second;
    EXPECT_GT(raised, before);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(ReadUntil([](int, int) { return true; }).second, raised) << "released";

    // Parking goes to the user's position, not the daemon's own.
    gs.SetParkingAz(30);
    gs.SetParkingEl(5);
    gs.GotoParking();
    std::tie(az, el) =
        ReadUntil([](int a, int e) { return a == 30 && e == 5; }, "the parking position 30/5");
    EXPECT_EQ(az, 30);
    EXPECT_EQ(el, 5);
    EXPECT_TRUE(messages.shown.empty());
    gs.Close(false);
}

TEST_F(RotctldPeer, ATargetOutOfTheTravelIsToldOnceAndTheLinkStays) {
    gs.SetAzRotator(az450);
    gs.SetElRotator(el180); // the dummy's elevation ends at 90: no Flip
    ASSERT_TRUE(gs.Open(settings));
    gs.JudgeRotatorMode(0, 200, 0, 160);
    ASSERT_EQ(gs.RotateMode(), gsFlip);
    gs.Move(10, 40);
    gs.Move(11, 41);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"rotctld refused the target Az 190 El 140 (RPRT -1)"});
    int az = -1, el = -1;
    EXPECT_TRUE(gs.GetPos(az, el));
    EXPECT_TRUE(gs.Opend());
    gs.Close(false);
}

TEST_F(RotctldPeer, NothingListeningIsToldByHostAndPortWithinTheLimit) {
    struct Case {
        std::string host;
        std::string port;
    };
    // The second: an address nobody answers, or a network that refuses it at once.
    const Case cases[] = {{"127.0.0.1", "1"}, {"192.0.2.1", "4533"}};
    for (const Case& c : cases) {
        Store(c.host, c.port);
        messages.shown.clear();
        const auto start = Clock::now();
        EXPECT_FALSE(gs.Open(settings));
        EXPECT_LT(Clock::now() - start, 4s) << c.host;
        EXPECT_TRUE(gs.LinkLost());
        EXPECT_EQ(messages.texts(),
                  std::vector<std::string>{c.host + ":" + c.port + "をOpenできません"});
        gs.Close(false);
    }
}

} // namespace
} // namespace zt
