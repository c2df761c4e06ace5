#include "host_services.h"

#include <gtest/gtest.h>

TEST(HostServicesDeathTest, FatalPrintsMessageAndExitsWithOne) {
    EXPECT_EXIT(host_fatal("memory allocation failed"), ::testing::ExitedWithCode(1),
                "^fatal: memory allocation failed\n$");
    EXPECT_EXIT(host_fatal(nullptr), ::testing::ExitedWithCode(1), "^fatal: unknown error\n$");
}

TEST(HostServices, LockHooksAndNotifyHaveNoEffect) {
    host_runtime_unlock(); // unlock without lock
    host_runtime_lock();
    host_runtime_lock();
    host_runtime_unlock();
    host_runtime_unlock();
    host_status_message("savestate %s: %s", "save", "quicksave.state");
    HostNotify* rec = host_notify_record();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->reserved0, 0u);
    EXPECT_EQ(rec->reserved1, 0u);
    EXPECT_EQ(rec->reset, &host_reset_notify);
    rec->reset(rec);
    rec->notify(rec, 42);
}
