#pragma once
// A fresh save folder and a hand-moved local clock for one test; every player singleton starts
// over so that it loads from this folder.
#include <filesystem>
#include <memory>

#include "engine/core/Time.h"
#include "player/PlayerClock.h"
#include "player/PlayerDataTools.h"
#include "tests/player/PlayerResets.h"
#include "tests/support/TempDir.h"

namespace qftest {

class PlayerTestEnv {
public:
    explicit PlayerTestEnv(engine::DateTime start = engine::DateTime::FromCivil(2026, 3, 3, 10, 0, 0, 0, 480))
        : clock_(std::make_shared<engine::ManualLocalClock>(start)) {
        PlayerClock::Set(clock_);
        PlayerDataTools::Instance().SetDataFolder(folder_.path());
        PlayerDataTools::Instance().ForgetStateForTests();
    }
    ~PlayerTestEnv() {
        PlayerDataTools::Instance().ForgetStateForTests();
        PlayerClock::Set(nullptr);
    }

    engine::ManualLocalClock& clock() { return *clock_; }
    std::filesystem::path datas() const { return folder_.path() / "Datas"; }
    std::filesystem::path file(const std::string& name) const { return datas() / (name + ".json"); }
    const std::filesystem::path& root() const { return folder_.path(); }

private:
    TempDir folder_;
    std::shared_ptr<engine::ManualLocalClock> clock_;
};

}  // namespace qftest
