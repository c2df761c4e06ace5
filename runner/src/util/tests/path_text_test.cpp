#include "util/path_text.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>
#include "tests/support/scratch_folder.h"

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

// A path added to a line is a place of the rank given, its file's own name
// kept; a relative one's folder a place of its own, below it; the note's
// words are none.
TEST(PathText, APathAndItsFolderArePlacesOfTheirOwn) {
    char cwd[PATH_MAX];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    const struct {
        const char* path;
        std::string text;
        std::vector<std::pair<std::string, int>> named;  // text and rank, in order
    } cases[] = {
        {"in.state", "cannot write in.state (relative to " + std::string(cwd) + "): why",
         {{"in.state", 4}, {cwd, 2}}},
        {"/abs/in.state", "cannot write /abs/in.state: why", {{"/abs/in.state", 4}}},
        {"", "cannot write : why", {}},
    };
    for (const auto& c : cases) {
        std::string text = "cannot write ";
        TextNames names = {};
        path_text_add(&text, &names, c.path, 4);
        text += ": why";
        EXPECT_EQ(text, c.text);
        ASSERT_EQ(names.count, c.named.size()) << c.path;
        for (size_t k = 0; k < c.named.size(); ++k) {
            EXPECT_EQ(text.substr(names.at[k].start, names.at[k].length), c.named[k].first) << c.path;
            EXPECT_EQ(names.at[k].rank, c.named[k].second) << c.path;
            EXPECT_EQ(names.at[k].keep_file, k == 0 ? 1u : 0u) << c.path;
        }
    }
}

// Names are made whole as the system resolves them: links followed, ".."
// after a link naming its target's parent, a missing rest appended to the
// longest part that exists; relative names from the base, else the working
// folder.
TEST(PathText, NamesAreMadeWholeAsTheSystemResolvesThem) {
    const std::string tmpl = scratch_folder_make("qvr1_path_whole_");
    ASSERT_FALSE(tmpl.empty());
    char real[PATH_MAX];
    ASSERT_NE(::realpath(tmpl.c_str(), real), nullptr);
    const std::string base = real;
    ASSERT_EQ(::mkdir((base + "/other").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((base + "/other/deep").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((base + "/music").c_str(), 0755), 0);
    ASSERT_EQ(::symlink("other/deep", (base + "/lk").c_str()), 0);
    ASSERT_EQ(::symlink(base.c_str(), (base + "/other/back").c_str()), 0);
    struct Case {
        const char* name;
        std::string whole;
    };
    const Case cases[] = {
        {"lk/../u", base + "/other/u"},             // missing, after a link and ".."
        {"lk/../deep", base + "/other/deep"},       // existing the same way
        {"lk", base + "/other/deep"},               // the link itself
        {"./music/", base + "/music"},              // "." and a trailing separator
        {"music/../music", base + "/music"},
        {"gone.sfc", base + "/gone.sfc"},           // nothing of that name
        {"new/a/../b", base + "/new/b"},            // a missing rest counted by its text
        {"other/back/lk/..", base + "/other"},      // two links on the way
        {"/", "/"},
    };
    for (const Case& c : cases) EXPECT_EQ(path_made_whole(c.name, base.c_str()), c.whole) << c.name;
    EXPECT_EQ(path_made_whole((base + "/lk/../u").c_str(), "/elsewhere"), base + "/other/u") << "a full name";
    EXPECT_EQ(path_made_whole("", base.c_str()), "");
    EXPECT_EQ(path_made_whole(nullptr, base.c_str()), "");
    // Without a base, from the working folder.
    char cwd[PATH_MAX];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(::chdir(base.c_str()), 0);
    EXPECT_EQ(path_made_whole("lk/../u"), base + "/other/u");
    ASSERT_EQ(::chdir(cwd), 0);
    std::error_code ignored;
    std::filesystem::remove_all(base, ignored);
}

// A name the system reports an error for on the way (here a loop of links)
// is given from the base as it stands, with that error, so a use of it
// meets the error too; a missing rest is no error.
TEST(PathText, ANameTheSystemCannotFollowIsNotReadByItsText) {
    const std::string tmpl = scratch_folder_make("qvr1_path_loop_");
    ASSERT_FALSE(tmpl.empty());
    char real[PATH_MAX];
    ASSERT_NE(::realpath(tmpl.c_str(), real), nullptr);
    const std::string base = real;
    ASSERT_EQ(::symlink("loop2", (base + "/loop").c_str()), 0);
    ASSERT_EQ(::symlink("loop", (base + "/loop2").c_str()), 0);
    const struct {
        const char* name;
        std::string whole;
        int error;
    } cases[] = {
        {"loop/../u", base + "/loop/../u", ELOOP},
        {"loop", base + "/loop", ELOOP},
        {"new/../u", base + "/u", 0},
    };
    for (const auto& c : cases) {
        int error = -1;
        EXPECT_EQ(path_made_whole(c.name, base.c_str(), &error), c.whole) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
    EXPECT_EQ(path_made_whole("loop/../u", base.c_str()), base + "/loop/../u") << "without an error to give";
    std::error_code ignored;
    std::filesystem::remove_all(base, ignored);
}

}  // namespace
