// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures a Qt program as its user sees it, on an X display with a window
// manager: the time from starting the process to its first painted frame (the
// first damage to one of its windows), its resident memory once it has settled,
// and, for the clicks a program lists on its standard output, the time from a
// real pointer event (XTest) to the end of the repaint that it causes.
//
//   probe start  -- program [arguments]
//   probe clicks -- program [arguments]
//   probe shot FILE -- program [arguments]
//   probe shots DIR -- program [arguments]
//
// A program to be clicked prints lines "click X Y LABEL" or "key Return LABEL"
// (X and Y in its main window; LABEL "-" when the step is not measured), then
// "end". Output: "first_frame_ms N"; "first_frame_cpu_ms N" and
// "first_frame_faults N", the processor time all the program's threads had
// used and the page faults it had taken when the probe saw that frame (a
// program still busy after its first frame counts a little of that work);
// "rss_kb N", "anon_kb N"; then for each measured step "LABEL MS". shot
// writes the program's main window (its client area, below the title bar) as
// a binary PPM to FILE once it has settled after starting; shots writes it to
// DIR then (000.ppm) and after each listed step (001.ppm, ...). Two programs'
// screens can so be compared pixel for pixel.
// BENCH_PROBE_SLOWDOWN=N makes every wait N times longer, for a program run
// under valgrind. It asserts nothing.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <map>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// How much longer every wait is: BENCH_PROBE_SLOWDOWN, for a program run
// under valgrind.
double slowdown() {
    const char* factor = std::getenv("BENCH_PROBE_SLOWDOWN");
    return factor != nullptr && std::atof(factor) > 1 ? std::atof(factor) : 1;
}

// A repaint has ended once no window of the program has been drawn to for this long.
const double quietMs = 60 * slowdown();
const double startTimeoutMs = 10000 * slowdown();
const double stepTimeoutMs = 3000 * slowdown();
const double settleMs = 300 * slowdown();
constexpr double keyHeldAtMostMs = 400;

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

int ignoreXErrors(Display*, XErrorEvent*) {
    return 0; // windows come and go while they are watched
}

struct Watched {
    Damage damage = 0;
    int owner = -1; // -1 unknown, 0 another program, 1 ours
};

class Probe {
public:
    Probe() {
        display_ = XOpenDisplay(nullptr);
        if (display_ == nullptr) {
            std::fprintf(stderr, "probe: no X display\n");
            std::exit(2);
        }
        int error = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error)) {
            std::fprintf(stderr, "probe: the X server has no DAMAGE extension\n");
            std::exit(2);
        }
        XSetErrorHandler(ignoreXErrors);
        root_ = DefaultRootWindow(display_);
        pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, False);
    }

    ~Probe() { XCloseDisplay(display_); }

    // Starts the program with its standard output on a pipe.
    void start(char** argv) {
        int out[2];
        if (pipe(out) != 0)
            std::exit(2);
        startedMs_ = nowMs();
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execvp(argv[0], argv);
            std::perror("probe: exec");
            _exit(127);
        }
        close(out[1]);
        programOut_ = fdopen(out[0], "r");
    }

    void stop() {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    bool waitFirstFrame() {
        const double deadline = startedMs_ + startTimeoutMs;
        while (firstFrameMs_ < 0 && nowMs() < deadline)
            pump(deadline - nowMs());
        return firstFrameMs_ >= 0;
    }

    double firstFrameMs() const { return firstFrameMs_ - startedMs_; }
    double firstFrameCpuMs() const { return firstFrameCpuMs_; }
    long firstFrameFaults() const { return firstFrameFaults_; }

    // Waits until nothing of the program has been drawn for quietMs (at least
    // minimumMs from now); returns the time of the last drawing, or -1.
    double waitQuiet(double minimumMs = quietMs, double longestMs = stepTimeoutMs) {
        const double begin = nowMs();
        const double deadline = begin + longestMs;
        lastDamageMs_ = -1;
        for (;;) {
            const double now = nowMs();
            const double quietUntil =
                std::max(begin + minimumMs, (lastDamageMs_ < 0 ? begin : lastDamageMs_) + quietMs);
            if (now >= quietUntil || now >= deadline)
                return lastDamageMs_;
            pump(std::min(quietUntil, deadline) - now);
        }
    }

    // The processor time the program's threads have run, from the scheduler's
    // own nanosecond count (the tick-based counts are too coarse here).
    double cpuMs() const {
        const std::string tasks = "/proc/" + std::to_string(pid_) + "/task";
        DIR* folder = opendir(tasks.c_str());
        if (folder == nullptr)
            return -1;
        double ns = 0;
        while (const dirent* task = readdir(folder)) {
            if (task->d_name[0] == '.')
                continue;
            std::ifstream stat(tasks + "/" + task->d_name + "/schedstat");
            double running = 0;
            if (stat >> running)
                ns += running;
        }
        closedir(folder);
        return ns / 1e6;
    }

    // The page faults of the whole process so far (minor and major).
    long faults() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        std::string line;
        std::getline(stat, line);
        // The fields after the command name, which may hold spaces; minflt and
        // majflt are the 10th and 12th fields of the line.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        long minor = 0;
        long major = 0;
        for (int i = 3; i <= 12 && fields >> field; ++i) {
            if (i == 10)
                minor = std::atol(field.c_str());
            if (i == 12)
                major = std::atol(field.c_str());
        }
        return minor + major;
    }

    std::string memory(const char* field) const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind(field, 0) == 0) {
                std::istringstream words(line.substr(std::strlen(field)));
                std::string kb;
                words >> kb;
                return kb;
            }
        }
        return "nan";
    }

    // Runs the steps the program lists; prints each measured one. With a
    // folder, writes the window into it after each step.
    void runSteps(const std::string& shots = {}) {
        int step = 0;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, programOut_) != nullptr) {
            std::istringstream line(buffer);
            std::string verb;
            line >> verb;
            if (verb == "end")
                return;
            if (verb == "click") {
                int x = 0;
                int y = 0;
                std::string label;
                line >> x >> y >> label;
                click(x, y, label);
            } else if (verb == "key") {
                std::string key;
                std::string label;
                line >> key >> label;
                press(XStringToKeysym(key.c_str()), label);
            }
            if (!shots.empty())
                writeShot(shotPath(shots, ++step));
        }
    }

    static std::string shotPath(const std::string& folder, int step) {
        char name[16];
        std::snprintf(name, sizeof name, "/%03d.ppm", step);
        return folder + name;
    }

    // The main window's pixels as they stand, as a binary PPM.
    void writeShot(const std::string& path) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display_, mainWindow_, &attributes))
            return;
        XImage* image = XGetImage(display_, mainWindow_, 0, 0, attributes.width, attributes.height,
                                  AllPlanes, ZPixmap);
        if (image == nullptr)
            return;
        std::ofstream out(path, std::ios::binary);
        out << "P6\n" << image->width << ' ' << image->height << "\n255\n";
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                const char rgb[] = {char((pixel & image->red_mask) >> 16),
                                    char((pixel & image->green_mask) >> 8),
                                    char(pixel & image->blue_mask)};
                out.write(rgb, sizeof rgb);
            }
        }
        XDestroyImage(image);
    }

private:
    void click(int x, int y, const std::string& label) {
        int rootX = 0;
        int rootY = 0;
        Window child = 0;
        XTranslateCoordinates(display_, mainWindow_, root_, x, y, &rootX, &rootY, &child);
        XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
        XFlush(display_);
        waitQuiet(); // hover
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XFlush(display_);
        waitQuiet(); // pressed look
        report(label, [&] { XTestFakeButtonEvent(display_, 1, False, CurrentTime); });
    }

    void press(KeySym key, const std::string& label) {
        const KeyCode code = XKeysymToKeycode(display_, key);
        waitBoxFocus();
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XFlush(display_);
        // Released before the server's auto-repeat (660 ms) would press it again.
        waitQuiet(quietMs, std::min(stepTimeoutMs, keyHeldAtMostMs));
        report(label, [&] { XTestFakeKeyEvent(display_, code, False, CurrentTime); });
    }

    // The keys listed answer a message box: they wait until one of the
    // program's windows other than the main one has the keyboard.
    void waitBoxFocus() {
        const double deadline = nowMs() + stepTimeoutMs;
        for (;;) {
            Window focus = 0;
            int revert = 0;
            XGetInputFocus(display_, &focus, &revert);
            if ((focus != mainWindow_ && focus > PointerRoot && isOurs(focus)) ||
                nowMs() >= deadline)
                return;
            pump(10);
        }
    }

    template <typename Send> void report(const std::string& label, Send send) {
        const double sentMs = nowMs();
        send();
        XFlush(display_);
        const double lastMs = waitQuiet();
        if (label != "-")
            std::printf("%s %.3f\n", label.c_str(), lastMs < 0 ? -1.0 : lastMs - sentMs);
        std::fflush(stdout);
    }

    void pump(double timeoutMs) {
        if (XPending(display_) == 0) {
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            poll(&fd, 1, std::max(0, static_cast<int>(timeoutMs + 0.999)));
        }
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            handle(event);
        }
    }

    void handle(const XEvent& event) {
        const double at = nowMs();
        if (event.type == CreateNotify) {
            const XCreateWindowEvent& created = event.xcreatewindow;
            if (created.parent == root_ && !created.override_redirect)
                watched_[created.window].damage =
                    XDamageCreate(display_, created.window, XDamageReportRawRectangles);
        } else if (event.type == damageEvent_ + XDamageNotify) {
            const auto& damaged = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (!isOurs(damaged.drawable))
                return;
            lastDamageMs_ = at;
            if (firstFrameMs_ < 0) {
                firstFrameMs_ = at;
                firstFrameCpuMs_ = cpuMs();
                firstFrameFaults_ = faults();
                mainWindow_ = damaged.drawable;
            }
        }
    }

    bool isOurs(Window window) {
        Watched& w = watched_[window];
        if (w.owner < 0) {
            Atom type = 0;
            int format = 0;
            unsigned long count = 0;
            unsigned long after = 0;
            unsigned char* data = nullptr;
            w.owner = 0;
            if (XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type,
                                   &format, &count, &after, &data) == Success &&
                data != nullptr) {
                if (count == 1 && format == 32)
                    w.owner =
                        *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid_);
                XFree(data);
            }
        }
        return w.owner == 1;
    }

    Display* display_ = nullptr;
    Window root_ = 0;
    Atom pidAtom_ = 0;
    int damageEvent_ = 0;
    pid_t pid_ = -1;
    FILE* programOut_ = nullptr;
    double startedMs_ = 0;
    double firstFrameMs_ = -1;
    double firstFrameCpuMs_ = -1;
    long firstFrameFaults_ = -1;
    double lastDamageMs_ = -1;
    Window mainWindow_ = 0;
    std::map<Window, Watched> watched_;
};

int usage() {
    std::fprintf(stderr, "usage: probe start|clicks -- program [arguments]\n"
                         "       probe shot FILE|shots DIR -- program [arguments]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4)
        return usage();
    const std::string mode = argv[1];
    const bool shots = mode == "shots";
    const bool shot = mode == "shot";
    const int separator = shots || shot ? 3 : 2;
    if ((mode != "start" && mode != "clicks" && !shots && !shot) || argc < separator + 2 ||
        std::strcmp(argv[separator], "--") != 0)
        return usage();
    const std::string folder = shots ? argv[2] : "";
    const std::string file = shot ? argv[2] : "";
    Probe probe;
    probe.start(argv + separator + 1);
    if (!probe.waitFirstFrame()) {
        std::fprintf(stderr, "probe: %s drew nothing\n", argv[separator + 1]);
        probe.stop();
        return 1;
    }
    std::printf("first_frame_ms %.3f\nfirst_frame_cpu_ms %.3f\nfirst_frame_faults %ld\n",
                probe.firstFrameMs(), probe.firstFrameCpuMs(), probe.firstFrameFaults());
    probe.waitQuiet(settleMs);
    std::printf("rss_kb %s\nanon_kb %s\n", probe.memory("VmRSS:").c_str(),
                probe.memory("RssAnon:").c_str());
    std::fflush(stdout);
    if (shot)
        probe.writeShot(file);
    if (shots)
        probe.writeShot(Probe::shotPath(folder, 0));
    if (mode == "clicks" || shots)
        probe.runSteps(folder);
    probe.stop();
    return 0;
}
