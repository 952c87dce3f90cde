/*
 * Maps currency codes to display symbols through one constant table that is built on the first
 * call and shared by all later ones. GetCurrencySymbol looks the code up there and hands the code
 * itself back on a miss, so a caller has a text to show for an unknown currency as well.
 */
#include "framework/BRVMoneyUtil.hpp"

namespace BRV::Money {

// Both statics are initialised once, on the first call, and live until the program ends, so the
// returned reference may be kept. Symbols repeat ("$" stands for USD, CAD, MXN and others), so the
// table can't be turned round to find a code.
const std::map<std::string, std::string>& Util::Currencies() {
    // U+200F is the invisible right-to-left mark. It follows the Arabic abbreviations that end in
    // a full stop: the stop has no direction of its own and could jump to the wrong side beside
    // left-to-right text. It has to be declared before the table, whose entries append it.
    static const std::string rlm = "\u200F";
    static const std::map<std::string, std::string> table = {
        {"AED", "د.إ." + rlm}, {"AFN", "؋"},          {"ALL", "Lek"},        {"AMD", "դր."},
        {"ARS", "$"},          {"AUD", "$"},          {"AZN", "man."},       {"BAM", "KM"},
        {"BDT", "৳"},          {"BGN", "лв."},        {"BHD", "د.ب." + rlm}, {"BND", "$"},
        {"BOB", "$b"},         {"BRL", "R$"},         {"BYR", "р."},         {"BZD", "BZ$"},
        {"CAD", "$"},          {"CHF", "fr."},        {"CLP", "$"},          {"CNY", "¥"},
        {"COP", "$"},          {"CRC", "₡"},          {"CSD", "Din."},       {"CZK", "Kč"},
        {"DKK", "kr."},        {"DOP", "RD$"},        {"DZD", "DZD"},        {"EEK", "kr"},
        {"EGP", "ج.م." + rlm}, {"ETB", "ETB"},        {"EUR", "€"},          {"GBP", "£"},
        {"GEL", "Lari"},       {"GTQ", "Q"},          {"HKD", "HK$"},        {"HNL", "L."},
        {"HRK", "kn"},         {"HUF", "Ft"},         {"IDR", "Rp"},         {"ILS", "₪"},
        {"INR", "रु"},          {"IQD", "د.ع." + rlm}, {"IRR", "ريال"},       {"ISK", "kr."},
        {"JMD", "J$"},         {"JOD", "د.ا." + rlm}, {"JPY", "¥"},          {"KES", "S"},
        {"KGS", "сом"},        {"KHR", "៛"},          {"KRW", "₩"},          {"KWD", "د.ك." + rlm},
        {"KZT", "Т"},          {"LAK", "₭"},          {"LBP", "ل.ل." + rlm}, {"LKR", "රු."},
        {"LTL", "Lt"},         {"LVL", "Ls"},         {"LYD", "د.ل." + rlm}, {"MAD", "د.م." + rlm},
        {"MKD", "ден."},       {"MNT", "₮"},          {"MOP", "MOP"},        {"MVR", "ރ."},
        {"MXN", "$"},          {"MYR", "RM"},         {"NIO", "N"},          {"NOK", "kr"},
        {"NPR", "रु"},          {"NZD", "$"},          {"OMR", "ر.ع." + rlm}, {"PAB", "B/."},
        {"PEN", "S/."},        {"PHP", "PhP"},        {"PKR", "Rs"},         {"PLN", "zł"},
        {"PYG", "Gs"},         {"QAR", "ر.ق." + rlm}, {"RON", "lei"},        {"RSD", "Din."},
        {"RUB", "р."},         {"RWF", "RWF"},        {"SAR", "ر.س." + rlm}, {"SEK", "kr"},
        {"SGD", "$"},          {"SYP", "ل.س." + rlm}, {"THB", "฿"},          {"TJS", "т.р."},
        {"TMT", "m."},         {"TND", "د.ت." + rlm}, {"TRY", "TL"},         {"TTD", "TT$"},
        {"TWD", "NT$"},        {"UAH", "₴"},          {"USD", "$"},          {"UYU", "$U"},
        {"UZS", "so'm"},       {"VEF", "Bs. F."},     {"VND", "₫"},          {"XOF", "XOF"},
        {"YER", "ر.ي." + rlm}, {"ZAR", "R"},          {"ZWL", "Z$"},
    };
    return table;
}

// The match is exact and case-sensitive: "EUR" gives "€", while "eur" comes back as "eur" and an
// empty code as an empty text.
std::string Util::GetCurrencySymbol(const std::string& code) {
    const auto& t = Currencies();
    auto it = t.find(code);
    return it == t.end() ? code : it->second;
}

} // namespace BRV::Money
