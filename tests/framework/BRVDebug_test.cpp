/*
 * Checks the debug output by reading back the lines caught by the engine log and the entries kept
 * in GlobalData. Plain calls join their values as simple text, while the rich forms wrap values in
 * colour tags chosen by kind. RichLog and AdvLog also feed GlobalData, so their test looks at the
 * stored entries as well. Rich strings are mostly compared tag by tag, so a changed colour or
 * separator in Util shows up here.
 */
#include "framework/BRVDebug.hpp"

#include <gtest/gtest.h>

#include "eng/app.hpp"
#include "framework/BRVDbgUtil.hpp"
#include "framework/GlobalData.hpp"
#include "support/harness.hpp"

namespace {

// Needs at least one captured line, since back() on an empty list is undefined. The reference
// points into the log's own list, so use it before logging again.
const std::string& lastLine() { return eng::log::captured().back(); }

class BRVDebugTest : public ::testing::Test {
  protected:
    testing_support::Harness h;
};

// Every value is followed by a space, the last one included, so "x" is logged as "x ". A null
// pointer, typed or not, prints as (NULL) instead of being read as text.
TEST_F(BRVDebugTest, PlainLinesEndWithASpaceAndShowNull) {
    BRVDebug::Log();
    EXPECT_EQ(lastLine(), "");
    BRVDebug::Log("x");
    EXPECT_EQ(lastLine(), "x ");
    BRVDebug::Log("score", 5, nullptr);
    EXPECT_EQ(lastLine(), "score 5 (NULL) ");
    const char* none = nullptr;
    BRVDebug::Log(none, true, 0.5f, std::string("s"), glm::vec2(1, 2));
    EXPECT_EQ(lastLine(), "(NULL) True 0.5 s (1.0, 2.0) ");
    BRVDebug::LogError("bad", 3);
    EXPECT_EQ(lastLine(), "bad 3 ");
}

// A map of plain strings prints its values bare, while a map of DebugValue puts the type name
// before each. std::map iterates in key order, which fixes the order of the lines.
TEST_F(BRVDebugTest, LogArrayAndDict) {
    BRVDebug::LogArray({4, 5, 6});
    EXPECT_EQ(lastLine(), "Array[3] = {4, 5, 6}");
    BRVDebug::LogArray({});
    EXPECT_EQ(lastLine(), "Array[0] = {}");
    BRVDebug::LogDict(std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}});
    EXPECT_EQ(lastLine(), "{\n[a] = 1\n[b] = 2\n}");
    BRVDebug::LogDict(std::map<std::string, DebugValue>{{"n", 7}});
    EXPECT_EQ(lastLine(), "{\n[n] = (System.Int32) 7\n}");
}

TEST_F(BRVDebugTest, BreakPausesOnlyInTheDevelopmentEnvironment) {
    // Outside development the message is still logged, but the break is neither counted nor handed
    // to the handler.
    BRVDebug::Break("stop");
    EXPECT_EQ(BRVDebug::breakCount, 0);
    EXPECT_TRUE(h.logged("stop "));
    eng::app::setDevelopment(true);
    int handled = 0;
    BRVDebug::breakHandler = [&] { ++handled; };
    BRVDebug::BreakIf(false, "nothing");
    EXPECT_FALSE(h.logged("nothing"));
    // Without a message the condition alone triggers the break, so this call and the next bring
    // both counters to 2.
    BRVDebug::BreakIf(true);
    BRVDebug::Break("now");
    EXPECT_EQ(BRVDebug::breakCount, 2);
    EXPECT_EQ(handled, 2);
    // The handler is static and captures the local `handled` by reference; left in place, a later
    // break would write to a variable that no longer exists.
    BRVDebug::breakHandler = nullptr;
}

// The kind decides both the colour and the mark on the number: a 64-bit int ends in L and a float
// in f. A double has neither and carries its type name in front instead.
TEST_F(BRVDebugTest, RichRenderingsByKind) {
    using BRV::Dbg::Util;
    EXPECT_EQ(Util::GetRichText(std::int64_t{7}), "<color=#ffee80ff>7L</color>");
    EXPECT_EQ(Util::GetRichText(0.5f), "<color=#ffa500ff>0.5f</color>");
    EXPECT_EQ(Util::GetRichText(5), "<color=#ffee80ff>5</color>");
    EXPECT_EQ(Util::GetRichText("hi"), "<color=#34d625ff>\"hi\"</color>");
    EXPECT_EQ(Util::GetRichText(true), "<b><color=#ff628cff>true</color></b>");
    EXPECT_EQ(Util::GetRichText(nullptr), "<b>NULL</b>");
    EXPECT_EQ(Util::GetRichText(2.5), "(<color=#ff2a60ff>Double</color>)2.5");
    EXPECT_EQ(Util::GetRichText(glm::vec2(3, 4), false),
              "(<color=#ff2a60ff>Vector2</color>)<b>{</b><color=#ffa500ff>3f</color>,<color=#ffa500ff>4f</"
              "color><b>}</b>");
    // The long form adds derived values: for (3, 4) the length is sqrt(9 + 16) = 5.
    const std::string longVec = Util::GetRichText(glm::vec2(3, 4), true);
    EXPECT_NE(longVec.find("<color=#fed62bff>Length</color>:<color=#ffa500ff>5f</color>"), std::string::npos);
    EXPECT_NE(longVec.find("<color=#fed62bff>Angle</color>:"), std::string::npos);
}

// The short form gives the element type, the count and {...} in place of the content. The long
// form indents each element by four spaces and keeps a comma after the last one; an empty array
// prints {} with nothing inside.
TEST_F(BRVDebugTest, ArrayRenderingsLongAndShort) {
    using BRV::Dbg::Util;
    const DebugValue ints(std::vector<int>{4, 5, 6});
    EXPECT_EQ(Util::GetRichText(ints, false),
              "(<color=#ff2a60ff>int</color>)[<color=#ffee80ff>3</color>]{...}");
    EXPECT_EQ(Util::GetRichText(ints, true),
              "(<color=#ff2a60ff>int</color>)[<color=#ffee80ff>3</color>]{    <color=#ffee80ff>4</color>,\n"
              "    <color=#ffee80ff>5</color>,\n    <color=#ffee80ff>6</color>,}");
    const DebugValue strings(std::vector<std::string>{"a", "b"});
    EXPECT_EQ(
        Util::GetRichText(strings, true),
        "(<color=#ff2a60ff>string</color>)[<color=#ffee80ff>2</color>]{    <color=#34d625ff>\"a\"</color>,\n"
        "    <color=#34d625ff>\"b\"</color>,}");
    const DebugValue empty(std::vector<int>{});
    EXPECT_EQ(Util::GetRichText(empty, true), "(<color=#ff2a60ff>int</color>)[<color=#ffee80ff>0</color>]{}");
    // Int64 elements do not get the 7L form of a single value: 9 is rendered with its type name
    // and then coloured and quoted like a string.
    const DebugValue longs(std::vector<long long>{9});
    EXPECT_NE(
        Util::GetRichText(longs, true).find("<color=#34d625ff>\"(<color=#ff2a60ff>Int64</color>)9\"</color>"),
        std::string::npos);
}

TEST_F(BRVDebugTest, RichLogFeedsTheStoreAndAdvLogStoresBothForms) {
    // Before the first entry the result is null, not an empty list, so callers must test the
    // pointer. The exact sizes below also count on a store without earlier entries.
    EXPECT_EQ(GlobalData::GetLogs(), nullptr);
    BRVDebug::RichLog(1, "two");
    const auto* logs = GlobalData::GetLogs();
    ASSERT_NE(logs, nullptr);
    ASSERT_EQ(logs->size(), 3u); // each value, then the stack trace
    EXPECT_EQ((*logs)[0], "<color=#ffee80ff>1</color>");
    EXPECT_NE(lastLine().find("<color=#ffee80ff>1</color>, <color=#34d625ff>\"two\"</color>\n"),
              std::string::npos);
    // One AdvLog call stores a short and a long text in the same entry. GetLog returns the short
    // one until the entry is expanded.
    BRVDebug::AdvLog(std::vector<int>{1, 2});
    auto& objs = GlobalData::GetLogObjects();
    ASSERT_EQ(objs.size(), 1u);
    EXPECT_NE(objs[0].shortLog.find("{...}"), std::string::npos);
    EXPECT_EQ(objs[0].GetLog(), objs[0].shortLog);
    objs[0].SetExpanded(true);
    EXPECT_EQ(objs[0].GetLog(), objs[0].longLog);
}

} // namespace

// Calls into the stack trace through three frames of its own, as the logging calls do, so that the
// four innermost frames the trace leaves out are the trace's own and these three.
struct StackTraceProbe {
    // noinline and the append after each call keep every function as a stack frame of its own. If
    // a level were inlined or tail-called, the four skipped frames would reach further out and
    // could swallow Outer.
    [[gnu::noinline]] static std::string Outer() { return Level1() + ""; }
    [[gnu::noinline]] static std::string Level1() { return Level2() + ""; }
    [[gnu::noinline]] static std::string Level2() { return Level3() + ""; }
    [[gnu::noinline]] static std::string Level3() { return BRVDebug::FormattedStackTraceLog() + ""; }
};

namespace {

// The name part of a frame's label, "[Class:method]" (positions are not known without debug tools).
std::string frameLabel(const std::string& cls, const std::string& method) {
    // The zeros stand in for the position, which is cut off at "](". What remains ends with the
    // method's closing colour tag, so "main" cannot match a longer method name.
    const std::string full = BRV::Dbg::Util::StackFrameLabel(cls, method, 0, 0);
    return full.substr(0, full.find("]("));
}

// Level3, Level2 and Level1 are skipped together with the trace's own frame, so Outer is the
// innermost probe frame expected. Finding it before main proves the order; main is looked up with
// an empty class because it is a free function.
TEST_F(BRVDebugTest, StackTraceNamesTheCallersFramesInnermostFirst) {
    const std::string t = StackTraceProbe::Outer();
    const auto outer = t.find(frameLabel("StackTraceProbe", "Outer"));
    const auto entry = t.find(frameLabel("", "main"));
    EXPECT_NE(outer, std::string::npos) << t;
    EXPECT_NE(entry, std::string::npos) << t;
    EXPECT_LT(outer, entry) << t;
    EXPECT_EQ(t.find(frameLabel("StackTraceProbe", "Level1")), std::string::npos)
        << t; // one of the four left out
    EXPECT_EQ(t.find(frameLabel("StackTraceProbe", "Level3")), std::string::npos) << t;
    BRVDebug::LogStackTrace();
    EXPECT_NE(lastLine().find("]("), std::string::npos);
}

TEST(BRVDbgUtil, WrapTextInTagAndTypes) {
    using BRV::Dbg::Util;
    EXPECT_EQ(Util::WrapTextInTag("t", "b"), "<b>t</b>");
    EXPECT_EQ(Util::WrapTextInTag("t", "size", 12), "<size=12>t</size>");
    EXPECT_EQ(Util::WrapTextInTag("t", "size", 1.5f), "<size=1.5>t</size>");
    // The prefix is removed only at the start of the name: "My.System.Thing" has System in the
    // middle and stays whole.
    EXPECT_EQ(Util::FormatSystemType("System.Collections.Foo"), "Collections.Foo");
    EXPECT_EQ(Util::FormatSystemType("eng.Vector3"), "Vector3");
    EXPECT_EQ(Util::FormatSystemType("My.System.Thing"), "My.System.Thing");
    EXPECT_EQ(Util::RichTextParameterColorWithKey("Type"), "#ff2a60ff");
    // A key without a colour of its own gets the fallback colour.
    EXPECT_EQ(Util::RichTextParameterColorWithKey("Other"), "#d1d6dcff");
    EXPECT_EQ(Util::StackFrameLabel("C", "m", 3, 0),
              "[<color=#fed62bff>C</color>:<color=#fed62bff>m</color>](<color=#ffee80ff>3</"
              "color>,<color=#ffee80ff>0</color>)");
}

// Offers the two members the dump reads: a static list, which needs no object, and a list of
// fields, which does.
struct Dumped {
    static std::vector<std::pair<std::string, std::string>> DebugStaticProperties() {
        return {{"Stage", "Shape"}};
    }
    std::vector<std::pair<std::string, std::string>> DebugFields() const { return {{"count", "3"}}; }
};

TEST(BRVDbgUtil, MemberDump) {
    Dumped d;
    const std::string s = BRV::Dbg::Util::GetAllPropertiesAndFields(&d);
    EXPECT_NE(s.find("Dumped\n"), std::string::npos);
    // Static properties come before the fields, each as "name = value" with a comma and a line
    // break.
    EXPECT_NE(s.find("Stage = Shape,\ncount = 3,\n"), std::string::npos);
    // The type has to be named here because nullptr gives nothing to deduce it from. Without an
    // object the fields are not read, so "count" is absent.
    const std::string nullDump = BRV::Dbg::Util::GetAllPropertiesAndFields<Dumped>(nullptr);
    EXPECT_EQ(nullDump.find("count"), std::string::npos);
}

TEST(GlobalData, AppendAndAdvLog) {
    GlobalData::AppendLog("line");
    EXPECT_EQ(GlobalData::lastLog, "line\n");
    // With a single argument the text serves as both the short and the long form. back() is used
    // because other tests may already have stored entries.
    GlobalData::AddAdvLog("short");
    EXPECT_EQ(GlobalData::GetLogObjects().back().longLog, "short");
}

} // namespace
