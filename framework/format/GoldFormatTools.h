#pragma once
// Shortens large amounts for the money labels: 123456 -> "123.46K", 2500000 -> "2.50M".
#include <cstdint>
#include <string>

#include "framework/core/SingletonBase.h"

namespace net::quillfen {

class GoldFormatTools : public SingletonBase<GoldFormatTools> {
public:
    // Up to 99999 in plain digits; above, two decimals and a suffix K, M, B, T, P or E. The range
    // tests use the single-precision value, so 999999999 already reads "1.00B".
    std::string GetNumberFormat(int64_t count) const;

private:
    friend class SingletonBase<GoldFormatTools>;
    GoldFormatTools() = default;
};

}  // namespace net::quillfen
