/*
 * Builds the log texts shared by the back-ends by plain joining, without escaping.
 */
#include "services/publisher/FernhubPlatform.hpp"

std::string Fernhub::Platform::errorLine(const std::string& message, const std::exception* ex) {
    return ex ? message + "(" + ex->what() + ")" : message;
}

std::string Fernhub::Platform::eventLine(const std::string& tag, const std::vector<std::string>& args) {
    std::string line = tag + "(";
    // Tag "T" with "a" and "b" gives T(a,b); no arguments give T().
    for (std::size_t i = 0; i < args.size(); ++i)
        line += (i ? "," : "") + args[i];
    return line + ")";
}
