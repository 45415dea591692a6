// The program itself over its pty: replies on the wire, their timing, motion, the log.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Passed to posix_spawn so the simulator inherits the test's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Spawns the built simulator with its output discarded and returns its exit code, or -1 if it did
// not exit normally.
int RunToExit(std::vector<std::string> args) {
    // GS232SIM_PATH becomes argv[0] as well as the program to run.
    args.insert(args.begin(), GS232SIM_PATH);
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    EXPECT_EQ(posix_spawn(&pid, GS232SIM_PATH, &quiet, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A running simulator on a pty linked into a temporary folder, and our end of that line.
class Simulator {
public:
    explicit Simulator(std::vector<std::string> extra) {
        // The folder name carries the test process id, so separate test processes use separate
        // links.
        dir = fs::temp_directory_path() / ("gs232sim-" + std::to_string(getpid()));
        fs::create_directories(dir);
        link = (dir / "com5").string();
        log = (dir / "log.jsonl").string();
        std::vector<std::string> args = {GS232SIM_PATH, "--link", link, "--log", log};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        // Only standard error is silenced, since the simulator announces its line and shows status
        // there; standard output stays open.
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn(&pid, GS232SIM_PATH, &quiet, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        // Waits up to 2 s, 100 tries of 20 ms, for the link to appear; if it never does, open
        // fails and fd stays negative, which each test asserts.
        for (int i = 0; i < 100 && !fs::is_symlink(link); ++i)
            std::this_thread::sleep_for(20ms);
        fd = open(link.c_str(), O_RDWR | O_NOCTTY);
    }
    // Closes our end before stopping the simulator, then removes the folder with the link and the
    // log.
    ~Simulator() {
        if (fd >= 0)
            close(fd);
        Stop();
        fs::remove_all(dir);
    }
    int Stop() {
        int status = -1;
        if (pid > 0) {
            // SIGTERM lets the simulator leave its loop, and the raw wait status is 0 only for a
            // normal exit with code 0.
            kill(pid, SIGTERM);
            waitpid(pid, &status, 0);
            pid = 0;
        }
        return status;
    }
    void Send(const std::string& text) {
        ASSERT_EQ(write(fd, text.data(), text.size()), ssize_t(text.size()));
    }
    // Collects bytes until none arrive for quiet, or the limit passes.
    std::string Receive(std::chrono::milliseconds quiet = 300ms) {
        std::string got;
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            // Returns only once a poll times out, so a reply split over several reads is still
            // gathered whole.
            if (poll(&p, 1, static_cast<int>(quiet.count())) <= 0)
                return got;
            char buf[64];
            const ssize_t n = read(fd, buf, sizeof buf);
            if (n <= 0)
                return got;
            got.append(buf, static_cast<size_t>(n));
        }
    }
    // Time until the first reply byte arrives (or the limit).
    Clock::duration FirstByteAfter(const std::string& command) {
        const auto start = Clock::now();
        Send(command);
        pollfd p{fd, POLLIN, 0};
        // The result goes unchecked: a poll that times out makes the duration about 3 s, which
        // fails the caller's upper bound.
        poll(&p, 1, 3000);
        return Clock::now() - start;
    }
    fs::path dir;
    std::string link, log;
    pid_t pid = 0;
    int fd = -1;
};

TEST(Program, HelpAndBadOptions) {
    EXPECT_EQ(RunToExit({"--help"}), 0);
    // --link without a value is a usage error, status 2; a missing device fails only once running,
    // status 1.
    EXPECT_EQ(RunToExit({"--link"}), 2);
    EXPECT_EQ(RunToExit({"--device", "/nonexistent/tty"}), 1);
}

TEST(Program, AnswersWithinItsDelayMovesAndLogs) {
    Simulator sim({"--reply-delay", "150", "--time-scale", "10", "--start-az", "10"});
    ASSERT_GE(sim.fd, 0);
    const auto delay = sim.FirstByteAfter("C2\r");
    // The lower bound shows the reply waited its 150 ms; 400 ms leaves room for the 50 ms poll
    // step and a busy machine.
    EXPECT_GE(delay, 150ms);
    EXPECT_LT(delay, 400ms);
    EXPECT_EQ(sim.Receive(), "+0010+0000\r\n");

    // 90 degrees at 6 deg/s is 15 s of rotator time: 1.5 s at ten times the wall clock.
    sim.Send("W100 030\r");
    std::this_thread::sleep_for(750ms);
    sim.Send("C2\r");
    const std::string half = sim.Receive();
    ASSERT_EQ(half.size(), 12u) << half;
    // Characters 2 to 4 of '+0aaa+0eee' are the azimuth; 0.75 s of wall time is 7.5 s of rotator
    // time, 45 degrees at 6 deg/s from 10, so about 55.
    const int azHalf = std::stoi(half.substr(2, 3));
    EXPECT_GT(azHalf, 40);
    EXPECT_LT(azHalf, 80);
    // With Receive's quiet time, well over the 1.5 s the azimuth needs; elevation needs 30 degrees
    // at 3 deg/s, 10 s of rotator time or 1 s of wall time.
    std::this_thread::sleep_for(1200ms);
    sim.Send("C2\r");
    EXPECT_EQ(sim.Receive(), "+0100+0030\r\n");
    sim.Send("C\r");
    EXPECT_EQ(sim.Receive(), "+0100\r\n");

    EXPECT_EQ(sim.Stop(), 0);
    EXPECT_FALSE(fs::exists(sim.link)) << "the link is removed on exit";
    std::ifstream log(sim.log);
    std::vector<std::string> lines;
    for (std::string l; std::getline(log, l);)
        lines.push_back(l);
    // Five commands were sent, C2, W, C2, C2 and C, so there are five log lines, the second being
    // the move.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[1].find("\"cmd\":\"W100 030\""), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("\"az_target\":100.00"), std::string::npos) << lines[1];
}

TEST(Program, AnswersInTheBStyleWhenAsked) {
    Simulator sim({"--reply-style", "b", "--reply-delay", "0", "--start-az", "270"});
    ASSERT_GE(sim.fd, 0);
    sim.Send("C2\r");
    EXPECT_EQ(sim.Receive(), "AZ=270  EL=000\r\n");
    sim.Send("C\r");
    EXPECT_EQ(sim.Receive(), "AZ=270\r\n");
}

TEST(Program, SilentAfterNCommandsAndNoEcho) {
    Simulator sim({"--silent-after", "2", "--reply-delay", "0"});
    ASSERT_GE(sim.fd, 0);
    sim.Send("S\r");
    // S, the first command, has no reply, so nothing at all may come back.
    EXPECT_EQ(sim.Receive(), "") << "commands are not echoed";
    sim.Send("C2\r");
    EXPECT_EQ(sim.Receive(), "+0000+0000\r\n");
    sim.Send("C2\r");
    // This is the third command, beyond --silent-after 2, so it goes unanswered.
    EXPECT_EQ(sim.Receive(), "");
}

// Each opening of the line restarts it: deaf for a while, then at its power-on speed.
TEST(Program, RestartsWhenTheLineIsOpened) {
    Simulator sim({"--restart-on-open", "1", "--reply-delay", "0", "--speed", "2"});
    ASSERT_GE(sim.fd, 0);
    sim.Send("C2\r");
    // The test's own open counts as an opening, so this first command falls within the 1 s deaf
    // time.
    EXPECT_EQ(sim.Receive(), "") << "deaf while restarting";
    // 1.2 s here plus Receive's 300 ms quiet time passes the deaf time.
    std::this_thread::sleep_for(1200ms);
    sim.Send("X4\rC2\r");
    EXPECT_EQ(sim.Receive(), "+0000+0000\r\n");
    close(sim.fd);
    std::this_thread::sleep_for(300ms); // the line seen unused between the two
    sim.fd = open(sim.link.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(sim.fd, 0);
    std::this_thread::sleep_for(300ms);
    sim.Send("C2\r");
    EXPECT_EQ(sim.Receive(), "") << "deaf again after the second opening";
    // The 300 ms before this command, Receive's 300 ms and this 1 s together pass the second deaf
    // time.
    std::this_thread::sleep_for(1000ms);
    sim.Send("C2\r");
    EXPECT_EQ(sim.Receive(), "+0000+0000\r\n");
    EXPECT_EQ(sim.Stop(), 0);
    std::ifstream log(sim.log);
    std::string last;
    for (std::string l; std::getline(log, l);)
        last = l;
    // X4 was sent after the first restart, so speed 2 in the last log line shows the second
    // restart went back to --speed.
    EXPECT_NE(last.find("\"speed\":2"), std::string::npos) << "the restart forgot X4: " << last;
}

} // namespace
