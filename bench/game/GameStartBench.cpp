// The game's start as the player waits for it. Launch to a playable farm runs the whole game in this
// process on the manual clock, which passes the screens' own waits (the fades, the logo's animation,
// the 2 s before the intro's zoom, the zoom, the 1 s after it) at once, so what is measured is the work
// alone; a new player also taps through the agreement and the first dialogues. The first screen is
// the real binary's, in real time from the process's start. Peak memory is the process's largest
// resident size on the way to free play.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#include "bench/support/GameSessionBench.h"
#include "tests/game/GameSession.h"

namespace {

using orvo::test::GameSession;

FarmServerProcess& server() { return orvo::bench::sharedGameServer(); }
using orvo::bench::freshFolder;

double peakResidentMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void playToFreePlay(GameSession& game, bool newPlayer) {
    game.tapAwayTheLogo();
    if (newPlayer) game.agree();
    game.closeDialoguesUntilFreePlay();
}

void BM_LaunchToPlayableFarm(benchmark::State& state) {
    const bool newPlayer = state.range(0) == 1;
    const nlohmann::json farm = orvo::test::readFixture("game/free-play-farm.json");
    for (auto _ : state) {
        state.PauseTiming();
        const auto folder = freshFolder("launch");
        if (!newPlayer) {
            orvo::LocalStoreManager store("orvo", folder);
            store.data(orvo::LocalStoreManager::ID_KEY, "-NbenchPlayer0000000");
            store.data("-NbenchPlayer0000000", farm);
            store.save();
        }
        state.ResumeTiming();
        {
            GameSession game(server(), folder, GameSession::Options{});
            playToFreePlay(game, newPlayer);
            if (!game.inFreePlay()) state.SkipWithError("free play did not begin");
        }
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
}
BENCHMARK(BM_LaunchToPlayableFarm)->ArgName("new_player")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Forks the game binary headless and waits for its line "first screen shown"; the wall time from the
// fork to that line, and the process is stopped.
double secondsToFirstScreen(const std::filesystem::path& folder) {
    const std::filesystem::path output = folder / "output.txt";
    std::filesystem::remove(output);  // no earlier run's line may be read as this one's
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        const std::string farm = std::string(FARM_BINARY_DIR) + "/bin/farm";
        const std::string data = (folder / "data").string();
        const std::string url = server().baseUrl();
        ::execl(farm.c_str(), farm.c_str(), "--headless", "--after", "20", "--data-dir", data.c_str(), "--game-server",
                url.c_str(), "--database", url.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    double seconds = -1;
    for (int attempt = 0; attempt < 10000 && seconds < 0; ++attempt) {
        std::FILE* file = std::fopen(output.c_str(), "r");
        if (file) {
            char line[512];
            while (std::fgets(line, sizeof line, file))
                if (std::string(line).find("first screen shown") != std::string::npos)
                    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            std::fclose(file);
        }
        if (seconds < 0) std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return seconds;
}

void BM_ProcessStartToFirstScreen(benchmark::State& state) {
    const auto folder = freshFolder("first-screen");
    for (auto _ : state) {
        const double seconds = secondsToFirstScreen(folder);
        if (seconds < 0) {
            state.SkipWithError("the game showed no screen");
            break;
        }
        state.SetIterationTime(seconds);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ProcessStartToFirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
