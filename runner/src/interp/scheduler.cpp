/*
 * Decides when translated code must hand control back and records where to resume. The shared
 * g_sched holds the abort flag and the deadline, condensed into yield_clock, so a change to either
 * must be followed by a refresh. The anchor names a level and a call stack depth against which
 * yields and returns are judged.
 */
#include "scheduler.h"

#include "recomp_stack.h"

SchedulerState g_sched = {UINT64_MAX, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

namespace {

void refresh_yield_clock() {
    SchedulerState& s = g_sched;
    // Abort wins over the deadline: 0 is reached at any clock value, while UINT64_MAX stands for
    // no deadline.
    if (s.abort)
        s.yield_clock = 0;
    else
        s.yield_clock = s.deadline ? s.deadline : UINT64_MAX;
}

// a lies above b: the 16-bit difference a - b is 1 to $7FFF.
bool above16(uint16_t a, uint16_t b) {
    // The subtraction wraps: $0010 lies above $FFF0, as the difference is $0020.
    uint16_t d = static_cast<uint16_t>(a - b);
    return d >= 1 && d <= 0x7FFF;
}

} // namespace

int lle_yield_due_slow(const RecompCpu* cpu) {
    const SchedulerState& s = g_sched;
    if (!cpu) return 0;
    // Tested before the barrier and the activity count, so neither can hold off an abort.
    if (s.abort) return 1;
    return s.activity > 0 && s.anchor_level > 0 && s.deadline != 0 && s.barrier == 0 &&
           cpu->master_clock >= s.deadline;
}

void lle_set_deadline(uint64_t master_clock) {
    g_sched.deadline = master_clock;
    refresh_yield_clock();
}

// A translated block names its own bank, but the code may run from the
// ROM's mirror in the other half of the map (entered through bank $00, say):
// the interpreter resumes in the bank the CPU is in, so PB stays as it was.
static uint32_t resume_bank_of(const RecompCpu* cpu, uint32_t pc24) {
    const uint8_t bank = static_cast<uint8_t>(pc24 >> 16);
    // Only banks that differ in bit 7 alone are mirrors: with PB $80, $008123 becomes $808123.
    if (!cpu || cpu->pb == bank || (cpu->pb ^ bank) != 0x80) return pc24;
    if ((pc24 & 0xFFFF) < 0x8000 || (bank & 0x7F) >= 0x7E) return pc24;
    return static_cast<uint32_t>(cpu->pb) << 16 | (pc24 & 0xFFFF);
}

int lle_yield(RecompCpu* cpu, uint32_t pc24) {
    recomp_take_pending_entry(nullptr, nullptr);
    g_sched.yield_flag = 1;
    g_sched.yield_pc = resume_bank_of(cpu, pc24 & 0xFFFFFF);
    g_sched.yield_level = g_sched.anchor_level;
    return kRecompYield;
}

uint32_t lle_resume_pc() { return g_sched.resume_pc; }

int lle_frames_share_anchor_s() {
    const SchedulerState& s = g_sched;
    if (s.anchor_level <= 0) return 0;
    if (s.anchor_depth < 0) return 1;
    int depth = recomp_stack_depth();
    if (depth <= s.anchor_depth + 1) return 1;
    // Keeps the next read inside entry_s.
    if (s.anchor_depth >= kRecompStackCapacity) return 1;
    uint16_t base = g_recomp_stack.entry_s[s.anchor_depth];
    for (int i = s.anchor_depth + 1; i < depth; ++i)
        if (g_recomp_stack.entry_s[i] != base) return 0;
    return 1;
}

int lle_return_crosses_anchor(uint16_t s_before, uint16_t s_after) {
    const SchedulerState& s = g_sched;
    if (s.anchor_level <= 0 || s.anchor_depth < 0 || !s.bridge_running) return 0;
    if (s.anchor_depth >= recomp_stack_depth()) return 0;
    uint16_t anchor_s = g_recomp_stack.entry_s[s.anchor_depth];
    // With an anchor S of $1FF0 and an exit S of $1FF8, a return from $1FF2 to $1FF5 crosses; one
    // to $1FFA does not.
    return above16(s_before, anchor_s) && !above16(s_after, s.bridge_exit_s);
}

int interp_take_wai_stop() {
    int w = g_sched.wai_stop;
    // Cleared as it is read, so a stop is reported once.
    g_sched.wai_stop = 0;
    return w;
}

int interp_take_stp_stop() {
    int w = g_sched.stp_stop;
    g_sched.stp_stop = 0;
    return w;
}

void lle_barrier_enter() { g_sched.barrier++; }
void lle_barrier_leave() {
    // Barriers nest, and an unmatched leave stops at 0 so that it cannot cancel a later enter.
    if (g_sched.barrier > 0) g_sched.barrier--;
}

void lle_abort_frame() {
    g_sched.abort = 1;
    refresh_yield_clock();
}

void lle_abort_clear() {
    g_sched.abort = 0;
    refresh_yield_clock();
}

void lle_set_anchor(int level, int depth) {
    g_sched.anchor_level = level;
    g_sched.anchor_depth = depth;
}

void lle_activity_enter() { g_sched.activity++; }
void lle_activity_leave() {
    if (g_sched.activity > 0) g_sched.activity--;
}

void scheduler_reset() {
    g_sched = SchedulerState{};
    // Depth 0 would name a real frame, so -1 marks no anchor frame; the refresh then derives
    // yield_clock from the reset fields.
    g_sched.anchor_depth = -1;
    refresh_yield_clock();
}
