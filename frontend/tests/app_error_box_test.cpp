// Error boxes: the line on stderr always, the box only where somebody can
// answer it. A hidden run shows none, neither the interface's box nor the
// system's, so a failure at start ends the run at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/host_session.h"
#include "util/env.h"

namespace {

std::vector<std::string> g_drawn;

int recording_drawer(const char* title, const char* text) {
    g_drawn.push_back(std::string(title) + "|" + text);
    return 1;  // shown: the system's box is not tried
}

struct ErrorBoxTest : ::testing::Test {
    void SetUp() override {
        g_drawn.clear();
        host_error_box_set_drawer(recording_drawer);
    }
    void TearDown() override {
        host_error_box_set_drawer(nullptr);
        env_set("QVR1_SMOKE_TEST_HIDDEN", nullptr);
        env_cache_reset();
    }
};

}  // namespace

TEST_F(ErrorBoxTest, HiddenRunWritesTheLineAndShowsNoBox) {
    struct Case {
        const char* hidden;  // QVR1_SMOKE_TEST_HIDDEN, null for unset
        bool box;
    };
    const Case cases[] = {{"1", false}, {"yes", false}, {nullptr, true}, {"0", true}, {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hidden ? c.hidden : "(unset)");
        g_drawn.clear();
        env_set("QVR1_SMOKE_TEST_HIDDEN", c.hidden);
        env_cache_reset();
        ::testing::internal::CaptureStderr();
        host_error_box_code("Unsupported QVR1 ROM", "unsupported ROM (size=21)", 2);
        host_error_box("Music pack", "the archive holds no track");
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, "Unsupported QVR1 ROM: unsupported ROM (size=21)\nMusic pack: the archive holds no track\n");
        if (c.box)
            EXPECT_EQ(g_drawn, (std::vector<std::string>{"Unsupported QVR1 ROM|unsupported ROM (size=21)",
                                                         "Music pack|the archive holds no track"}));
        else
            EXPECT_TRUE(g_drawn.empty()) << g_drawn.front();
    }
}

// A box that quotes a user's name: the line on stderr keeps the name's bytes,
// the box shows each of its control characters (and each maximal subpart of
// bytes that are not UTF-8) as one U+FFFD, so the name stays one run of
// characters between the box's own paragraphs.
TEST_F(ErrorBoxTest, AQuotedNameKeepsItsBytesOnStderrAndIsOneRunInTheBox) {
    const std::string r = "\xEF\xBF\xBD";
    const char* path = "/roms/nl\nname\r\xE2\x82.sfc";
    EXPECT_EQ(host_shown_name(path), "/roms/nl" + r + "name" + r + r + ".sfc");
    EXPECT_EQ(host_shown_name("/roms/\xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\xAE.sfc"), "/roms/\xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\xAE.sfc");
    const std::string line = std::string("unable to open ROM: no such file\n\n") + path;
    const std::string shown = "unable to open ROM: no such file\n\n" + host_shown_name(path);
    ::testing::internal::CaptureStderr();
    host_error_box_shown("Unsupported QVR1 ROM", line.c_str(), shown.c_str(), 2);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Unsupported QVR1 ROM: " + line + "\n");
    EXPECT_EQ(g_drawn, std::vector<std::string>{"Unsupported QVR1 ROM|" + shown});
}
