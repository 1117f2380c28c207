// Start-up benchmark: the whole process, from its start through the first
// paint of its first window to its end, for the program against a bare Qt
// window showing one line of text. Each run is a fresh process; a module
// preloaded into it ends it once its first frame is painted (or, for the
// program's second figure, the frame with its pictures). Runs alternate
// between the cases so that a busy machine weighs on all alike.
//
//   bench_startup [runs] [program]   (another build of the program to measure)
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr double kMaxRatio = 1.5;
constexpr double kMaxPeakMb = 80.0;
constexpr int kTimeoutSeconds = 60;

struct Sample {
    double ms = 0;    // wall time of the whole process
    double cpuMs = 0; // user and system time
    double mb = 0;    // peak resident memory
};

pid_t running = 0;
void onAlarm(int)
{
    if (running > 0)
        kill(running, SIGKILL);
}

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

bool runOnce(const char* path, Sample& out, bool untilPictures = false)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 && std::strncmp(*e, "LD_PRELOAD=", 11) != 0 &&
            std::strncmp(*e, "BENCH_UNTIL=", 12) != 0)
            env.emplace_back(*e);
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    if (untilPictures)
        env.emplace_back("BENCH_UNTIL=pictures");
    env.emplace_back(std::string("LD_PRELOAD=") + BENCH_HOOK);
    std::vector<char*> envp;
    for (auto& s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(path), nullptr};

    // The children's own messages are not part of the report.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);

    const double start = now();
    pid_t pid = 0;
    const int err = posix_spawn(&pid, path, &files, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (err != 0) {
        std::fprintf(stderr, "%s: cannot start: %s\n", path, std::strerror(err));
        return false;
    }
    running = pid;
    alarm(kTimeoutSeconds);
    int status = 0;
    rusage use{};
    pid_t r;
    while ((r = wait4(pid, &status, 0, &use)) < 0 && errno == EINTR) {
    }
    const double end = now();
    alarm(0);
    running = 0;
    if (r != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: did not end after its first paint\n", path);
        return false;
    }
    out.ms = end - start;
    out.cpuMs = (use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1e3 +
                (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e3;
    out.mb = use.ru_maxrss / 1024.0; // kilobytes on Linux
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Summary {
    double ms, cpuMs, mb;
};

Summary summarise(const std::vector<Sample>& s)
{
    std::vector<double> ms, cpu;
    double mb = 0;
    for (const Sample& x : s) {
        ms.push_back(x.ms);
        cpu.push_back(x.cpuMs);
        mb = std::max(mb, x.mb);
    }
    return {median(ms), median(cpu), mb};
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const char* programPath = argc > 2 ? argv[2] : BENCH_PROGRAM;
    std::signal(SIGALRM, onAlarm);

    // One run each first, unmeasured: the files are then in the page cache.
    Sample warm;
    if (!runOnce(BENCH_BARE, warm) || !runOnce(programPath, warm) || !runOnce(programPath, warm, true))
        return 1;
    std::vector<Sample> bare, program, pictures;
    for (int i = 0; i < runs; ++i) {
        Sample b, p, q;
        if (!runOnce(BENCH_BARE, b) || !runOnce(programPath, p) || !runOnce(programPath, q, true))
            return 1;
        bare.push_back(b);
        program.push_back(p);
        pictures.push_back(q);
    }
    const Summary b = summarise(bare), p = summarise(program), q = summarise(pictures);
    std::printf("%s\n%d runs each; medians of wall and CPU time, highest peak memory\n", programPath, runs);
    std::printf("%-9s %8.1f ms wall %8.1f ms CPU %8.1f MB\n", "bare", b.ms, b.cpuMs, b.mb);
    std::printf("%-9s %8.1f ms wall %8.1f ms CPU %8.1f MB\n", "program", p.ms, p.cpuMs, p.mb);
    std::printf("%-9s %8.1f ms wall %8.1f ms CPU %8.1f MB  (program, until its pictures are drawn)\n", "pictures",
                q.ms, q.cpuMs, q.mb);
    const double ratio = b.ms > 0 ? p.ms / b.ms : 0;
    const double cpuRatio = b.cpuMs > 0 ? p.cpuMs / b.cpuMs : 0;
    std::printf("ratio     %8.2f x wall %8.2f x CPU\n", ratio, cpuRatio);
    std::printf("pictures  %8.2f x wall %8.2f x CPU\n", b.ms > 0 ? q.ms / b.ms : 0, b.cpuMs > 0 ? q.cpuMs / b.cpuMs : 0);
    std::printf("time:     %s (program within %.1fx the bare window)\n", ratio <= kMaxRatio ? "held" : "NOT held",
                kMaxRatio);
    std::printf("memory:   %s (program under %.0f MB)\n", std::max(p.mb, q.mb) < kMaxPeakMb ? "held" : "NOT held",
                kMaxPeakMb);
    return 0; // a measurement, not a gate
}
