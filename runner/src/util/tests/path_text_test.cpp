#include "util/path_text.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <string>

namespace {

// A relative name is said with the folder it is taken from, by the folder's
// full name; a full name, an empty one or none needs no note.
TEST(PathText, ARelativeNameGetsItsFolder) {
    char cwd[PATH_MAX];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    const std::string note = std::string(" (relative to ") + cwd + ")";
    for (const char* relative : {"in.state", "./in.state", "../x/in.state", "a b/c"})
        EXPECT_EQ(relative_path_note(relative), note) << relative;
    for (const char* none : {"/abs/in.state", "/", ""}) EXPECT_EQ(relative_path_note(none), "") << none;
    EXPECT_EQ(relative_path_note(nullptr), "");
}

}  // namespace
