// Every front-end test process starts headless and with a user folder of the
// build's own, so no test ever opens a real display or audio device or writes
// the real per-user settings. Values already set by the caller are kept.
#include <cstdlib>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        setenv("QVR1_TEST_MODE", "1", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("QVR1_USER_DIR", QVR1_TEST_USER_DIR, 0);
        unsetenv("DISPLAY");
    }
};
const TestEnvironment g_test_environment;

}  // namespace
