// CPU-side APU synchronisation. Inside a frame run the CPU's position is
// guest time on the APU clock and port writes are queued with it; outside a
// frame the APU is advanced by the pacing credit. Also the resampler from
// the S-DSP's 32,040 Hz ring to the host rate and the host-side SPC upload.
#include "apu_sync.h"

#include "bus.h"
#include "host_services.h"
#include "snes/system/io_routing.h"
#include "recomp_cpu.h"
#include "runtime_state.h"
#include "apu.h"
#include "audio_stats.h"
#include "snes/system/console.h"
#include "snes/system/dma.h"
#include "dsp.h"

#include <cmath>
#include <cstdio>

// Keeps the sound CPU in step with the main CPU and carries data both ways between them. A
// main-CPU port write is either stamped with guest time and queued, or latched at once when no
// frame is running; before a port read, and at each frame boundary, the APU is run forward to the
// matching guest time. The resampler takes the other end, draining the S-DSP ring into host audio
// and keeping its read position, last pair and fade state in one global between calls. Statistics
// calls bracket the APU runs so that cycles and samples are booked to their cause.
ApuResampler g_resampler = {0.0, 0, 0, 0, 0, -1.0};
AudioFadeState g_audio_fade;
const ApuPortStandIn* g_apu_stand_in = nullptr;

void apu_set_port_stand_in(const ApuPortStandIn* stand_in) { g_apu_stand_in = stand_in; }

namespace {

// The budgets cap how many APU cycles one synchronisation may run: 0x100000 is about 61 frames of
// 17088 cycles and 0x400000 about 245, so a wait that makes no headway ends with a message instead
// of hanging.
constexpr uint32_t kPortSyncBudget = 0x100000;
constexpr uint32_t kFrameSyncBudget = 0x100000;
constexpr uint32_t kDrainBudget = 0x400000;
constexpr int kUploadMaxBlocks = 512;
constexpr int kFadePairs = 64;

ConsoleState* sync_console() { return g_bus.console; }

ApuState* sync_apu() {
    ConsoleState* c = g_bus.console;
    return c ? c->apu : nullptr;
}

inline int16_t clamp16(int v) { return static_cast<int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

} // namespace

// The fill estimate of -1 means unset, so the next resample call starts from the real ring fill
// instead of averaging up from zero.
void apu_sync_reset() {
    g_resampler = ApuResampler{0.0, 0, 0, 0, 0, -1.0};
    g_audio_fade = AudioFadeState{};
    audio_set_rate(static_cast<int>(kDspOutputRate));
}

void apu_sync_counters(ApuSyncCounters* out) {
    const ApuState* apu = sync_apu();
    out->main_cpu_cycles = g_cpu.cycles;
    out->apu_pace_cycles = g_io.pace_last_clock;
    out->apu_sync_cycles = apu ? apu->total_cycles : 0;
    out->apu_sync_master = g_bus.apu_touch;
}

// Puts back the four numbers only; what the APU did in between, in its RAM, registers or queue, is
// not undone here.
void apu_sync_counters_restore(const ApuSyncCounters* in) {
    ApuState* apu = sync_apu();
    g_cpu.cycles = in->main_cpu_cycles;
    g_io.pace_last_clock = in->apu_pace_cycles;
    if (apu) apu->total_cycles = in->apu_sync_cycles;
    g_bus.apu_touch = in->apu_sync_master;
}

// The elapsed clocks are capped at 357367, so a frame that overruns stays at cycle 17087 and never
// enters the next frame's range. Half a frame, 178684 clocks, gives 178684 * 17088 / 357368 = 8544
// cycles on top of the whole frames.
uint64_t apu_guest_time() {
    uint64_t e = g_cpu.master_clock - g_runtime_frame.frame_start_clock;
    // The subtraction is unsigned: a master clock behind the frame start would wrap to a huge
    // value and be capped to the frame's end, so it counts as zero instead.
    if (g_cpu.master_clock < g_runtime_frame.frame_start_clock) e = 0;
    if (e > kMasterClocksPerFrame - 1) e = kMasterClocksPerFrame - 1;
    return static_cast<uint64_t>(g_runtime_frame.frame_counter) * kApuGuestCyclesPerFrame +
           e * kApuGuestCyclesPerFrame / kMasterClocksPerFrame;
}

void apu_port_write(uint16_t addr, uint8_t value) {
    if (speculation_active()) {
        speculation_note_violation(kSpecMmioWrite);
        return;
    }
    const uint8_t port = static_cast<uint8_t>(addr & 3);
    if (g_apu_stand_in) return g_apu_stand_in->write(g_apu_stand_in->user, port, value);
    host_runtime_lock();
    ConsoleState* con = sync_console();
    console_apu_settle(con);
    // Outside a frame the APU is brought up to date first, so the SPC700 has run its earlier
    // cycles with the old port value before the new one is latched.
    if (!frame_running()) {
        apu_pace();
        if (con) console_apu_catch_up(con);
    }
    audio_stats_note_port_write(port, value);
    ApuState* apu = sync_apu();
    if (apu) {
        if (!frame_running()) {
            apu_port_latch(apu, port, value);
        } else {
            // The stamp is taken once. If the queue refuses the write, the APU steps one cycle at
            // a time, which lets entries that fall due be delivered, and the same stamp is tried
            // again.
            const uint64_t t = apu_guest_time();
            while (!apu_port_enqueue(apu, port, value, t)) apu_step(apu);
        }
    }
    host_runtime_unlock();
}

void apu_sync_cpu_port() {
    if (g_apu_stand_in) return;
    console_apu_settle(sync_console());
    ApuState* apu = sync_apu();
    if (frame_running()) {
        if (!apu) return;
        // Phase 2 books samples made during this run to the port synchronisation, and phase 0
        // afterwards ends that; the frame boundary uses phase 1 in the same way.
        audio_stats_set_apu_phase(2);
        const uint64_t before = apu->total_cycles;
        const bool ok = apu_run_to_guest_time(apu, apu_guest_time(), kPortSyncBudget);
        audio_stats_add_sync_cycles(0, apu->total_cycles - before);
        audio_stats_set_apu_phase(0);
        // A timeout is only reported: the read that follows takes whatever the out-port holds by
        // then.
        if (!ok) std::fprintf(stderr, "[apu] CPU-port guest-clock sync timed out\n");
        return;
    }
    apu_pace();
    if (ConsoleState* con = sync_console()) console_apu_catch_up(con);
}

// Returns the latch without running the APU, so apu_sync_cpu_port has to come first for a current
// value.
uint8_t apu_sync_out_port(int port) {
    if (g_apu_stand_in) return g_apu_stand_in->read(g_apu_stand_in->user, port & 3);
    ApuState* apu = sync_apu();
    return apu ? apu->out_ports[port & 3] : 0;
}

uint32_t apu_sync_output_read_count() {
    ApuState* apu = sync_apu();
    return apu && apu->dsp ? apu->dsp->st.ring_read : 0;
}

void apu_sync_note_pace(int progress, double cycles) {
    audio_stats_note_pace(progress != 0, static_cast<uint64_t>(cycles));
}

void apu_sync_frame_boundary() {
    ApuState* apu = sync_apu();
    if (!apu) return;
    host_runtime_lock();
    console_apu_settle(sync_console());
    audio_stats_set_apu_phase(1);
    const uint64_t before = apu->total_cycles;
    // The counter has already been incremented, so counter * 17088 is the end of the finished
    // frame, one cycle past the highest stamp apu_guest_time gave within it.
    const bool ok = apu_run_to_guest_time(
        apu, static_cast<uint64_t>(g_runtime_frame.frame_counter) * kApuGuestCyclesPerFrame, kFrameSyncBudget);
    audio_stats_add_sync_cycles(1, apu->total_cycles - before);
    audio_stats_set_apu_phase(0);
    if (!ok) std::fprintf(stderr, "[apu] frame-boundary guest-clock sync timed out\n");
    host_runtime_unlock();
}

void audio_timing_reset() {
    console_apu_settle(sync_console());
    ApuState* apu = sync_apu();
    if (apu) apu_reset_timebase(apu, static_cast<uint64_t>(g_runtime_frame.frame_counter) * kApuGuestCyclesPerFrame);
    g_runtime_frame.frame_running = 0;
    g_runtime_frame.frame_start_clock = g_cpu.master_clock;
    // Both pacing marks move to the present, so the clocks before the reset are not taken as
    // elapsed time.
    g_io.pace_last_touch = g_bus.apu_touch;
    g_io.pace_last_clock = g_cpu.master_clock;
    g_audio_fade = AudioFadeState{};
    g_resampler = ApuResampler{0.0, 0, 0, 0, 0, -1.0};
    audio_stats_reset_occupancy(apu && apu->dsp ? dsp_output_available(apu->dsp) : 0);
}

void apu_resample_output(DspState* dsp, int16_t* out, int n) {
    if (n <= 0) return;
    ApuResampler& r = g_resampler;
    const uint32_t avail = dsp ? dsp_output_available(dsp) : 0;
    const double a = static_cast<double>(avail);
    // The estimate moves 5% of the way to the measured fill per call, which smooths the jumps made
    // by whole blocks being produced and consumed.
    if (r.fill_estimate < 0) r.fill_estimate = a;
    else r.fill_estimate += 0.05 * (a - r.fill_estimate);
    // A fuller ring is read slightly faster and an emptier one slower, which pulls the fill back
    // to the target. The correction is held to half a percent either way, reached at 10% off
    // target: 2349.6 pairs give 1 + 0.1 * 0.05 = 1.005.
    double ratio = 1.0 + (r.fill_estimate - kResampleTargetFill) / kResampleTargetFill * 0.05;
    if (ratio < 0.995) ratio = 0.995;
    if (ratio > 1.005) ratio = 1.005;
    const double step = kDspOutputRate / audio_output_rate() * ratio;

    int made = n;
    // Interpolation reads pairs k and k + 1, so the last output needs floor(x) + 2 pairs in the
    // ring. A null dsp counts as zero pairs, gives made = 0 and is never peeked or consumed.
    if (a < std::floor(r.position + (n - 1) * step) + 2) {
        if (avail <= 1 || a - 2 - r.position <= 0) made = 0;
        else {
            // The count of outputs whose second pair still exists. With 100 pairs, position 0 and
            // step 0.6675, floor(98 / 0.6675) + 1 = 147; the last one reads at 97.455, thus pairs
            // 97 and 98.
            double m = std::floor((a - 2 - r.position) / step) + 1;
            made = m < n ? static_cast<int>(m) : n;
        }
    }
    for (int i = 0; i < made; ++i) {
        const double x = r.position + i * step;
        const uint32_t k = static_cast<uint32_t>(std::floor(x));
        const double f = x - k;
        int16_t l0, r0, l1, r1;
        dsp_output_peek(dsp, k, &l0, &r0);
        dsp_output_peek(dsp, k + 1, &l1, &r1);
        int left = static_cast<int>(l0 + (l1 - l0) * f);
        int right = static_cast<int>(r0 + (r1 - r0) * f);
        // The gain climbs from 0 in steps of 1/64 per pair, and the count carries over between
        // calls, so a short buffer does not cut the ramp.
        if (r.fade_in) {
            const int g = r.fade_count < kFadePairs ? r.fade_count : kFadePairs;
            left = left * g / kFadePairs;
            right = right * g / kFadePairs;
            if (++r.fade_count >= kFadePairs) r.fade_in = 0;
        }
        out[2 * i] = clamp16(left);
        out[2 * i + 1] = clamp16(right);
    }
    if (made > 0) {
        r.last_left = out[2 * (made - 1)];
        r.last_right = out[2 * (made - 1) + 1];
        // Only whole pairs leave the ring; the fraction stays as the next call's start, so the
        // waveform continues without a jump.
        const double end = r.position + made * step;
        const double whole = std::floor(end);
        dsp_output_consume(dsp, static_cast<uint32_t>(whole));
        r.position = end - whole;
    }
    // On an underrun the last pair fades to silence over up to 64 pairs and the next sound is set
    // to fade in, avoiding a click at either edge.
    if (made < n) {
        r.fade_in = 1;
        r.fade_count = 0;
        audio_stats_note_underflow(avail);
        for (int j = 0; made + j < n; ++j) {
            int left = 0, right = 0;
            if (j < kFadePairs) {
                left = r.last_left * (kFadePairs - j) / kFadePairs;
                right = r.last_right * (kFadePairs - j) / kFadePairs;
            }
            out[2 * (made + j)] = static_cast<int16_t>(left);
            out[2 * (made + j) + 1] = static_cast<int16_t>(right);
        }
        // Cleared so that a further call with nothing to play gives silence instead of repeating
        // the fade.
        r.last_left = 0;
        r.last_right = 0;
    }
}

// Copies the blocks straight into sound RAM in place of the byte-by-byte port transfer, then
// starts the SPC700 in one of three ways, depending on whether the boot program was mapped on
// entry and on wait. Failures return false with the CPU record untouched.
bool apu_upload_hle(RecompCpu* cpu, int finish, int wait) {
    ApuState* apu = sync_apu();
    ConsoleState* con = sync_console();
    if (!apu || !con || !cpu->wram) return false;
    const uint16_t d = cpu->d;
    const uint32_t ptr = static_cast<uint32_t>(cpu->wram[d]) | static_cast<uint32_t>(cpu->wram[(d + 1) & 0xFFFF]) << 8 |
                         static_cast<uint32_t>(cpu->wram[(d + 2) & 0xFFFF]) << 16;
    // The stream may lie in WRAM or in the cartridge image.
    const uint8_t* src = host_pointer_for_address(ptr);

    host_runtime_lock();
    console_apu_settle(con);
    // Sampled before the drain, because the SPC700 runs there and may change the mapping.
    const bool boot_mapped = apu->boot_mapped != 0;
    if (!apu_drain_port_queue(apu, kDrainBudget)) {
        std::fprintf(stderr, "[apu] queued port events did not reach upload boundary\n");
        host_runtime_unlock();
        return false;
    }
    if (wait && !boot_mapped) {
        if (!apu_wait_ipl_ready(apu, 1, apu->in_ports[1], kPortSyncBudget)) {
            std::fprintf(stderr,
                         "[apu] SPC transfer-ready timeout pc=%04x stopped=%d in=%02x%02x out=%02x%02x edge=%02x%02x "
                         "buf=%02x%02x\n",
                         apu->spc->pc, apu->spc->stopped, apu->in_ports[0], apu->in_ports[1], apu->out_ports[0],
                         apu->out_ports[1], apu->ram[0], apu->ram[1], apu->ram[4], apu->ram[5]);
            host_runtime_unlock();
            return false;
        }
    }
    apu_clear_port_queue(apu);

    // Every byte read from the stream must lie inside WRAM or the ROM image.
    auto bad_stream = [&]() {
        std::fprintf(stderr, "[apu] bad SPC upload stream at %02X:%04X\n", (ptr >> 16) & 0xFF, ptr & 0xFFFF);
        host_runtime_unlock();
        return false;
    };
    int blocks = 0;
    uint16_t start = 0;
    // Each block is a little-endian count and address followed by its bytes; a zero count ends the
    // stream and its address is the entry point. So 02 00 00 05 AA BB 00 00 00 06 puts AA at $0500
    // and BB at $0501 and gives start $0600.
    for (;;) {
        if (!host_range_is_mapped(src, 4)) return bad_stream();
        const uint16_t count = static_cast<uint16_t>(src[0] | src[1] << 8);
        const uint16_t addr = static_cast<uint16_t>(src[2] | src[3] << 8);
        src += 4;
        if (count == 0) {
            start = addr;
            break;
        }
        if (++blocks > kUploadMaxBlocks) return bad_stream();
        if (!host_range_is_mapped(src, count)) return bad_stream();
        // Addresses wrap at 64 KB, and the store bypasses apu_write, so bytes landing on
        // $00F0-$00FF change RAM but no register.
        for (uint32_t j = 0; j < count; ++j) apu->ram[(addr + j) & 0xFFFF] = src[j];
        src += count;
    }

    if (boot_mapped) {
        // Noted before the ports are zeroed, while the latched value is still there; it also
        // clears that port's pending mark in the statistics.
        audio_stats_note_apu_port_read(1, apu->in_ports[1]);
        for (int i = 0; i < 4; ++i) apu->in_ports[i] = apu->out_ports[i] = 0;
        apu->boot_mapped = 0;
        con->apu_credit = 0;
        // With no cycles owed, the next APU step fetches an instruction at once from the new
        // program counter.
        apu->cycles_left = 0;
        if (start != 0) {
            apu->spc->a = apu->spc->x = apu->spc->y = 0;
            if (apu->spc->sp == 0) apu->spc->sp = 0xEF;
            apu->spc->pc = start;
        }
    } else if (wait) {
        if (!apu_ipl_execute(apu, start, kPortSyncBudget)) {
            std::fprintf(stderr, "[apu] SPC transfer terminator timed out\n");
            host_runtime_unlock();
            return false;
        }
    } else {
        // Without the handshake the running sound program carries on with the new data; the start
        // address is not used.
        for (int i = 0; i < 4; ++i) apu->in_ports[i] = apu->out_ports[i] = 0;
    }
    g_io.pace_last_touch = g_bus.apu_touch;
    g_io.pace_last_clock = g_cpu.master_clock;
    host_runtime_unlock();

    if (finish) {
        cpu->a &= 0xFF00;
        cpu->x = cpu->y = 0;
        cpu->flag_z = 1;
        cpu->flag_n = 0;
        // The packed status byte has to agree with the separate flags: 0x7D clears N and Z, then Z
        // is set, so 0xB0 becomes 0x32.
        cpu->p = static_cast<uint8_t>((cpu->p & 0x7D) | 0x02);
    }
    return true;
}

bool apu_upload_and_return(RecompCpu* cpu) { return apu_upload_hle(cpu, 1, 0); }
