// Reading the number argument of a named message. Depends on: the standard library.
#pragma once

#include <any>
#include <optional>

// The argument as a float when it holds a float, a double or an int.
inline std::optional<float> messageFloat(const std::any& arg) {
    if (const float* f = std::any_cast<float>(&arg)) return *f;
    if (const double* d = std::any_cast<double>(&arg)) return static_cast<float>(*d);
    if (const int* i = std::any_cast<int>(&arg)) return static_cast<float>(*i);
    return std::nullopt;
}
