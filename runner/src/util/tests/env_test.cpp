/*
 * Pins down how environment variables are read through a cache: which texts count as set, on or
 * numeric, and when a change becomes visible. The tests act on two states, the process environment
 * and the cache, through one variable name. Plain setenv changes only the first, so once the name
 * has been read, the cache must be reset before the new value shows.
 */
#include "util/env.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class EnvTest : public ::testing::Test {
protected:
    void SetUp() override { env_cache_reset(); }
    void TearDown() override {
        unsetenv("QVR1_ENVTEST");
        env_cache_reset();
    }
};

// A row's expected answers. flag needs a nonempty text that does not start with 0, and one needs
// exactly 1, so 10 is a flag but not one. default_on differs from flag only for absent and empty,
// which leave it on.
struct FlagCase {
    const char* value; // null: absent
    bool present, flag, one, default_on;
};

} // namespace

TEST_F(EnvTest, FlagTable) {
    const FlagCase cases[] = {
        {nullptr, false, false, false, true},
        {"", true, false, false, true},
        {"0", true, false, false, false},
        {"0x1", true, false, false, false},
        {"00", true, false, false, false},
        {"1", true, true, true, true},
        {"10", true, true, false, true},
        {"1 ", true, true, false, true},
        {" 1", true, true, false, true},
        {"yes", true, true, false, true},
        {"false", true, true, false, true}, // only a leading "0" turns a flag off
    };
    for (const auto& c : cases) {
        env_cache_reset();
        if (c.value)
            setenv("QVR1_ENVTEST", c.value, 1);
        else
            unsetenv("QVR1_ENVTEST");
        SCOPED_TRACE(c.value ? c.value : "(absent)");
        EXPECT_EQ(env_present("QVR1_ENVTEST"), c.present);
        EXPECT_EQ(env_flag("QVR1_ENVTEST"), c.flag);
        EXPECT_EQ(env_is_one("QVR1_ENVTEST"), c.one);
        EXPECT_EQ(env_flag_default_on("QVR1_ENVTEST"), c.default_on);
        if (c.value)
            EXPECT_STREQ(env_value("QVR1_ENVTEST"), c.value);
        else
            EXPECT_EQ(env_value("QVR1_ENVTEST"), nullptr);
    }
}

TEST_F(EnvTest, ReadOnceThenCached) {
    setenv("QVR1_ENVTEST", "1", 1);
    EXPECT_TRUE(env_flag("QVR1_ENVTEST"));
    setenv("QVR1_ENVTEST", "0", 1); // behind the cache's back: not seen
    EXPECT_TRUE(env_flag("QVR1_ENVTEST"));
    unsetenv("QVR1_ENVTEST");
    // The earlier env_flag read also settles env_present, so the removal stays unseen.
    EXPECT_TRUE(env_present("QVR1_ENVTEST"));
}

TEST_F(EnvTest, SetAfterReadIsSeenAndReachesTheEnvironment) {
    // This read caches the absence, which env_set must then replace.
    EXPECT_FALSE(env_present("QVR1_ENVTEST"));
    env_set("QVR1_ENVTEST", "");
    EXPECT_TRUE(env_present("QVR1_ENVTEST"));
    EXPECT_FALSE(env_flag("QVR1_ENVTEST"));
    const char* before = env_value("QVR1_ENVTEST");
    env_set("QVR1_ENVTEST", "1");
    EXPECT_TRUE(env_is_one("QVR1_ENVTEST"));
    EXPECT_STREQ(std::getenv("QVR1_ENVTEST"), "1");
    EXPECT_STREQ(before, ""); // earlier text stays valid
    env_set("QVR1_ENVTEST", nullptr);
    EXPECT_FALSE(env_present("QVR1_ENVTEST"));
    EXPECT_EQ(std::getenv("QVR1_ENVTEST"), nullptr);
}

// A value the program sets for itself is seen by this run's reads and never
// reaches the process environment (which the programs it starts inherit):
// a value the user gave stays there as it was.
TEST_F(EnvTest, OwnValuesStayOutOfTheEnvironment) {
    env_set_own("QVR1_ENVTEST", "1");
    EXPECT_TRUE(env_is_one("QVR1_ENVTEST"));
    EXPECT_EQ(std::getenv("QVR1_ENVTEST"), nullptr);
    setenv("QVR1_ENVTEST", "user", 1);
    env_cache_reset();
    // A null own value hides the user's: reads say absent while getenv still returns it.
    env_set_own("QVR1_ENVTEST", nullptr);
    EXPECT_FALSE(env_present("QVR1_ENVTEST"));
    EXPECT_STREQ(std::getenv("QVR1_ENVTEST"), "user");
}

// The fallback 77 appears only for absent and empty; text without a leading number gives 0. The
// prefix picks the base, so 010 is octal 8, and parsing stops at the first character that does not
// fit, giving 12 for 12abc.
TEST_F(EnvTest, IntegerForms) {
    struct {
        const char* value;
        int64_t expect;
    } cases[] = {{nullptr, 77}, {"", 77}, {"4096", 4096}, {"0x10", 16}, {"010", 8}, {"-5", -5}, {"abc", 0}, {"12abc", 12}};
    for (const auto& c : cases) {
        env_cache_reset();
        if (c.value)
            setenv("QVR1_ENVTEST", c.value, 1);
        else
            unsetenv("QVR1_ENVTEST");
        EXPECT_EQ(env_int("QVR1_ENVTEST", 77), c.expect) << (c.value ? c.value : "(absent)");
    }
}
