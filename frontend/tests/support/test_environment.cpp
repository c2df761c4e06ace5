// Every front-end test process starts headless and with a user folder of its
// own under the temporary folder (removed when the process ends), so no test
// ever opens a real display or audio device, writes the real per-user
// settings, or shares a user folder with a test beside it. Values already set
// by the caller are kept.
#include "tests/support/scratch_folder.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

struct TestEnvironment {
    std::optional<ScratchFolder> user; // made only when the caller names none
    TestEnvironment() {
        setenv("QVR1_TEST_MODE", "1", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        const char* given = std::getenv("QVR1_USER_DIR");
        if (!given || !given[0]) {
            user.emplace("qvr1_test_user_");
            if (user->path.empty()) {
                std::fprintf(stderr, "test environment: no user folder of the test's own under %s\n",
                             scratch_base().c_str());
                std::exit(1);
            }
            setenv("QVR1_USER_DIR", user->path.c_str(), 1);
        }
        unsetenv("DISPLAY");
    }
};
const TestEnvironment g_test_environment;

}  // namespace
