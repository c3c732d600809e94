#pragma once
// The screens' colours by role, read once from "Json/UI/Palette" (the same list the picture
// and template scripts use). An unknown role or a broken file answers magenta and is logged, so
// a missing colour shows instead of hiding.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

class Palette {
public:
    static constexpr const char* kPath = "Json/UI/Palette";
    static engine::Color Get(std::string_view role);

private:
    static const std::map<std::string, engine::Color, std::less<>>& Table();
};
