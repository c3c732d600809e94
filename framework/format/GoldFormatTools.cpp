/*
 * Picks a unit by testing the ranges from small to large, then prints the amount divided by that
 * unit.
 */
#include "framework/format/GoldFormatTools.h"

#include <cstdio>

namespace net::quillfen {

std::string GoldFormatTools::GetNumberFormat(int64_t count) const {
    // Negative amounts of every size end here, so -2500000 is written in full, without a suffix.
    if (count <= 99999) return std::to_string(count);
    const float f = static_cast<float>(count);
    float shown;
    const char* suffix;
    if (count <= 999999) { shown = f / 1000.0f; suffix = "K"; }
    else if (f < 1e9f) { shown = f / 1e6f; suffix = "M"; }
    else if (f < 1e12f) { shown = f / 1e9f; suffix = "B"; }
    else if (f < 1e15f) { shown = f / 1e12f; suffix = "T"; }
    else if (count <= 999999999999999999LL) { shown = f / 1e15f; suffix = "P"; }
    else { shown = f / 1e18f; suffix = "E"; }
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f%s", static_cast<double>(shown), suffix);
    return buf;
}

}  // namespace net::quillfen
