// Kills a process that is writing saves at random moments and checks after every kill that each
// save file reads whole and holds the state before or after the write in flight.
// QF_SAVE_CRASH_ROUNDS raises the number of kills for a longer manual run.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/json/JsonText.h"
#include "player/KnapsackItem.h"
#include "player/PlayerAdsNumData.h"
#include "player/PlayerData.h"
#include "player/PlayerHeroData.h"
#include "player/PlayerShopData.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerShopDataCtl.h"
#include "tests/player/PlayerTables.h"
#include "tests/player/PlayerTestEnv.h"

namespace {

constexpr int kFiles = 5;
const char* const kNames[kFiles] = {"PlayerData", "PlayerHeroData", "Knapsack", "PlayerShopData", "PlayerAdsData"};

// Written by the child before and after each file's write; read by the parent after the kill.
struct CrashProgress {
    std::atomic<int64_t> started[kFiles];
    std::atomic<int64_t> done[kFiles];
    std::atomic<int64_t> next;
    std::atomic<bool> running;
};

// State `k` of each record, sized so that the files differ in length from one state to the next.
PlayerData ProfileAt(int64_t k) {
    PlayerData p;
    p.totalXP = k;
    for (int i = 0; i <= k % 40; ++i) p.stageData[100 + i] = true;
    p.showTime = engine::DateTime::FromCivil(2026, 1, 1).AddSeconds(double(k));
    return p;
}
PlayerHeroData HeroesAt(int64_t k) {
    PlayerHeroData h;
    for (int i = 0; i <= k % 7; ++i) h.playerHeroItems.push_back({8010 + i, int(k % 1000), 1, 0, {}});
    h.battleHeroIDs = {8010};
    return h;
}
std::vector<KnapsackItem> KnapsackAt(int64_t k) {
    std::vector<KnapsackItem> items;
    for (int i = 0; i <= k % 30; ++i) items.push_back({50000 + i, "金币", k, "通用货币，可以购买各种道具"});
    return items;
}
PlayerShopData ShopAt(int64_t k) {
    PlayerShopData s;
    s.GetDiamonBoxNum = int(k);
    return s;
}
PlayerAdsNumData AdsAt(int64_t k) { return {engine::DateTime::FromCivil(2026, 1, 1), {{"box", int(k)}}}; }

bool Write(int f, int64_t k) {
    auto& store = PlayerDataTools::Instance();
    switch (f) {
        case 0: return store.SavePlayerData(ProfileAt(k), kNames[f]);
        case 1: return store.SavePlayerData(HeroesAt(k), kNames[f]);
        case 2: return store.SavePlayerData(KnapsackAt(k), kNames[f]);
        case 3: return store.SavePlayerData(ShopAt(k), kNames[f]);
        default: return store.SavePlayerData(AdsAt(k), kNames[f]);
    }
}

[[noreturn]] void WriteForever(CrashProgress& progress) {
    progress.running = true;
    for (int64_t k = progress.next;; ++k) {
        for (int f = 0; f < kFiles; ++f) {
            progress.started[f] = k;
            if (!Write(f, k)) _exit(3);
            progress.done[f] = k;
        }
        progress.next = k + 1;
    }
}

// The state a file holds, or -1 when it does not read as its record in state k for any k.
int64_t StateOf(int f, const std::string& text, const std::string& source) {
    switch (f) {
        case 0: {
            auto p = engine::json::FromText<PlayerData>(text, source);
            return p && engine::json::ToText(*p) == engine::json::ToText(ProfileAt(p->totalXP)) ? p->totalXP : -1;
        }
        case 1: {
            auto h = engine::json::FromText<PlayerHeroData>(text, source);
            if (!h || h->playerHeroItems.empty()) return -1;
            int64_t k = h->playerHeroItems.size() - 1;  // k % 7, completed below from the level
            for (int64_t c = h->playerHeroItems[0].heroLevel; c < 1'000'000; c += 1000)
                if (c % 7 == k && engine::json::ToText(HeroesAt(c)) == text) return c;
            return -1;
        }
        case 2: {
            auto items = engine::json::FromText<std::vector<KnapsackItem>>(text, source);
            return items && !items->empty() && engine::json::ToText(KnapsackAt(items->front().num)) == text
                       ? items->front().num
                       : -1;
        }
        case 3: {
            auto s = engine::json::FromText<PlayerShopData>(text, source);
            return s && engine::json::ToText(ShopAt(s->GetDiamonBoxNum)) == text ? s->GetDiamonBoxNum : -1;
        }
        default: {
            auto a = engine::json::FromText<PlayerAdsNumData>(text, source);
            return a && engine::json::ToText(AdsAt(a->data["box"])) == text ? a->data["box"] : -1;
        }
    }
}

int Rounds() {
    if (const char* text = std::getenv("QF_SAVE_CRASH_ROUNDS")) return std::max(1, std::atoi(text));
    return 250;
}

}  // namespace

TEST(SaveCrash, EveryKilledWriteLeavesTheOldOrTheNewStateWhole) {
    qftest::PlayerTestEnv env;
    void* shared = mmap(nullptr, sizeof(CrashProgress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* progress = new (shared) CrashProgress{};
    for (int f = 0; f < kFiles; ++f) progress->started[f] = progress->done[f] = -1;
    progress->next = 0;

    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    engine::LogCapture log;
    const int rounds = Rounds();
    int killedMidWrite = 0;
    for (int round = 0; round < rounds; ++round) {
        progress->running = false;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteForever(*progress);
        while (!progress->running) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << status;

        for (int f = 0; f < kFiles; ++f) {
            if (progress->started[f] != progress->done[f]) {
                ++killedMidWrite;
                break;
            }
        }
        for (int f = 0; f < kFiles; ++f) {
            const int64_t started = progress->started[f], done = progress->done[f];
            const auto file = env.file(kNames[f]);
            auto read = engine::Files::ReadWholeFile(file);
            if (done < 0 && started < 0) continue;  // killed before the first write
            if (read.status == engine::ReadStatus::Missing && done < 0) continue;  // first write in flight
            ASSERT_TRUE(read.ok()) << kNames[f] << " round " << round;
            const int64_t state = StateOf(f, read.text, kNames[f]);
            ASSERT_TRUE(state == done || state == started)
                << kNames[f] << " round " << round << " holds " << state << ", expected " << done << " or " << started;
            // The backup is whole as well, one state behind.
            auto backup = engine::Files::ReadWholeFile(engine::Files::BackupPathOf(file));
            if (backup.ok()) {
                const int64_t previous = StateOf(f, backup.text, std::string(kNames[f]) + ".bak");
                ASSERT_GE(previous, 0) << kNames[f] << ".bak round " << round;
                ASSERT_LE(previous, state);
            }
            // A kill between the rename and the child's note leaves the new state unnoted.
            progress->started[f] = progress->done[f] = state;
        }
        auto profile = PlayerDataTools::Instance().Load<PlayerData>("PlayerData");
        ASSERT_TRUE(profile.status == SaveLoadStatus::Loaded || progress->done[0] < 0);
        // The next writer goes on from what the last one finished.
        int64_t resume = progress->next;
        for (int f = 0; f < kFiles; ++f) resume = std::max(resume, progress->started[f].load() + 1);
        progress->next = resume;
    }
    EXPECT_EQ(log.ErrorCount(), 0);
    // The kills must have come at varied points of many writes, not all before the first.
    EXPECT_GE(progress->next.load(), 10) << "the writer hardly ran";
    EXPECT_GE(killedMidWrite, rounds / 2);
    std::printf("[ info ] %d kills, %d of them during a write, %lld states written\n", rounds, killedMidWrite,
                static_cast<long long>(progress->next.load()));
    progress->~CrashProgress();
    munmap(shared, sizeof(CrashProgress));
}

// The same through the controllers the game uses: whatever moment a kill comes at, the next start
// loads every record as good and no progress goes backwards.
TEST(SaveCrash, ControllersKilledMidChangeLoseNothingAlreadySaved) {
    qftest::PlayerTestEnv env;
    qftest::PlayerTables tables;
    auto restart = [] {
        PlayerDataCtl::ResetForTests();
        KnapsackCtl::ResetForTests();
        PlayerShopDataCtl::ResetForTests();
    };
    restart();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delayUs(0, 4000);
    engine::LogCapture log;
    int64_t xp = 0, gold = 0, boxes = 0;
    const int rounds = std::max(100, Rounds() / 2);
    for (int round = 0; round < rounds; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                PlayerDataCtl::Instance().ChangePlayerXP(1);
                KnapsackCtl::Instance().ChangeGold(1);
                PlayerShopDataCtl::Instance().GetClassicBox();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        restart();  // a broken file would be set aside and logged here
        ASSERT_EQ(log.ErrorCount(), 0) << "round " << round << ": " << log.lines().front().text;
        const int64_t nowXp = PlayerDataCtl::Instance().GetPlayerTotalXP();
        const int64_t nowGold = KnapsackCtl::Instance().GetGold();
        const int64_t nowBoxes = PlayerShopDataCtl::Instance().GetClassicBoxNum();
        ASSERT_GE(nowXp, xp) << "round " << round;
        ASSERT_GE(nowGold, gold) << "round " << round;
        ASSERT_GE(nowBoxes, boxes) << "round " << round;
        xp = nowXp, gold = nowGold, boxes = nowBoxes;
    }
    for (const auto& entry : std::filesystem::directory_iterator(env.datas()))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    EXPECT_EQ(log.ErrorCount(), 0) << (log.lines().empty() ? "" : log.lines().front().text);
    EXPECT_GT(xp, 0);
    restart();
}
