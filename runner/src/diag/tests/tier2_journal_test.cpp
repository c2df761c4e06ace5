// The dispatch-miss journal at a path that takes its lines and at one that
// refuses them: the second stops at its first failed line, with one line on
// stderr, and every record after it is counted as not journalled.
#include "diag/tier2_journal.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "util/env.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(Tier2Journal, AJournalThatCannotBeWrittenStopsWithOneLine) {
    const std::string folder = scratch_folder_make("qvr1_tier2_journal_");
    ASSERT_FALSE(folder.empty());
    const std::string file = std::string(folder) + "/journal.jsonl";
    struct Case {
        std::string path;
        int written;            // what each append returns
        std::string said;       // stderr
    };
    const Case cases[] = {
        {file, 1, ""},
        {"/dev/full", 0, "[tier2] KESTRUN_TIER2_JOURNAL stopped: cannot write /dev/full: No space left on device\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        tier2_reset();
        env_set("KESTRUN_TIER2_JOURNAL", c.path.c_str());
        testing::internal::CaptureStderr();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(tier2_journal_append("test", 0x808000 + i, 0x7E2000, "m16x16", "call_gap", 1, i), c.written);
        tier2_reset();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
    }
    FILE* f = std::fopen(file.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    int lines = 0;
    for (int ch; (ch = std::fgetc(f)) != EOF;) lines += ch == '\n';
    std::fclose(f);
    EXPECT_EQ(lines, 3);
    env_set("KESTRUN_TIER2_JOURNAL", nullptr);
    std::remove(file.c_str());
    ::rmdir(folder.c_str());
}

}  // namespace
