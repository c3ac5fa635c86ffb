#include "platform/Formats.h"

#include "platform/ClassState.h"

namespace Engine {
namespace {

struct Culture final : ClassState {
    std::string groupSeparator = ",";
    void Reset() override { groupSeparator = ","; }
};

Culture& CurrentCulture() {
    static Culture culture;
    return culture;
}

}  // namespace

void SetCultureGroupSeparator(std::string separator) {
    CurrentCulture().groupSeparator = std::move(separator);
}

const std::string& CultureGroupSeparator() {
    return CurrentCulture().groupSeparator;
}

std::string FormatDecimal(long long value) {
    return std::to_string(value);
}

std::string FormatN0(long long value) {
    // The magnitude in unsigned arithmetic, so the most negative value has one too.
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(magnitude);
    const std::string& sep = CultureGroupSeparator();
    std::string out;
    if (value < 0)
        out += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += sep;
        out += digits[i];
    }
    return out;
}

}  // namespace Engine
