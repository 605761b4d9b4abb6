// The tutorial as a new player meets it. The first-start chain runs the whole game in this process on
// the manual clock, from the agreement to the end of its farm work, played by the tutorial driver: the walks, camera
// moves and waits of the steps pass at once, so what is measured is the work of playing the chain.
// The later chains, each from its trigger on its stored farm, are played one after another the same
// way. The runner's reset indexes the game's whole tutorials table, as it does once the definitions
// are loaded.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include "data/DataManager.h"
#include "data/tutorial/Tutorial.h"
#include "log/Me.h"
#include "manager/TutorialManager.h"
#include "tutorial/StepRegistry.h"
#include "tester/TutorialDriver.h"
#include "bench/support/GameSessionBench.h"
#include "tests/game/GameSession.h"
#include "tests/tutorial/LaterChains.h"

namespace {

using orvo::test::GameSession;

FarmServerProcess& server() { return orvo::bench::sharedGameServer(); }
using orvo::bench::freshFolder;

// The chain's farm work ends with this row's key; the content goes on to the shop's repair.
constexpr const char* FARM_WORK_DONE_KEY = "74_72";

void BM_FirstStartChain(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const auto folder = freshFolder("first-start");
        state.ResumeTiming();
        {
            GameSession game(server(), folder, GameSession::Options{true});
            game.agree();
            orvo::TutorialDriver driver(game.app().loop(), game.app().display().touchProcessor());
            orvo::Me& me = orvo::SuperManager::gameManager().localPlayer();
            game.runUntil([&] { return me.tutorialKey() == FARM_WORK_DONE_KEY || driver.failed(); }, 3600);
            if (driver.failed()) state.SkipWithError(driver.failure().c_str());
            state.counters["rows"] = double(driver.rowsStarted().size());
            state.counters["touches"] = double(driver.touches());
        }
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstStartChain)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Every later chain in turn, each in a game of its own on a fresh store, from its trigger to free play.
void BM_LaterChainsOneAfterAnother(benchmark::State& state) {
    using orvo::test::Chain;
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const Chain& chain : orvo::test::LATER_CHAINS) {
            state.PauseTiming();
            const auto folder = freshFolder(std::string("chain-") + chain.trigger);
            orvo::test::storeChain(chain, folder, "-NbenchPlayer0000000");
            state.ResumeTiming();
            {
                GameSession game(server(), folder, GameSession::Options{true});
                orvo::TutorialDriver driver(game.app().loop(), game.app().display().touchProcessor());
                if (chain.startsOnALevel()) orvo::test::harvestIntoTheNextLevel(game);
                if (!orvo::test::playChain(game, driver, chain)) {
                    state.SkipWithError((std::string(chain.trigger) + ": " + driver.failure()).c_str());
                }
                rows += int(driver.rowsStarted().size());
            }
            state.PauseTiming();
            std::filesystem::remove_all(folder);
            state.ResumeTiming();
        }
    }
    state.counters["chains"] = double(orvo::test::LATER_CHAINS.size());
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_LaterChainsOneAfterAnother)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// A fresh runner each time: a second reset on one runner enters the same rows again over indices
// that already hold them.
void BM_RunnerResetOverTheWholeTable(benchmark::State& state) {
    const auto folder = freshFolder("reset");
    GameSession game(server(), folder, GameSession::Options{true});
    game.agree();
    if (!game.runUntil([] { return orvo::SuperManager::tutorialManager().currentTutorial() != nullptr; }, 60)) {
        state.SkipWithError("the definitions did not load");
    }
    const std::size_t rows = orvo::DataManager::current().getAllData<orvo::Tutorial>().size();
    for (auto _ : state) {
        orvo::TutorialManager runner;
        runner.reset();
        benchmark::DoNotOptimize(runner.getTutorial("10"));
    }
    state.counters["rows"] = double(rows);
    orvo::Tutorial::installStepFactory(&orvo::StepRegistry::make);
}
BENCHMARK(BM_RunnerResetOverTheWholeTable)->Unit(benchmark::kMicrosecond);

}  // namespace
