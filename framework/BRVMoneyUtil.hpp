// Currency symbols by ISO 4217 code. Depends on: nothing.
#pragma once

#include <map>
#include <string>

namespace BRV::Money {

class Util {
  public:
    // The symbol stored for the code, or the code itself.
    static std::string GetCurrencySymbol(const std::string& code);
    // The table (103 codes).
    static const std::map<std::string, std::string>& Currencies();
};

} // namespace BRV::Money
