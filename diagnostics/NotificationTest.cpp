/*
 * Writes one information line for each focus, pause and quit callback, with the flag spelled as
 * True or False.
 */
#include "diagnostics/NotificationTest.hpp"

#include <string>

#include "eng/log.hpp"

namespace {
std::string flag(bool b) { return b ? "True" : "False"; }
} // namespace

void NotificationTest::OnApplicationFocus(bool focus) {
    eng::log::info("OnApplicationFocus: " + flag(focus));
}

void NotificationTest::OnApplicationPause(bool pause) {
    eng::log::info("OnApplicationPaused: " + flag(pause));
}

void NotificationTest::OnApplicationQuit() { eng::log::info("OnApplicationQuit"); }
