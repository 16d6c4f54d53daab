// Start-up benchmark: Trivolo against a bare Qt Widgets window built in the
// same tree. Both are started in turn as separate processes on a private
// Xvfb server without a window manager, each with a fresh home folder as its
// home and current directory, as an unprivileged user when run as root. The
// time runs from the exec of the process to the moment the X server reports
// the first window of that process (by its _NET_WM_PID) mapped; resident and
// proportional memory are read from /proc two seconds later.
//
//     startup_bench [--runs N] [--display :N] [--program PATH] [--floor PATH]
//
// Prints the median, quartiles and range of each figure and the ratios of
// the medians, Trivolo over the floor.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <ftw.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

// The monotonic clock is shared by all processes on the machine, so a time taken in a forked child
// can be subtracted from one taken in the parent, and setting the wall clock does not disturb it.
double nowMs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "startup_bench: %s\n", what.c_str());
    std::exit(1);
}

// The figures of one run. Memory fields hold -1 when procKiB does not find its key.
struct Sample {
    double startMs = 0;
    double cpuMs = 0;
    double rssMiB = 0;
    double pssMiB = 0;
    int libraries = 0;
};

// A running server: its process, to be stopped and reaped by main, and its display name with the
// leading colon, as DISPLAY wants it.
struct Xvfb {
    pid_t pid = -1;
    std::string display;
};

// Starts Xvfb on the display given, or on a free one of its own choosing.
Xvfb startXvfb(const std::string& display)
{
    int fds[2];
    // This pipe has no close-on-exec flag because Xvfb must inherit the write end: -displayfd
    // makes it write its display number there once it is ready, so reading the number also waits
    // for the server to come up.
    if (pipe(fds) != 0)
        fail("pipe failed");
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        if (display.empty())
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                static_cast<char*>(nullptr));
        else
            execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
                "-nolisten", "tcp", static_cast<char*>(nullptr));
        // Reached only when exec failed. Leaving closes the write end, so the parent reads end of
        // file and finds the number empty.
        _exit(127);
    }
    // The parent must drop its own copy of the write end, or the read below would never see end of
    // file if Xvfb died early.
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty())
        fail("Xvfb did not start (is it installed?)");
    return { pid, ":" + number };
}

// Reads to end of file instead of asking for the size, which /proc reports as 0. A file that
// cannot be opened gives an empty text, which procKiB turns into -1.
std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value in kB of "Key:" in a /proc file of that shape, in MiB.
double procKiB(const std::string& text, const std::string& key)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // The colon is part of the match, so "Pss" does not pick up a line such as "Pss_Anon:".
        // strtod skips the padding and stops at the unit: "VmRSS:   51200 kB" gives 50.
        if (line.compare(0, key.size() + 1, key + ":") == 0)
            return std::strtod(line.c_str() + key.size() + 1, nullptr) / 1024.0;
    }
    return -1;
}

// A library is mapped in several segments, each with its own line in maps; the set counts its path
// once. Searching for ".so" from the slash on also accepts versioned names such as libm.so.6.
int sharedLibraries(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> paths;
    std::string line;
    while (std::getline(maps, line)) {
        const auto slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            paths.insert(line.substr(slash));
    }
    return static_cast<int>(paths.size());
}

// Processor time the process has used so far, all its threads, in ms: less
// at the mercy of other load on the machine than the time to the map.
double processorMs(pid_t pid)
{
    const std::string taskDir = "/proc/" + std::to_string(pid) + "/task";
    double ns = 0;
    if (DIR* dir = opendir(taskDir.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            // The first number in schedstat is the thread's time on a processor in nanoseconds. A
            // thread that ends between the listing and this read fails the extraction and adds
            // nothing.
            std::ifstream stat(taskDir + "/" + entry->d_name + "/schedstat");
            double runNs = 0;
            if (stat >> runNs)
                ns += runNs;
        }
        closedir(dir);
    }
    return ns / 1e6;
}

// Callback for nftw in runOnce. A result other than 0, as remove gives on failure, ends the walk.
int removeEntry(const char* path, const struct stat*, int, FTW*)
{
    return remove(path);
}

// Owns one connection to the X server, kept for all runs, and tells from the map events of
// top-level windows when a given process has its first window on screen.
class Watcher {
public:
    explicit Watcher(const std::string& display)
    {
        m_conn = xcb_connect(display.c_str(), nullptr);
        // xcb_connect returns a connection object even when it fails, so the error has to be asked
        // for separately.
        if (xcb_connection_has_error(m_conn))
            fail("cannot connect to " + display);
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data;
        // Selected on the root window, this mask reports the mapping of its direct children. With
        // no window manager to reparent them, those are the programs' own top-level windows.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_conn, screen->root, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t* atom
            = xcb_intern_atom_reply(m_conn, xcb_intern_atom(m_conn, 0, sizeof name - 1, name), nullptr);
        if (!atom)
            fail("cannot intern _NET_WM_PID");
        m_pidAtom = atom->atom;
        free(atom);
        xcb_flush(m_conn);
    }
    ~Watcher() { xcb_disconnect(m_conn); }

    // Waits until a window of process pid is mapped; its time, or -1 when
    // the process did not map one within timeoutMs.
    double waitForMap(pid_t pid, double timeoutMs)
    {
        // Fixed once, so that events from other windows do not prolong the wait.
        const double deadline = nowMs() + timeoutMs;
        for (;;) {
            // The queue must be emptied before poll: waiting for a reply in windowPid can move
            // events from the socket into xcb's own queue, where poll on the descriptor would not
            // notice them.
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_conn)) {
                // Taken before windowPid, so that its round trip to the server is not counted as
                // start-up time.
                const double at = nowMs();
                // The top bit only marks events sent by another client; masking it off leaves the
                // event type.
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t window = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
                free(event);
                if (mapped && windowPid(window) == pid)
                    return at;
            }
            const double left = deadline - nowMs();
            if (left <= 0)
                return -1;
            pollfd p { xcb_get_file_descriptor(m_conn), POLLIN, 0 };
            // Rounded up: with 0.4 ms left, a plain cast would give 0 and the loop would spin. The
            // result is not needed, since a timeout or an interruption just leads back to the
            // checks above.
            poll(&p, 1, static_cast<int>(left) + 1);
        }
    }

    void drain()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_conn))
            free(event);
    }

private:
    // Asks for one 32-bit unit of the property. A window that has none, or is already gone, gives
    // -1, which matches no process.
    long windowPid(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_conn, xcb_get_property(m_conn, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        long pid = -1;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = *static_cast<uint32_t*>(xcb_get_property_value(reply));
        free(reply);
        return pid;
    }

    xcb_connection_t* m_conn = nullptr;
    xcb_atom_t m_pidAtom = 0;
};

struct User {
    uid_t uid;
    gid_t gid;
};

// Runs the program once, from fresh home folder to clean-up, and returns its figures. A null user
// keeps the current identity. The watcher must be connected to the same display, and any failure
// ends the whole benchmark.
Sample runOnce(const std::string& program, const std::string& display, Watcher& watcher, const User* user)
{
    // mkdtemp writes the final name into this array, so it must be writable and outlive home,
    // which points into it.
    char homeTemplate[] = "/tmp/trivolo-startup-XXXXXX";
    const char* home = mkdtemp(homeTemplate);
    if (!home)
        fail("cannot make a home folder");
    const std::string runtimeDir = std::string(home) + "/run";
    mkdir(runtimeDir.c_str(), 0700);
    if (user) {
        // mkdtemp makes the folder accessible to its owner only, so it has to change hands while
        // still root; otherwise the child could not enter it after dropping its rights.
        if (chown(home, user->uid, user->gid) != 0 || chown(runtimeDir.c_str(), user->uid, user->gid) != 0)
            fail("cannot hand the home folder over");
    }

    // The child sends the time just before its exec; the pipe closes on exec.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        fail("pipe failed");
    // Done before the fork, so that it discards only events of earlier runs and none of the new
    // child's.
    watcher.drain();
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        close(fds[0]);
        if (chdir(home) != 0)
            _exit(126);
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups.
        if (user && (setgroups(0, nullptr) != 0 || setgid(user->gid) != 0 || setuid(user->uid) != 0))
            _exit(126);
        const std::string envHome = std::string("HOME=") + home;
        const std::string envDisplay = "DISPLAY=" + display;
        const std::string envRuntime = "XDG_RUNTIME_DIR=" + runtimeDir;
        const char* lang = std::getenv("LANG");
        const std::string envLang = std::string("LANG=") + (lang ? lang : "C.UTF-8");
        // The environment is built from nothing, so apart from LANG no variable of the caller's
        // shell influences the figures. The entries point into the strings above, which must live
        // until execve.
        const char* env[] = { envHome.c_str(), envDisplay.c_str(), envRuntime.c_str(), envLang.c_str(),
            "PATH=/usr/local/bin:/usr/bin:/bin", nullptr };
        const char* argv[] = { program.c_str(), nullptr };
        const double t0 = nowMs();
        if (write(fds[1], &t0, sizeof t0) != sizeof t0)
            _exit(126);
        execve(program.c_str(), const_cast<char* const*>(argv), const_cast<char* const*>(env));
        _exit(127);
    }
    close(fds[1]);
    double t0 = 0;
    // Blocks until the child reports. A child that exits earlier closes the pipe and the read
    // comes up short; one whose execve fails has already sent its time and shows up below as
    // mapping no window.
    if (read(fds[0], &t0, sizeof t0) != sizeof t0)
        fail("the child did not start");
    close(fds[0]);

    Sample sample;
    const double mappedAt = watcher.waitForMap(pid, 20000);
    if (mappedAt < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        fail(program + " mapped no window within 20 s");
    }
    sample.startMs = mappedAt - t0;
    // Read before the pause below, so that it covers the start-up and not the idle time after it.
    sample.cpuMs = processorMs(pid);
    usleep(2000 * 1000);
    const std::string proc = "/proc/" + std::to_string(pid);
    sample.rssMiB = procKiB(readFile(proc + "/status"), "VmRSS");
    // Pss divides each shared page among the processes that map it, whereas VmRSS counts it in
    // full.
    sample.pssMiB = procKiB(readFile(proc + "/smaps_rollup"), "Pss");
    sample.libraries = sharedLibraries(pid);

    kill(pid, SIGTERM);
    int status = 0;
    // Allows up to 200 x 10 ms = 2 s for an orderly end. If the loop has reaped the child, the
    // next waitpid returns -1 rather than 0, so no SIGKILL goes to a process number that is no
    // longer ours.
    for (int i = 0; i < 200 && waitpid(pid, &status, WNOHANG) == 0; ++i)
        usleep(10 * 1000);
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    // FTW_DEPTH visits contents before their folder, which remove needs to find empty; FTW_PHYS
    // keeps the walk from following symbolic links out of the home folder.
    nftw(home, removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    return sample;
}

// summarise fills this by position, so the order of the fields matters.
struct Summary {
    double median, q1, q3, min, max;
};

// Interpolates between the two nearest sorted values: for 10, 20, 40, 80 and q = 0.25 the position
// is 0.75, giving 10 + 10 x 0.75 = 17.5. v must not be empty, which main ensures with at least one
// run.
double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double pos = q * static_cast<double>(v.size() - 1);
    const auto lo = static_cast<std::size_t>(pos);
    // The clamp keeps hi in range for a single sample, where lo is already the last index.
    const std::size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (pos - static_cast<double>(lo));
}

Summary summarise(const std::vector<double>& v)
{
    return { quantile(v, 0.5), quantile(v, 0.25), quantile(v, 0.75), *std::min_element(v.begin(), v.end()),
        *std::max_element(v.begin(), v.end()) };
}

// Field is a template parameter so that the int member libraries works as well as the double ones.
template <typename Field> std::vector<double> column(const std::vector<Sample>& samples, Field field)
{
    std::vector<double> out;
    for (const Sample& s : samples)
        out.push_back(static_cast<double>(s.*field));
    return out;
}

void printRow(const char* what, const char* unit, const std::vector<Sample>& samples, double Sample::*field)
{
    const Summary s = summarise(column(samples, field));
    std::printf("  %-22s median %7.1f %-3s  quartiles %7.1f .. %7.1f  range %7.1f .. %7.1f\n", what, s.median, unit,
        s.q1, s.q3, s.min, s.max);
}

} // namespace

int main(int argc, char* argv[])
{
    int runs = 25;
    std::string program = TRIVOLO_PROGRAM;
    std::string floorProgram = TRIVOLO_FLOOR;
    std::string display;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--program")
            program = argv[i + 1];
        else if (option == "--display")
            display = argv[i + 1];
        else if (option == "--floor")
            floorProgram = argv[i + 1];
        else
            fail("unknown option " + option);
    }

    // As root, run the programs as nobody, as a user would start them.
    User nobody {};
    // Null unless running as root, since only root can switch user; otherwise points at nobody,
    // which has to outlive the runs.
    const User* user = nullptr;
    if (geteuid() == 0) {
        const passwd* pw = getpwnam("nobody");
        const group* gr = getgrnam("nogroup");
        if (!pw || !gr)
            fail("no user nobody / group nogroup to run the programs as");
        nobody = { pw->pw_uid, gr->gr_gid };
        user = &nobody;
    }

    const Xvfb xvfb = startXvfb(display);
    // Writing to a closed connection now returns an error instead of ending the benchmark. An
    // ignored signal stays ignored across exec, so the measured programs inherit this; Xvfb,
    // already started, does not.
    std::signal(SIGPIPE, SIG_IGN);
    {
        // The inner block makes the watcher disconnect before the server is stopped.
        Watcher watcher(xvfb.display);
        std::printf("startup_bench: %d runs each, alternating, on Xvfb %s%s\n", runs, xvfb.display.c_str(),
            user ? " as nobody" : "");
        std::printf("  program: %s\n  floor:   %s\n", program.c_str(), floorProgram.c_str());
        std::fflush(stdout);
        // One run of each first, not counted, so both start from a warm file cache.
        runOnce(floorProgram, xvfb.display, watcher, user);
        runOnce(program, xvfb.display, watcher, user);

        std::vector<Sample> floorSamples, programSamples;
        for (int i = 0; i < runs; ++i) {
            // Alternating the two spreads any slow drift in the machine's load over both sets of
            // samples.
            floorSamples.push_back(runOnce(floorProgram, xvfb.display, watcher, user));
            programSamples.push_back(runOnce(program, xvfb.display, watcher, user));
            // Progress goes to stderr, so redirected results stay free of it.
            std::fprintf(stderr, "\r  run %d of %d", i + 1, runs);
        }
        std::fprintf(stderr, "\n");

        for (auto [name, samples] :
            { std::pair { "floor", &floorSamples }, std::pair { "trivolo", &programSamples } }) {
            std::printf("%s (%d shared libraries mapped, median)\n", name,
                static_cast<int>(summarise(column(*samples, &Sample::libraries)).median));
            printRow("exec to first map", "ms", *samples, &Sample::startMs);
            printRow("processor time by then", "ms", *samples, &Sample::cpuMs);
            printRow("resident (VmRSS)", "MiB", *samples, &Sample::rssMiB);
            printRow("proportional (Pss)", "MiB", *samples, &Sample::pssMiB);
        }
        // A value above 1 means the program needs more than the floor: medians of 300 ms and 150
        // ms give 2.00.
        auto ratio = [&](double Sample::*field) {
            return summarise(column(programSamples, field)).median / summarise(column(floorSamples, field)).median;
        };
        std::printf("ratios trivolo/floor of the medians: start-up %.2f, resident %.2f, proportional %.2f, "
                    "processor time %.2f\n",
            ratio(&Sample::startMs), ratio(&Sample::rssMiB), ratio(&Sample::pssMiB), ratio(&Sample::cpuMs));
    }
    kill(xvfb.pid, SIGTERM);
    waitpid(xvfb.pid, nullptr, 0);
    return 0;
}
