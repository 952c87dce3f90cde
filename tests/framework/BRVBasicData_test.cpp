/*
 * Runs the typed key-value calls of BRVBasicData against the eng::prefs store beneath them,
 * checking both the returned value and what the store holds afterwards. Responder and
 * ResponderComponent count change notices for a key, which shows which reads and writes notify.
 * The fixture cases share a store layout that TearDown resets, while the two file cases load
 * prefs.json from a temporary folder. Responders are registered by pointer, so one that lives on
 * the stack has to be unregistered before its test returns.
 */
#include "framework/BRVBasicData.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "eng/prefs.hpp"
#include "support/harness.hpp"

namespace {

// Reads the store again inside the callback, so `seen` holds what was already written when the
// notice came. A notice sent before the write would leave the fallback -99 there.
class Responder : public IBRVDataResponder {
  public:
    explicit Responder(std::string k) : key(std::move(k)) {}
    std::string DataKey() const override { return key; }
    void OnDataChanged() override {
        ++calls;
        seen = eng::prefs::getInt(key, -99);
    }
    std::string key;
    int calls = 0;
    int seen = 0;
};

// Component and responder in one, so that the engine can destroy it while it is still registered.
// The counter is static because the test reads it after the object is gone; SetUp zeroes it for
// each test.
class ResponderComponent : public eng::Behaviour, public IBRVDataResponder {
  public:
    std::string DataKey() const override { return "k"; }
    void OnDataChanged() override { ++calls; }
    static inline int calls = 0;
};

class BRVBasicDataTest : public ::testing::Test {
  protected:
    // As a member it is built before SetUp and destroyed after TearDown, so the prefs reset runs
    // while the harness is still alive.
    testing_support::Harness h;
    void SetUp() override { ResponderComponent::calls = 0; }
    void TearDown() override { eng::prefs::reset(); }
};

// Reading a missing key writes the default and notifies before the call returns: true is stored as
// int 1, and `seen` is 1 rather than -99. The second read passes false but finds the stored 1, so
// the call count stays at 1.
TEST_F(BRVBasicDataTest, GetBoolOnMissingKeyStoresDefaultAndNotifiesInsideTheRead) {
    Responder r("k");
    BRVBasicData::RegisterDataResponder(&r);
    EXPECT_TRUE(BRVBasicData::GetBool("k", true));
    EXPECT_EQ(eng::prefs::kindOf("k"), eng::prefs::Kind::Int);
    EXPECT_EQ(eng::prefs::getInt("k"), 1);
    EXPECT_EQ(r.calls, 1);
    EXPECT_EQ(r.seen, 1);
    EXPECT_TRUE(BRVBasicData::GetBool("k", false)); // reads the stored 1
    EXPECT_EQ(r.calls, 1);
    BRVBasicData::UnregisterDataResponder(&r);
}

// A key stored with another kind counts as present, so the caller's default is not used: GetInt on
// the float 2.5 gives 0, not 5. Nothing is converted or written, and the old value and kind
// survive the read.
TEST_F(BRVBasicDataTest, WrongKindReadsThatKindsZeroAndLeavesTheValue) {
    BRVBasicData::SetFloat("k", 2.5f);
    EXPECT_EQ(BRVBasicData::GetInt("k", 5), 0);
    EXPECT_EQ(eng::prefs::kindOf("k"), eng::prefs::Kind::Float);
    EXPECT_FLOAT_EQ(eng::prefs::getFloat("k"), 2.5f);

    BRVBasicData::SetInt("i", 3);
    EXPECT_EQ(BRVBasicData::GetFloat("i", 7.0f), 0.0f);
    EXPECT_EQ(BRVBasicData::GetString("i", "x"), "");
    EXPECT_EQ(eng::prefs::getInt("i"), 3);

    BRVBasicData::SetString("s", "text");
    EXPECT_FALSE(BRVBasicData::GetBool("s", true));
    EXPECT_EQ(BRVBasicData::GetInt("s", 9), 0);
    EXPECT_EQ(eng::prefs::getString("s"), "text");
}

// Bools share the int kind, and a stored 2 reads as false even with a default of true. The
// fallback -1 in the last check tells a stored 0 from a missing key.
TEST_F(BRVBasicDataTest, BoolIsTrueOnlyForExactlyOne) {
    BRVBasicData::SetInt("b", 2);
    EXPECT_FALSE(BRVBasicData::GetBool("b", true));
    BRVBasicData::SetInt("b", 1);
    EXPECT_TRUE(BRVBasicData::GetBool("b", false));
    BRVBasicData::SetBool("b", false);
    EXPECT_EQ(eng::prefs::getInt("b", -1), 0);
}

TEST_F(BRVBasicDataTest, MissingDefaultsAreWrittenForEveryKind) {
    EXPECT_EQ(BRVBasicData::GetInt("i", 5), 5);
    EXPECT_EQ(eng::prefs::getInt("i"), 5);
    EXPECT_FLOAT_EQ(BRVBasicData::GetFloat("f", 1.5f), 1.5f);
    EXPECT_EQ(eng::prefs::kindOf("f"), eng::prefs::Kind::Float);
    EXPECT_EQ(BRVBasicData::GetString("s", "abc"), "abc");
    EXPECT_EQ(eng::prefs::getString("s"), "abc");
    // Leaving out the default still writes: the key is created with 0.
    EXPECT_EQ(BRVBasicData::GetInt("i0"), 0);
    EXPECT_TRUE(eng::prefs::hasKey("i0"));
}

// 10 beats the stored 0 and is written, which gives the second notice. An equal 10 and a lower 4
// write nothing, so the count stays at 2.
TEST_F(BRVBasicDataTest, SetHighIntOnlyRaises) {
    Responder r("h");
    BRVBasicData::RegisterDataResponder(&r);
    BRVBasicData::SetHighInt("h", -3); // missing: written as 0 first, then not raised
    EXPECT_EQ(eng::prefs::getInt("h", -1), 0);
    EXPECT_EQ(r.calls, 1);
    BRVBasicData::SetHighInt("h", 10);
    EXPECT_EQ(eng::prefs::getInt("h"), 10);
    EXPECT_EQ(r.calls, 2);
    BRVBasicData::SetHighInt("h", 10);
    BRVBasicData::SetHighInt("h", 4);
    EXPECT_EQ(eng::prefs::getInt("h"), 10);
    EXPECT_EQ(r.calls, 2);
    BRVBasicData::UnregisterDataResponder(&r);
}

// Registrations are not merged: with `a` entered twice, one write adds 2 calls. After one removal
// the next write adds 1, making 3, and a second removal is needed to drop the last entry for `a`.
TEST_F(BRVBasicDataTest, ResponderTwiceIsCalledTwiceOtherKeysNot) {
    Responder a("k"), b("other");
    BRVBasicData::RegisterDataResponder(&a);
    BRVBasicData::RegisterDataResponder(&a);
    BRVBasicData::RegisterDataResponder(&b);
    BRVBasicData::SetInt("k", 1);
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 0);
    BRVBasicData::UnregisterDataResponder(&a); // first occurrence only
    BRVBasicData::SetInt("k", 2);
    EXPECT_EQ(a.calls, 3);
    BRVBasicData::UnregisterDataResponder(&a);
    BRVBasicData::UnregisterDataResponder(&b);
}

TEST_F(BRVBasicDataTest, KeysAreCaseSensitive) {
    Responder r("Key");
    BRVBasicData::RegisterDataResponder(&r);
    BRVBasicData::SetInt("key", 1);
    EXPECT_EQ(r.calls, 0);
    BRVBasicData::UnregisterDataResponder(&r);
}

TEST_F(BRVBasicDataTest, DestroyedComponentResponderIsSkipped) {
    auto* go = eng::GameObject::Create("R");
    auto* rc = go->AddComponent<ResponderComponent>();
    BRVBasicData::RegisterDataResponder(rc);
    BRVBasicData::SetInt("k", 1);
    EXPECT_EQ(ResponderComponent::calls, 1);
    eng::Destroy(go);
    // The frame runs between Destroy and the second write, so the component is gone by the time
    // notices go out.
    h.frame();
    BRVBasicData::SetInt("k", 2); // never unregistered: skipped, no crash
    EXPECT_EQ(ResponderComponent::calls, 1);
}

// The variable is overwritten even when the key is missing, so the preset 7, "x" and true do not
// survive. Callers cannot use the old content as a default.
TEST_F(BRVBasicDataTest, GetValueFormsWriteOnlyForBool) {
    int i = 7;
    BRVBasicData::GetValue("gi", i);
    EXPECT_EQ(i, 0);
    EXPECT_FALSE(eng::prefs::hasKey("gi"));
    std::string s = "x";
    BRVBasicData::GetValue("gs", s);
    EXPECT_EQ(s, "");
    EXPECT_FALSE(eng::prefs::hasKey("gs"));
    bool b = true;
    BRVBasicData::GetValue("gb", b);
    EXPECT_FALSE(b);
    EXPECT_TRUE(eng::prefs::hasKey("gb"));
    BRVBasicData::SetValue("sv", true);
    EXPECT_EQ(eng::prefs::getInt("sv"), 1);
    // The std::string is spelled out because a bare literal is a const char*, which overload
    // resolution converts to bool in preference to std::string.
    BRVBasicData::SetValue("sv2", std::string("t"));
    EXPECT_EQ(eng::prefs::getString("sv2"), "t");
}

TEST(BRVBasicDataFile, RoundTripThroughARealPrefsFile) {
    const std::string dir = testing_support::tempFolder("basicdata");
    {
        // The inner scope destroys the first harness before the saved file is inspected.
        eng::EngineConfig cfg;
        cfg.dataFolder = dir;
        testing_support::Harness h(cfg);
        ASSERT_TRUE(eng::prefs::load(dir));
        EXPECT_TRUE(BRVBasicData::GetBool("__zumi_sfx", true)); // default written, not yet flushed
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir) / "prefs.json"));
        BRVBasicData::SetInt("count", 42);
        BRVBasicData::SetFloat("speed", 1.25f);
        BRVBasicData::SetString("version", "2.0");
        BRVBasicData::Save();
    }
    const auto file = std::filesystem::path(dir) / "prefs.json";
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file);
    // With false as third argument a parse error yields a discarded value instead of an exception,
    // and the is_object check then fails the test.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(j.is_object());
    // Each entry is an object whose member name gives the kind, so the bool appears under "int" as
    // 1.
    EXPECT_EQ(j["__zumi_sfx"]["int"], 1);
    EXPECT_EQ(j["count"]["int"], 42);
    EXPECT_FLOAT_EQ(j["speed"]["float"].get<float>(), 1.25f);
    EXPECT_EQ(j["version"]["string"], "2.0");

    // Empties the store so that the values below must come from load. The defaults passed there
    // differ from the saved values, so a key that failed to load would show.
    eng::prefs::reset();
    eng::EngineConfig cfg;
    cfg.dataFolder = dir;
    testing_support::Harness h(cfg);
    ASSERT_TRUE(eng::prefs::load(dir));
    EXPECT_EQ(BRVBasicData::GetInt("count", 0), 42);
    EXPECT_FLOAT_EQ(BRVBasicData::GetFloat("speed", 0.0f), 1.25f);
    EXPECT_EQ(BRVBasicData::GetString("version", ""), "2.0");
    EXPECT_TRUE(BRVBasicData::GetBool("__zumi_sfx", false));
}

TEST(BRVBasicDataFile, CorruptPrefsFileStartsFromDefaults) {
    const std::string dir = testing_support::tempFolder("basicdata-bad");
    {
        // Leaving the scope closes the stream, which flushes the text before load opens the file.
        std::ofstream out(std::filesystem::path(dir) / "prefs.json");
        out << "{\"count\": {\"int\": 4";
    }
    eng::EngineConfig cfg;
    cfg.dataFolder = dir;
    testing_support::Harness h(cfg);
    (void)eng::prefs::load(dir);
    // The cut-off text must not yield 4: the key counts as missing and the default 3 comes back.
    EXPECT_EQ(BRVBasicData::GetInt("count", 3), 3);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "prefs.json.bad"));
}

} // namespace
