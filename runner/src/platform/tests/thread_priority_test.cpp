// Thread priorities from one base: the first value recorded stays the base
// whatever a raised thread's children inherit, raises count from it as far
// as the limit allows, and a refused raise leaves the thread at the base.
#include "thread_priority.h"

#include <gtest/gtest.h>

#include <thread>

#include "thread_nice_fake.h"

namespace {

struct ThreadPriority : ::testing::Test {
    void SetUp() override {
        thread_priority_reset_for_test();
        fake_nice_reset(0, -20);
        const ThreadNiceCalls calls = {fake_nice_get, fake_nice_set};
        thread_priority_set_calls(&calls);
    }
    void TearDown() override { thread_priority_reset_for_test(); }

    // Runs `body` on a new thread, started while the starter is raised, and
    // gives back that thread's record.
    template <typename F>
    static FakeNiceThread on_new_thread(F body) {
        const size_t before = fake_nice_others().size();
        std::thread thread(body);
        thread.join();
        const std::vector<FakeNiceThread> others = fake_nice_others();
        EXPECT_EQ(others.size(), before + 1);
        return others.empty() ? FakeNiceThread{} : others.back();
    }
};

TEST_F(ThreadPriority, RaisesCountFromTheBaseRecordedFirst) {
    const struct {
        int floor;  // the user's limit
        int starter;  // where the starter's raise of 5 took it
        int steps;    // the new thread's raise; 0: it only goes to the base
        int taken;
        int runs_at;
    } cases[] = {
        {-20, -5, 3, 3, -3},  // not -8: counted from the base, not the inherited -5
        {-2, -2, 5, 2, -2},   // as far as the limit allows
        {0, 0, 5, 0, 0},      // refused, as without the privilege
        {-20, -5, 0, 0, 0},   // a thread that is not raised runs at the base
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " steps " << c.steps);
        thread_priority_reset_for_test();
        fake_nice_reset(0, c.floor);
        const ThreadNiceCalls calls = {fake_nice_get, fake_nice_set};
        thread_priority_set_calls(&calls);
        ASSERT_EQ(thread_priority_record_base(), 0);
        thread_priority_raise(5);
        ASSERT_EQ(fake_nice_starter().nice, c.starter);

        int taken = -1, base = 99, during = 99;
        const FakeNiceThread t = on_new_thread([&] {
            // A raised thread's child cannot move the base.
            thread_priority_record_base();
            thread_priority_base(&base);
            taken = c.steps ? thread_priority_raise(c.steps) : (thread_priority_to_base(), 0);
            fake_nice_get(&during);
            EXPECT_EQ(thread_priority_to_base(), 0);
        });
        EXPECT_EQ(t.inherited, c.starter);
        EXPECT_EQ(base, 0);
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(during, c.runs_at);
        EXPECT_EQ(t.nice, 0);
        EXPECT_EQ(thread_priority_to_base(), 0);
        EXPECT_EQ(fake_nice_starter().nice, 0);
    }
}

TEST_F(ThreadPriority, NoRaiseBelowTheLowestValue) {
    fake_nice_reset(-18, -20);
    EXPECT_EQ(thread_priority_raise(5), 2);
    EXPECT_EQ(fake_nice_starter().nice, -20);
    thread_priority_to_base();
    EXPECT_EQ(fake_nice_starter().nice, -18);
}

TEST_F(ThreadPriority, AnUnreadableValueSetsNothing) {
    const ThreadNiceCalls unreadable = {[](int*) { return -1; }, fake_nice_set};
    thread_priority_set_calls(&unreadable);
    EXPECT_EQ(thread_priority_record_base(), -1);
    EXPECT_EQ(thread_priority_raise(5), 0);
    EXPECT_EQ(thread_priority_to_base(), -1);
    EXPECT_EQ(fake_nice_starter().sets, 0);
    // Once the value can be read, it becomes the base.
    const ThreadNiceCalls readable = {fake_nice_get, fake_nice_set};
    thread_priority_set_calls(&readable);
    int base = 99;
    EXPECT_EQ(thread_priority_base(&base), 0);
    EXPECT_EQ(base, 0);
}

} // namespace
