/*
 * Exercises the runtime's record of call frames and what is built on it: unwind searches, the
 * hand-off of a pending entry, abandoned dispatches, report fragments and two watchdogs. A push
 * takes its frame kind from g_cpu.entry_kind and the entry S follows in a second call, so a search
 * by return S needs both. The tests work on global state (g_cpu, g_recomp_stack, the frame
 * counter) and move time by adding to g_fake_ms, so the order of pushes, clock steps and ticks
 * decides each result.
 */
#include "core_fixture.h"

#include <cstdio>
#include <string>

namespace {

using StackTest = CoreTest;

// Pushes frames with the given entry S values (bottom first).
void push_frames(std::initializer_list<uint16_t> entry_s) {
    // The index is masked with 7, so a ninth frame would be named F0 again.
    static const char* names[] = {"F0", "F1", "F2", "F3", "F4", "F5", "F6", "F7"};
    int i = 0;
    for (uint16_t s : entry_s) {
        // Must be set before the push, which records it; the return-S search later adds this 2 to
        // the entry S.
        g_cpu.entry_kind = 2;
        recomp_stack_push(names[i++ & 7]);
        // Fills in the frame just pushed, so it has to come after the push.
        recomp_stack_set_entry_s(s);
    }
}

} // namespace

TEST_F(StackTest, PushPopKeepsNamesKindsAndCurrentName) {
    EXPECT_STREQ(recomp_current_function_name(), "(none)");
    g_cpu.entry_kind = 3;
    recomp_stack_push("A_M0X0");
    g_cpu.entry_kind = 7; // not a frame kind: recorded as 0
    recomp_stack_push("B_M0X0");
    EXPECT_EQ(recomp_stack_depth(), 2);
    EXPECT_EQ(g_recomp_stack.kinds[0], 3);
    EXPECT_EQ(g_recomp_stack.kinds[1], 0);
    EXPECT_STREQ(recomp_current_function_name(), "B_M0X0");
    recomp_stack_pop();
    EXPECT_STREQ(recomp_current_function_name(), "A_M0X0");
    recomp_stack_pop();
    EXPECT_STREQ(recomp_current_function_name(), "(none)");
    recomp_stack_pop(); // at depth 0 only the name is reset
    EXPECT_EQ(recomp_stack_depth(), 0);
}

// A hit returns how many frames lie above the match, counted from the current one. With five
// frames the current index is 4, so $01C0 at index 3 gives 1 and $01F0 at index 0 gives 4; -1
// means no match.
TEST_F(StackTest, UnwindSearches) {
    push_frames({0x01F0});
    EXPECT_EQ(recomp_unwind_depth_for_entry_s(0x01F0), -1); // depth 1
    EXPECT_EQ(recomp_unwind_depth_for_return_s(0x01F2), -1);
    recomp_stack_reset();
    push_frames({0x01F0, 0x01E0, 0x01D0, 0x01C0, 0x01B0});
    EXPECT_EQ(recomp_unwind_depth_for_entry_s(0x01C0), 1); // at depth - 2
    EXPECT_EQ(recomp_unwind_depth_for_entry_s(0x01F0), 4); // index 0, depth 5
    EXPECT_EQ(recomp_unwind_depth_for_entry_s(0x01B0), -1); // the current frame is not searched
    EXPECT_EQ(recomp_unwind_depth_for_entry_s(0x0123), -1);
    // $01E0 sits at index 1 with kind 2, so its return S is $01E2 and the result is 4 - 1 = 3. The
    // bare entry S $01E0 is no frame's return S, hence the -1 after it.
    EXPECT_EQ(recomp_unwind_depth_for_return_s(0x01E2), 3); // entry S + kind 2
    EXPECT_EQ(recomp_unwind_depth_for_return_s(0x01E0), -1);
}

// Two depths are kept: the true one counts all 70 pushes, the reported one stops at the 64 stored
// entries. Pops have to work off the true depth, or the six frames past the end would take stored
// ones with them.
TEST_F(StackTest, DepthPastCapacityIsCountedButNeverOverwritesEntries) {
    for (int i = 0; i < 70; ++i) {
        recomp_stack_push(i < 64 ? "stored" : "beyond");
        recomp_stack_set_entry_s(static_cast<uint16_t>(0x0100 + i));
    }
    EXPECT_EQ(recomp_stack_true_depth(), 70);
    EXPECT_EQ(recomp_stack_depth(), 64);
    EXPECT_EQ(g_recomp_stack.entry_s[63], 0x0100 + 63);
    // Searches need the current frame's entry: none past the capacity.
    EXPECT_EQ(recomp_unwind_depth_for_entry_s(0x0100), -1);
    for (int i = 0; i < 6; ++i) recomp_stack_pop();
    EXPECT_EQ(recomp_stack_true_depth(), 64);
    EXPECT_EQ(g_recomp_stack.entry_s[63], 0x0100 + 63); // the 64th frame's own entry survives
    // Index 63 is current again, so the search works and finds index 62 one frame down.
    EXPECT_EQ(recomp_unwind_depth_for_entry_s(0x0100 + 62), 1);
    recomp_stack_pop();
    EXPECT_EQ(recomp_stack_depth(), 63);
}

TEST_F(StackTest, StackCapAbortWhenAsked) {
    env_set("KESTRUN_STACK_CAP_ABORT", "");
    for (int i = 0; i < 64; ++i) recomp_stack_push("deep");
    // The death test runs the 65th push in a child process, so the abort does not end this one.
    // The brackets are escaped because the text is matched as a regular expression.
    EXPECT_DEATH(recomp_stack_push("next_M0X0"), "\\[recomp-stack-cap\\] next=next_M0X0 depth=64");
    env_set("KESTRUN_STACK_CAP_ABORT", nullptr);
}

// The pending entry is a single slot that a take empties: the first take after a set returns 1,
// the next 0.
TEST_F(StackTest, PendingEntryHandoff) {
    uint16_t s = 0;
    uint8_t k = 0;
    EXPECT_EQ(recomp_take_pending_entry(&s, &k), 0);
    recomp_set_pending_entry(0x01E5, 3);
    EXPECT_EQ(recomp_take_pending_entry(&s, &k), 1);
    EXPECT_EQ(s, 0x01E5);
    EXPECT_EQ(k, 3);
    recomp_set_pending_entry(0x01E5, 2);
    EXPECT_EQ(recomp_take_pending_entry(nullptr, nullptr), 1); // no outputs still clears
    EXPECT_EQ(recomp_take_pending_entry(nullptr, nullptr), 0);
}

TEST_F(StackTest, BounceDepthCounter) {
    EXPECT_EQ(bounce_depth_active(), 0);
    bounce_depth_enter();
    bounce_depth_enter();
    bounce_depth_leave();
    EXPECT_EQ(bounce_depth_active(), 1);
    bounce_depth_leave();
    bounce_depth_leave(); // never below 0
    EXPECT_EQ(bounce_depth_active(), 0);
}

// S ends up as the entry S plus the hrv value, so $01E0 with 3 gives $01E3; an hrv of 1 adds
// nothing and leaves $01D0.
TEST_F(StackTest, AbandonBalancedRecordsSitesAndRestoresS) {
    g_runtime_frame.frame_counter = 7;
    testing::internal::CaptureStderr();
    abandon_balanced(cpu(), 0x80A000, 0x01E0, 3);
    std::string first = testing::internal::GetCapturedStderr();
    EXPECT_EQ(first, "[unresolved-abandon] first hit site=$80A000 frame=7 entry_s=$01E0 hrv=3 (handler side "
                     "effects SKIPPED — authorize this dispatch)\n");
    EXPECT_EQ(g_cpu.s, 0x01E3);

    // A new frame number lets the JSON check below tell first_frame (7) from last_frame (9).
    g_runtime_frame.frame_counter = 9;
    testing::internal::CaptureStderr();
    abandon_balanced(cpu(), 0x80A000, 0x01E0, 2);
    abandon_balanced(cpu(), 0x80B000, 0x01D0, 1); // legacy boolean: counts as 0
    abandon_balanced(cpu(), 0x80B000, 0x01D0, 1);
    std::string more = testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_cpu.s, 0x01D0);
    EXPECT_EQ(more.find("[unresolved-abandon] first hit site=$80A000"), std::string::npos);
    size_t legacy = more.find("[abandon_balanced] LEGACY hrv==1 seen at $80B000");
    EXPECT_NE(legacy, std::string::npos);
    EXPECT_EQ(more.find("[abandon_balanced]", legacy + 1), std::string::npos); // once per process

    // Fills the site table past its end: two sites are already in it, and 255 more make 257 for
    // 256 places, so the last one counts as overflowed. Total hits are 2 + 2 + 255 = 259.
    for (uint32_t i = 0; i < 255; ++i) {
        testing::internal::CaptureStderr();
        abandon_balanced(cpu(), 0x900000 + i, 0x01E0, 0);
        testing::internal::GetCapturedStderr();
    }
    // The stream must be closed before the buffer is read, since that flushes it; the zero fill
    // ends the string.
    std::vector<char> buf(65536, 0);
    FILE* f = fmemopen(buf.data(), buf.size(), "w");
    unresolved_abandons_json(f);
    std::fclose(f);
    std::string json(buf.data());
    EXPECT_NE(json.find("\"total_hits\": 259,\n    \"distinct_sites\": 256,\n    \"overflowed_hits\": 1,"),
              std::string::npos);
    EXPECT_NE(json.find("{\"site\": \"0x80A000\", \"hits\": 2, \"first_frame\": 7, \"last_frame\": 9, "
                        "\"last_hrv\": 2}"),
              std::string::npos);
    // The fragment closes with a comma and newline, ready for another member of the enclosing
    // object to follow.
    EXPECT_EQ(json.substr(json.size() - 12), "\n    ]\n  },\n");
}

TEST_F(StackTest, ReportFragments) {
    char buf[512];
    FILE* f = fmemopen(buf, sizeof buf, "w");
    dispatch_log_json(f);
    stack_balance_json(f);
    std::fclose(f);
    EXPECT_STREQ(buf, "  \"dispatch_log\": {\"disabled\":true,\"total\":0,\"shown\":0,\"events\":[]},\n"
                      "  \"stack_balance\": [],\n");
    // The printed stack runs from the newest frame down, the reverse of the push order.
    push_frames({0x01F0, 0x01E0});
    testing::internal::CaptureStderr();
    recomp_print_call_stack();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Recomp call stack (2 deep):\n  [0] F1\n  [1] F0\n");
}

TEST_F(StackTest, BootWatchdogReportsEvery2000thTickPastTheLimit) {
    push_frames({0x01F0});
    recomp_watchdog_tick(); // first tick takes the start time
    // The clock moves only after the first tick has taken the start time; moved earlier, it would
    // add nothing to the elapsed time.
    g_fake_ms += 9000;
    testing::internal::CaptureStderr();
    // With the first tick this makes 1999, one short of the tick that reports.
    for (int i = 0; i < 1998; ++i) recomp_watchdog_tick();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    recomp_watchdog_tick(); // the 2000th
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[boot-watchdog] 9.0s in boot (frame 0); recomp depth=1, top=F0\n    [0] F0\n");
    g_fake_ms += 2000; // within 3 s of the last report: silent
    testing::internal::CaptureStderr();
    for (int i = 0; i < 2000; ++i) recomp_watchdog_tick();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(lle_frame_aborted(), 0); // the boot watchdog only reports
}

// Arming starts a frame's watch with an empty stack, no pending entry and the abort flag cleared.
// A report needs both the time limit passed and the 10000th tick; it raises the abort flag and
// disarms the watchdog.
TEST_F(StackTest, FrameWatchdogRaisesTheAbortOnItsTenThousandthTick) {
    g_runtime_frame.frame_counter = 3;
    push_frames({0x01F0});
    recomp_frame_watchdog_arm();
    EXPECT_EQ(recomp_stack_depth(), 0); // the arm empties the stack
    // Left over on purpose, to show that the next arm drops it.
    recomp_set_pending_entry(0x0100, 2);
    recomp_frame_watchdog_arm();
    EXPECT_EQ(recomp_take_pending_entry(nullptr, nullptr), 0);
    push_frames({0x01F0, 0x01E0});
    g_fake_ms += 6000;
    for (int i = 0; i < 9999; ++i) recomp_watchdog_tick();
    EXPECT_EQ(lle_frame_aborted(), 0); // too slow, but not yet the 10000th tick
    testing::internal::CaptureStderr();
    recomp_watchdog_tick();
    std::string out = testing::internal::GetCapturedStderr();
    // rfind with position 0 is a prefix test, so further output after the call stack is allowed.
    EXPECT_EQ(out.rfind("\n=== WATCHDOG: Frame 3 exceeded 6.0s ===\nGame mode: 0 | WatchdogCheck calls: 10000\n"
                        "Call stack (most recent first):\n  [0] F1\n  [1] F0\n\n",
                        0),
              0u);
    EXPECT_EQ(lle_frame_aborted(), 1);
    EXPECT_EQ(lle_yield_due(cpu()), 1); // every yield test now unwinds
    EXPECT_EQ(recomp_stack_depth(), 2);  // kept until the next arm
    // Disarmed: no second report.
    g_fake_ms += 6000;
    // Again late and again 10000 ticks, the same conditions that reported before, so the silence
    // comes from the disarming.
    testing::internal::CaptureStderr();
    for (int i = 0; i < 10000; ++i) recomp_watchdog_tick();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Arming again is what ends the abort, and with it the forced yields.
    recomp_frame_watchdog_arm();
    EXPECT_EQ(lle_frame_aborted(), 0);
    EXPECT_EQ(lle_yield_due(cpu()), 0);
}
