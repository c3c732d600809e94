#pragma once
// How a stage ended, as the stage-over event and the report window see it. Game type (global
// namespace); its numbers are part of saved and published data.
#include <cstdint>

enum class ReportType : int32_t {
    GetBlock = 0,
    Win = 1,
    Lose = 2,
};
