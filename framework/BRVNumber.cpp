/*
 * Turns numbers into display texts and scales lengths for high-density screens. The
 * FormattedNumberString overloads with a format, and the one for a plain double, go through
 * formatDouble, which picks a layout by the format's first letter; the grouped layouts then pass
 * through groupThousands. The scaling methods share the IsRetina test.
 */
#include "framework/BRVNumber.hpp"

#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/input.hpp"

// Works on text alone: the sign and everything from the first "." on are set aside, and commas go
// into the part between.
std::string groupThousands(const std::string& plain) {
    const bool neg = !plain.empty() && plain[0] == '-';
    const std::size_t start = neg ? 1 : 0;
    std::size_t dot = plain.find('.');
    if (dot == std::string::npos) dot = plain.size();
    const std::string intPart = plain.substr(start, dot - start);
    std::string out = neg ? "-" : "";
    for (std::size_t i = 0; i < intPart.size(); ++i) {
        // A comma precedes a digit when the digits left, itself included, are a multiple of three:
        // in "1234567" that is at i = 1 (6 left) and i = 4 (3 left), giving "1,234,567".
        if (i > 0 && (intPart.size() - i) % 3 == 0) out += ',';
        out += intPart[i];
    }
    return out + plain.substr(dot);
}

namespace {
// The digits after a format letter ("N2" gives 2), or `def` when there are none (or they are bad).
int formatDigits(const std::string& format, int def) {
    if (format.size() < 2) return def;
    int d = 0;
    for (std::size_t i = 1; i < format.size(); ++i) {
        // The limit is tested before another digit is taken in, so d stays small and can't
        // overflow however long the format is.
        if (!std::isdigit(static_cast<unsigned char>(format[i])) || d > 20) return def;
        d = d * 10 + (format[i] - '0');
    }
    return d;
}

std::string formatDouble(double n, const std::string& format) {
    const char kind =
        format.empty() ? 'G' : static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    switch (kind) {
    case 'N':
        return groupThousands(fmt::format("{:.{}f}", n, formatDigits(format, 2)));
    case 'F':
        return fmt::format("{:.{}f}", n, formatDigits(format, 2));
    case 'D':
        return fmt::format("{:.0f}", n);
    default:
        return fmt::format("{}", n);
    }
}
} // namespace

std::string BRVNumber::FormattedNumberString(int n) { return groupThousands(std::to_string(n)); }

std::string BRVNumber::FormattedNumberString(int n, const std::string& format) {
    // An empty format becomes "D" here; passed on as it is, it would take formatDouble's default
    // branch.
    return formatDouble(static_cast<double>(n), format.empty() ? "D" : format);
}

std::string BRVNumber::FormattedNumberString(double n) {
    // The test is on the value before rounding, so 2.999 counts as fractional and gives "3.00".
    return n == std::trunc(n) ? formatDouble(n, "N0") : formatDouble(n, "N");
}

std::string BRVNumber::FormattedNumberString(double n, const std::string& format) {
    return formatDouble(n, format);
}

bool BRVNumber::IsRetina() { return eng::app::platformName() == "iOS" && eng::input::screenWidth() > 480; }

float BRVNumber::Retina(float n) { return IsRetina() ? 2.0f * n : n; }
float BRVNumber::Retina(float n, float multiplier) { return IsRetina() ? n * multiplier : n; }
float BRVNumber::RetinaReverse(float n) { return IsRetina() ? 0.5f * n : n; }
float BRVNumber::RetinaReverse(float n, float multiplier) { return IsRetina() ? n * multiplier : n; }
