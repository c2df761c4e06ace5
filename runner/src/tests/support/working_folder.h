// A test that runs in a folder of its own: the folder it had is taken back
// when the guard goes, however the test ends (an assertion that returns
// early too), so that no later test runs in a folder removed meanwhile.
#pragma once

#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

struct WorkingFolder {
    char start[4096] = "";
    bool entered = false;  // the test runs in the folder
    explicit WorkingFolder(const std::string& folder) {
        entered = ::getcwd(start, sizeof start) != nullptr && ::chdir(folder.c_str()) == 0;
    }
    ~WorkingFolder() {
        if (entered) {
            EXPECT_EQ(::chdir(start), 0) << start;
        }
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;
};
