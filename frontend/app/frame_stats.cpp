// Frame statistics: where each host frame's time goes, the slow-frame lines
// and the exit summary of QVR1_FPS_STATS, the timing record handed to the
// pacing log with every paced present, and the one-off stall of the pacing
// test. Times are monotonic performance-counter ticks.
#include "app/frame_stats.h"

#include <SDL.h>

#include <cfloat>
#include <cstdio>
#include <cstring>

#include "app/host_session.h"
#include "audio/host_audio.h"
#include "util/env.h"

// Accumulates frame timings in a FrameClock and turns them into standard-error lines and the
// record that accompanies a paced present. frame_clock_init must run before the note functions,
// because it sets the tick rate, the frame length and the minimum's starting value. Work time then
// comes in through frame_clock_note_work, while frame_timing_submit fills the record, presents,
// and notes both the wait and the interval. Totals are kept whether or not QVR1_FPS_STATS is on;
// the switch gates only the printing.
FrameTimingRecord g_frame_timing;
FrameClock g_frame_clock;

namespace {

FrameStatsSleeper g_sleeper = nullptr;

bool fps_stats_on() { return env_flag("QVR1_FPS_STATS"); }

double ticks_per_second_of(const FrameClock* clock) {
    // A null clock, or a zeroed one with a rate of 0, falls back to the counter's own rate, so
    // to_ms never divides by zero.
    if (clock && clock->ticks_per_second > 0) return clock->ticks_per_second;
    return host_clock_ticks();
}

double to_ms(const FrameClock* clock, double ticks) { return ticks * 1000.0 / ticks_per_second_of(clock); }

// A whole decimal number: digits only, within int.
bool parse_whole(const char* text, int* out) {
    // An unset variable arrives here as null. On every failure *out keeps its old value.
    if (!text || !*text) return false;
    long long value = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9') return false;
        value = value * 10 + (*p - '0');
        // Checked after each digit, so value is within int before the next multiplication and
        // cannot overflow long long: "2147483648" is refused at its tenth digit.
        if (value > 2147483647LL) return false;
    }
    *out = static_cast<int>(value);
    return true;
}

} // namespace

// ---- clock -------------------------------------------------------------------

double host_clock_now() { return static_cast<double>(SDL_GetPerformanceCounter()); }

void host_clock_ratio_for(uint64_t frequency, uint32_t* numerator, uint32_t* denominator) {
    const uint32_t low = static_cast<uint32_t>(frequency);
    // Keeps the denominator non-zero. The 1 / 1 fallback means one tick per nanosecond, which
    // host_clock_ticks_from_ratio turns into 1e9 ticks per second.
    if (low == 0) {
        *numerator = 1;
        *denominator = 1;
    } else {
        *numerator = 1000000000u;
        *denominator = low;
    }
}

void host_clock_ratio(uint32_t* numerator, uint32_t* denominator) {
    host_clock_ratio_for(SDL_GetPerformanceFrequency(), numerator, denominator);
}

double host_clock_ticks_from_ratio(uint32_t numerator, uint32_t denominator) {
    if (numerator == 0 || denominator == 0) return 1e9;
    // Inverts the ratio: a 10 MHz counter gives 1000000000 / 10000000 (100 ns per tick), and this
    // returns 1e7 ticks per second.
    return 1e9 * static_cast<double>(denominator) / static_cast<double>(numerator);
}

double host_clock_ticks() {
    uint32_t numerator = 0;
    uint32_t denominator = 0;
    host_clock_ratio(&numerator, &denominator);
    return host_clock_ticks_from_ratio(numerator, denominator);
}

// ---- frame clock ---------------------------------------------------------------

void frame_clock_init(FrameClock* clock) {
    std::memset(clock, 0, sizeof *clock);
    clock->ticks_per_second = host_clock_ticks();
    clock->ticks_per_frame = clock->ticks_per_second / 60.0;
    // The first interval is sure to be smaller, so it becomes the minimum; the maxima can start
    // from the zeros of the memset.
    clock->interval_min = DBL_MAX;
}

void frame_clock_reanchor(FrameClock* clock, double now) {
    (void)now;
    ++clock->reanchors;
    // The time across a re-anchor (pause, resync) is not a frame interval.
    clock->last_present = 0;
}

void frame_clock_note_work(FrameClock* clock, double work_ticks) {
    clock->work_total += work_ticks;
    if (work_ticks > clock->work_max) clock->work_max = work_ticks;
    // The length is compared first, so the switch is looked up only for work longer than one frame
    // (about 16.667 ms).
    if (work_ticks > clock->ticks_per_frame && fps_stats_on())
        std::fprintf(stderr, "[fps-stall] frame=%ld phase=work duration_ms=%.3f\n", static_cast<long>(g_host.host_frame),
                     to_ms(clock, work_ticks));
}

void frame_clock_note_present(FrameClock* clock, double now) {
    ++clock->frames;
    // The first present after init or a re-anchor counts as a frame but gives no interval: three
    // presents in a row make frames 3 and intervals 2. A time earlier than the stored one is
    // skipped too, so active_time never shrinks.
    if (clock->last_present > 0 && now >= clock->last_present) {
        const double interval = now - clock->last_present;
        ++clock->intervals;
        clock->active_time += interval;
        if (interval < clock->interval_min) clock->interval_min = interval;
        if (interval > clock->interval_max) clock->interval_max = interval;
        // At 60 frames per second the limit is 25 ms: an interval of 20 ms is normal, one of 33 ms
        // is long.
        if (interval > clock->ticks_per_frame * 1.5) ++clock->long_intervals;
    }
    clock->last_present = now > 0 ? now : 0;
}

void frame_clock_note_present_wait(FrameClock* clock, double wait_ticks) {
    ++clock->present_waits;
    clock->present_wait_total += wait_ticks;
    if (wait_ticks > clock->present_wait_max) clock->present_wait_max = wait_ticks;
}

void frame_work_report(const FrameClock* clock, const FrameWorkBreakdown* breakdown, double work_ticks) {
    // One 125th of a second is 8 ms, about half a frame, so this breakdown can appear for frames
    // that are too short for the [fps-stall] line.
    if (work_ticks <= ticks_per_second_of(clock) / 125.0 || !fps_stats_on()) return;
    std::fprintf(stderr,
                 "[fps-work] frame=%ld total_ms=%.3f events_ms=%.3f input_ms=%.3f emulation_ms=%.3f ppu_ms=%.3f "
                 "diagnostics_ms=%.3f audio_ms=%.3f title_ms=%.3f\n",
                 static_cast<long>(g_host.host_frame), to_ms(clock, work_ticks), to_ms(clock, breakdown->events),
                 to_ms(clock, breakdown->input), to_ms(clock, breakdown->emulation), to_ms(clock, breakdown->picture),
                 to_ms(clock, breakdown->diagnostics), to_ms(clock, breakdown->audio), to_ms(clock, breakdown->title));
}

void frame_clock_summary(const FrameClock* clock) {
    if (!fps_stats_on()) return;
    const double tps = ticks_per_second_of(clock);
    const double active_seconds = clock->active_time / tps;
    // Uses intervals, not frames, so time across a re-anchor does not lower the rate: 600
    // intervals over 10 active seconds give 60.
    const double fps = active_seconds > 0 ? static_cast<double>(clock->intervals) / active_seconds : 0.0;
    const double average_interval =
        clock->intervals ? to_ms(clock, clock->active_time / static_cast<double>(clock->intervals)) : 0.0;
    // Without an interval the minimum still holds DBL_MAX, which must not be printed.
    const double min_interval = clock->intervals ? to_ms(clock, clock->interval_min) : 0.0;
    // Work is averaged over presents, so the figure is per frame only while each present has one
    // frame_clock_note_work call.
    const double average_work = clock->frames ? to_ms(clock, clock->work_total / static_cast<double>(clock->frames)) : 0.0;
    const double average_wait =
        clock->present_waits ? to_ms(clock, clock->present_wait_total / static_cast<double>(clock->present_waits)) : 0.0;
    std::fprintf(stderr,
                 "[fps] frames=%llu active_seconds=%.6f fps=%.3f target=%.6f average_interval_ms=%.3f "
                 "min_interval_ms=%.3f max_interval_ms=%.3f long_intervals=%llu reanchors=%llu average_work_ms=%.3f "
                 "max_work_ms=%.3f average_present_wait_ms=%.3f max_present_wait_ms=%.3f\n",
                 static_cast<unsigned long long>(clock->frames), active_seconds, fps, 60.0, average_interval,
                 min_interval, to_ms(clock, clock->interval_max), static_cast<unsigned long long>(clock->long_intervals),
                 static_cast<unsigned long long>(clock->reanchors), average_work, to_ms(clock, clock->work_max),
                 average_wait, to_ms(clock, clock->present_wait_max));
}

// ---- timing hand-off -------------------------------------------------------------

void frame_timing_submit(const FrameWorkBreakdown* breakdown, double framegen_ticks) {
    const FrameClock* clock = &g_frame_clock;
    FrameTimingRecord& t = g_frame_timing;
    t.pump = to_ms(clock, breakdown->events);
    // Setup includes the pump time: events of 1 ms and input of 2 ms give pump 1 and setup 3, so
    // adding the two counts events twice.
    t.setup = to_ms(clock, breakdown->events + breakdown->input);
    t.emulation = to_ms(clock, breakdown->emulation);
    t.render = to_ms(clock, breakdown->picture);
    t.diagnostics = to_ms(clock, breakdown->diagnostics);
    t.audio = to_ms(clock, breakdown->audio);
    t.interpreter = to_ms(clock, framegen_ticks);
    t.audio_queued_frames = host_audio_queued_frames();
    t.audio_starvations = 0;
    t.audio_drops = host_audio_drops();
    t.audio_ring_frames = host_audio_ring_frames();
    t.audio_internal_underflows = host_audio_ring_underflows();

    const double before = host_clock_now();
    // Raised only around this call, after the record is complete, so the present is marked as
    // paced and finds this frame's figures.
    g_host.paced_submit = 1;
    host_present_frame();
    g_host.paced_submit = 0;
    // One reading serves as both the end of the wait and the present time, so intervals run from
    // one return of host_present_frame to the next.
    const double after = host_clock_now();
    frame_clock_note_present_wait(&g_frame_clock, after - before);
    frame_clock_note_present(&g_frame_clock, after);
}

// ---- pacing stall test -------------------------------------------------------------

void pacing_test_stall_init(PacingStallTest* record) {
    // Zeroing first means each early return below leaves milliseconds at 0, which
    // pacing_test_stall_frame takes as no stall. Both variables must be valid for the test to be
    // armed.
    std::memset(record, 0, sizeof *record);
    int frame = 0;
    int milliseconds = 0;
    if (!parse_whole(env_value("QVR1_PACING_TEST_STALL_FRAME"), &frame)) return;
    if (!parse_whole(env_value("QVR1_PACING_TEST_STALL_MS"), &milliseconds)) return;
    if (frame <= 0 || milliseconds < 1 || milliseconds > 1000) return;
    record->frame = frame;
    record->milliseconds = milliseconds;
}

void pacing_test_stall_frame(PacingStallTest* record, long host_frame) {
    // The frame must match exactly: with frame 120, a call for 121 does nothing even if 120 was
    // never seen.
    if (record->stalled || record->milliseconds <= 0 || host_frame != record->frame) return;
    record->stalled = 1;
    const uint32_t ms = static_cast<uint32_t>(record->milliseconds);
    if (g_sleeper) g_sleeper(ms);
    else SDL_Delay(ms);
}

void frame_stats_set_sleeper_for_test(FrameStatsSleeper sleeper) { g_sleeper = sleeper; }
