// Number texts with group separators (invariant form: "," between thousands, "." for decimals) and
// retina scaling. Depends on: nothing.
#pragma once

#include <optional>
#include <string>

class BRVNumber {
  public:
    // "N0": 1234567 gives "1,234,567".
    static std::string FormattedNumberString(int n);
    // A .NET-style format: "N<d>" (grouped, d decimals), "F<d>" (d decimals), "D" or "" (plain).
    static std::string FormattedNumberString(int n, const std::string& format);
    // "N0" for a whole number, else "N" (two decimals): 2.5 gives "2.50".
    static std::string FormattedNumberString(double n);
    static std::string FormattedNumberString(double n, const std::string& format);

    // 2n (or n * multiplier) on a retina device, else n (always n on Android and the desktop).
    static float Retina(float n);
    static float Retina(float n, float multiplier);
    static float RetinaReverse(float n);
    static float RetinaReverse(float n, float multiplier);
    // Assigns value when it has one.
    static void SetIfNotNull(float& target, std::optional<float> value) {
        if (value) target = *value;
    }

  private:
    static bool IsRetina();
};

// Groups the digits of a plain decimal text ("-1234.50" gives "-1,234.50").
std::string groupThousands(const std::string& plain);
