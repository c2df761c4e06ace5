// Runtime lifecycle and frame entry.
#include "runtime.h"

#include "snes/apu/apu_sync.h"
#include "bus.h"
#include "dispatch.h"
#include "util/env.h"
#include "host_services.h"
#include "interp/interp_bridge.h"
#include "snes/system/io_routing.h"
#include "recomp_cpu.h"
#include "recomp_stack.h"
#include "runtime_state.h"
#include "util/runtime_util.h"
#include "interp/scheduler.h"
#include "diag/tier2_journal.h"
#include "trace.h"
#include "snes/apu/apu.h"
#include "snes/apu/audio_stats.h"
#include "snes/cart/cart.h"
#include "snes/system/console.h"
#include "snes/system/dma.h"
#include "snes/apu/dsp.h"
#include "snes/msu1/msu1.h"
#include "snes/ppu/ppu.h"
#include "snes/system/system_bus.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// Size in bytes of the zeroed SRAM that recomp_runtime_init gives a machine created without a ROM.
constexpr uint32_t kNoRomSramBytes = 2048;
constexpr uint32_t kResumeKeepPairs = 1068;
// Counted in audio_set_paused(0) calls, not in video frames: the hold moves only when the host
// calls it again.
constexpr int kResumeHoldFrames = 30;
// Tied to the 128 and 129 in audio_render's blend; changed alone, the ramp would no longer begin
// at the held sample with weights summing to the divisor.
constexpr int kFadeSteps = 128;

// The console is owned here and freed by recomp_runtime_init and runtime_shutdown. The hooks, the
// table and the render steps are borrowed pointers and are never freed.
struct RuntimeState {
    ConsoleState* console;
    const GameHooks* hooks;
    const RecompTableEntry* table;
    uint32_t table_count;
    RuntimeFrameCallback frame_callback;
    bool manifest_registered;
    bool missing_hooks_reported;
    int fps_count;
    int64_t fps_second; // -1: none remembered
    int exec_mode;      // -1: not read yet
    const FrameRenderSteps* render_steps;
};

// Initialized by position, so a new or moved field needs its value at the same place; the two -1
// entries are fps_second and exec_mode.
RuntimeState g_rt = {nullptr, nullptr, nullptr, 0, nullptr, false, false, 0, -1, -1, nullptr};
alignas(64) uint8_t g_wram[kRuntimeWramSize];

// Native mode with 16-bit accumulator and index registers, decimal off, IRQs masked and the stack
// at the top of page 1. It writes the console's own CPU record, not g_cpu, and runs after
// console_reset so that these values stand.
void core_cpu_native(CoreCpuRegs* r) {
    r->flag_e = 0;
    r->flag_m = 0;
    r->flag_x = 0;
    r->flag_d = 0;
    r->flag_i = 1;
    r->sp = 0x01FF;
    r->d = 0;
}

// The message is printed once until runtime_set_game_hooks is called again, so a host that calls
// runtime_run_frame in a loop does not flood stderr.
bool hooks_present(const char* what) {
    if (g_rt.hooks) return true;
    if (!g_rt.missing_hooks_reported)
        std::fprintf(stderr, "[runtime] %s: no game hooks registered (runtime_set_game_hooks)\n", what);
    g_rt.missing_hooks_reported = true;
    return false;
}

// Cycles still owed are settled before the base moves. The base follows the frame counter, so
// runtime_reset clears the counter first and gets 0. The cast comes before the multiplication to
// keep the product in 64 bits.
void anchor_apu_timebase() {
    console_apu_settle(g_rt.console);
    if (g_rt.console && g_rt.console->apu)
        apu_reset_timebase(g_rt.console->apu,
                           static_cast<uint64_t>(g_runtime_frame.frame_counter) * kApuGuestCyclesPerFrame);
}

} // namespace

void runtime_set_game_hooks(const GameHooks* hooks) {
    g_rt.hooks = hooks;
    g_rt.missing_hooks_reported = false;
    msu1_init();
    tier2_set_game_name(hooks && hooks->name ? hooks->name : nullptr);
    if (!g_rt.manifest_registered) {
        g_rt.manifest_registered = true;
        tier2_manifest_register_at_exit();
    }
}

const GameHooks* runtime_game_hooks() { return g_rt.hooks; }

// Only remembers the table; recomp_runtime_init installs it, so a call after that takes effect at
// the next init.
void runtime_set_dispatch_table(const RecompTableEntry* table, uint32_t count) {
    g_rt.table = table;
    g_rt.table_count = count;
}

ConsoleState* runtime_console() { return g_rt.console; }
uint8_t* runtime_wram() { return g_wram; }
void runtime_set_frame_callback(RuntimeFrameCallback fn) { g_rt.frame_callback = fn; }

ConsoleState* recomp_runtime_init(const uint8_t* rom, uint32_t size) {
    if (!hooks_present("recomp_runtime_init")) return nullptr;
    // The old machine goes before the new one is made: a failure further down leaves
    // runtime_console() null, and pointers taken from the old console are dead either way.
    if (g_rt.console) {
        console_free(g_rt.console);
        g_rt.console = nullptr;
    }
    ConsoleState* con = console_create(g_wram);
    if (!con) return nullptr;
    g_cpu.wram = g_wram; // the CPU record works on the process's WRAM
    // The cartridge keeps the address of a field in the global g_cpu, which outlives every
    // console.
    cart_set_clock_source(con->cart, &g_cpu.prev_master_clock);
    // Installed before after_rom_load runs, so that hook can replace it; the generic hooks install
    // an empty table there.
    recomp_table_install(g_rt.table, g_rt.table_count);
    if (size != 0) {
        if (!console_load_rom(con, rom, size)) {
            console_free(con);
            return nullptr;
        }
        g_rt.console = con;
        bus_configure(con, con->cart, con->cart->rom, con->cart->rom_size);
        if (g_rt.hooks->after_rom_load) g_rt.hooks->after_rom_load();
        console_reset(con, 1);
        // The master clock is not restarted for a new machine, so the anchor takes its present
        // value rather than 0.
        con->clock_anchor = g_cpu.master_clock;
        core_cpu_native(con->cpu);
    } else {
        CartState* cart = con->cart;
        std::free(cart->sram);
        cart->sram = static_cast<uint8_t*>(std::calloc(1, kNoRomSramBytes));
        // A failed allocation leaves a null pointer with size 0, so the two fields always agree.
        cart->sram_size = cart->sram ? kNoRomSramBytes : 0;
        g_rt.console = con;
        bus_configure(con, cart, nullptr, 0);
        if (g_rt.hooks->after_rom_load) g_rt.hooks->after_rom_load();
        ppu_reset(con->ppu);
        dma_reset(con->dma);
    }
    g_runtime_frame.frame_start_clock = g_cpu.master_clock;
    anchor_apu_timebase();
    return con;
}

// Shift 0 treats pad 1 and shift 12 pad 2. Both directions of a pair are dropped, neither wins:
// 0x070 (Up, Down, Left) becomes 0x040 (Left), while 0x050 (Up, Left) is unchanged.
uint32_t runtime_sanitize_pads(uint32_t pads) {
    for (int shift = 0; shift <= 12; shift += 12) {
        const uint32_t ud = 0x30u << shift, lr = 0xC0u << shift;
        if ((pads & ud) == ud) pads &= ~ud;
        if ((pads & lr) == lr) pads &= ~lr;
    }
    return pads;
}

void runtime_run_frame(uint32_t pads) {
    ConsoleState* con = g_rt.console;
    if (!hooks_present("runtime_run_frame") || !con) return;
    pads = runtime_sanitize_pads(pads);
    con->pad1 = static_cast<uint16_t>(pads & 0xFFF);
    con->pad2 = static_cast<uint16_t>((pads >> 12) & 0xFFF);
    g_runtime_frame.frame_start_clock = g_cpu.master_clock;
    g_runtime_frame.frame_running = 1;
    recomp_frame_watchdog_arm();
    if (g_rt.hooks->frame_entry) g_rt.hooks->frame_entry();
    // The APU cycles the frame's runs owe, before the frame's bookkeeping
    // looks at the APU (under the lock the host's audio reader takes).
    if (con->apu_owed != 0) {
        host_runtime_lock();
        console_apu_settle(con);
        host_runtime_unlock();
    }
    // A frame cut off by the watchdog unwound through its returns; the
    // bridge and scheduler state start over, the frame's bookkeeping runs.
    if (lle_frame_aborted()) scheduler_reset();

    // The callback, the statistics hook and the traces run before the counter is stored, so they
    // see the number of the frame just run; the first is 0.
    const uint32_t frame = g_runtime_frame.frame_counter;
    if (g_rt.frame_callback) g_rt.frame_callback(frame, g_wram);
    stats_frame_hook(frame);
    trace_wram_frame();
    trace_apuram_frame();
    trace_dspreg_frame();
    trace_dspout_frame();
    g_runtime_frame.frame_counter = frame + 1;
    apu_sync_frame_boundary();

    if (env_present("KESTRUN_FPS")) {
        g_rt.fps_count++;
        const int64_t now = static_cast<int64_t>(std::time(nullptr));
        // The first call only remembers the second. Later, the frame that first sees a new second
        // is still counted in the figure it prints, then the count restarts.
        if (g_rt.fps_second >= 0 && now != g_rt.fps_second) {
            std::fprintf(stderr, "[fps] %d fps (frame=%d)\n", g_rt.fps_count,
                         static_cast<int>(g_runtime_frame.frame_counter));
            g_rt.fps_count = 0;
        }
        g_rt.fps_second = now;
    }
}

void runtime_reset(uint32_t flags) {
    ConsoleState* con = g_rt.console;
    // Cleared even when there is no machine, and ahead of anchor_apu_timebase, which derives the
    // APU's base from it.
    g_runtime_frame.frame_counter = 0;
    g_runtime_frame.frame_running = 0;
    g_runtime_frame.frame_start_clock = g_cpu.master_clock;
    g_bus.io_touch = 0;
    g_bus.apu_touch = 0;
    g_io.pace_last_touch = 0;
    g_io.pace_last_clock = g_cpu.master_clock;
    if (!con) return;
    console_reset(con, 1);
    con->clock_anchor = g_cpu.master_clock;
    core_cpu_native(con->cpu);
    ppu_reset(con->ppu);
    anchor_apu_timebase();
    if (!(flags & 1) && con->cart && con->cart->sram) std::memset(con->cart->sram, 0, con->cart->sram_size);
    // The fade state is shared with audio_render, which works under the same lock.
    host_runtime_lock();
    g_audio_fade = AudioFadeState{};
    host_reset_notify(host_notify_record());
    host_runtime_unlock();
}

void audio_render(int16_t* out, int n) {
    if (n <= 0) return;
    host_runtime_lock();
    ConsoleState* con = g_rt.console;
    DspState* dsp = con && con->apu ? con->apu->dsp : nullptr;
    apu_resample_output(dsp, out, n);
    msu1_mix(out, n);
    AudioFadeState& f = g_audio_fade;
    // Blends from the held sample to the live one with weights b-1 and 129-b, which sum to 128. At
    // b=128 the live part is 1/128; at b=65, held 1000 and live 200 give 600; at b=1 the output is
    // the live sample. A buffer shorter than the fade leaves the rest in f.steps for the next
    // call.
    for (int i = 0; i < n && f.steps > 0; ++i) {
        const int b = f.steps;
        out[2 * i] = static_cast<int16_t>(((b - 1) * f.held_left + out[2 * i] * (129 - b)) / 128);
        out[2 * i + 1] = static_cast<int16_t>(((b - 1) * f.held_right + out[2 * i + 1] * (129 - b)) / 128);
        f.steps = b - 1;
    }
    // Taken after the mix and the fade, so a later fade starts from the sample really delivered
    // and has no jump.
    f.last_left = out[2 * (n - 1)];
    f.last_right = out[2 * (n - 1) + 1];
    host_runtime_unlock();
}

// Meant to be called repeatedly with the current state. Pausing cancels a running fade; resuming
// fades from the last delivered sample and starts the hold. While the hold lasts, each unpaused
// call trims the DSP's queued output: a drop restarts the fade and the hold, a call without one
// counts the hold down, so it ends after 30 calls in a row without a drop.
void audio_set_paused(int paused) {
    AudioFadeState& f = g_audio_fade;
    if (!paused && !f.paused && f.hold == 0) return;
    host_runtime_lock();
    if (paused && !f.paused) {
        f.hold = 0;
        f.steps = 0;
    } else if (!paused && f.paused) {
        f.hold = kResumeHoldFrames;
        f.held_left = f.last_left;
        f.held_right = f.last_right;
        f.steps = kFadeSteps;
    } else if (!paused && f.hold > 0) {
        ConsoleState* con = g_rt.console;
        DspState* dsp = con && con->apu ? con->apu->dsp : nullptr;
        const uint32_t dropped = dsp ? dsp_output_trim(dsp, kResumeKeepPairs) : 0;
        if (dropped) {
            audio_stats_note_resume_drop(dropped, dsp_output_available(dsp));
            f.held_left = f.last_left;
            f.held_right = f.last_right;
            f.steps = kFadeSteps;
            f.hold = kResumeHoldFrames;
        } else {
            f.hold--;
        }
    }
    f.paused = paused ? 1 : 0;
    host_runtime_unlock();
}

int execution_mode(int default_mode) {
    // Once a mode is stored, later calls return it whatever default they pass. An unset, empty or
    // unrecognized variable gives the first caller's default.
    if (g_rt.exec_mode >= 0) return g_rt.exec_mode;
    int mode = default_mode;
    const char* v = env_value("KESTRUN_EXECUTION_MODE");
    if (v && *v) {
        if (text_equal_nocase(v, "hle")) mode = 0;
        else if (text_equal_nocase(v, "lle")) mode = 1;
        else std::fprintf(stderr, "[execution_mode] ignoring KESTRUN_EXECUTION_MODE='%s' (expected hle or lle)\n", v);
    }
    std::fprintf(stderr, "[execution_mode] selected %s (default %s)\n", mode == 1 ? "lle" : "hle",
                 default_mode == 1 ? "lle" : "hle");
    g_rt.exec_mode = mode;
    return mode;
}

void runtime_set_render_steps(const FrameRenderSteps* steps) { g_rt.render_steps = steps; }

const FrameRenderSteps* runtime_render_steps() { return g_rt.render_steps; }

void runtime_render_frame(uint32_t* pixels, uint32_t pitch, uint32_t flags) {
    ConsoleState* con = g_rt.console;
    if (!con) return;
    PpuState* ppu = con->ppu;
    uint32_t* const kept_output = ppu->output;
    const uint32_t kept_pitch = ppu->output_pitch;
    const uint32_t kept_flags = ppu->output_flags;
    ppu_set_output(ppu, pixels, pitch, flags);

    const FrameRenderSteps* steps = g_rt.render_steps;
    static constexpr FrameRenderSteps kNone = {nullptr, nullptr, nullptr, nullptr};
    if (!steps) steps = &kNone;
    if (steps->frame_begin) steps->frame_begin(ppu);

    HdmaReplay replay[8];
    const uint8_t enabled = g_io.hdma_enable_shadow;
    for (int i = 0; i < 8; ++i) {
        // A copy, so setting its enable bit from the shadow leaves the machine's own channel
        // record as it was.
        DmaChannel ch = con->dma->channels[i];
        ch.hdma_enable = (enabled >> i) & 1;
        hdma_channel_init(&replay[i], &ch);
    }
    // A line's HDMA transfer happens in its horizontal blank, after it is
    // drawn, so the value shows from the next line: the first transfer
    // follows line 0 (never displayed) and lands on the first output row.
    // A channel whose table has ended (or that has none) steps no more.
    uint32_t stepping = 0;  // the channels with a table left
    for (int i = 0; i < 8; ++i)
        if (replay[i].table) stepping |= 1u << i;
    for (int line = 0; line <= 224; ++line) {
        if (steps->line_begin) steps->line_begin(ppu, line);
        ppu_run_line(ppu, line);
        if (steps->line_end) steps->line_end(ppu, line);
        // Walks a copy of the mask, lowest channel first, so clearing a bit in stepping does not
        // disturb the loop: with 0x24 it steps channel 2, then 5.
        for (uint32_t bits = stepping; bits; bits &= bits - 1) {
            const int i = __builtin_ctz(bits);
            hdma_channel_step(&replay[i]);
            if (!replay[i].table) stepping &= ~(1u << i);
        }
    }

    if (steps->frame_end) steps->frame_end(ppu);
    ppu_latch_overscan(ppu);
    ppu_vblank_start(ppu);
    ppu_set_output(ppu, kept_output, kept_pitch, kept_flags);
}

// The hooks, the dispatch table and the chosen execution mode are kept, so recomp_runtime_init can
// follow directly; the frame callback and render steps must be set again.
void runtime_shutdown() {
    if (g_rt.console) console_free(g_rt.console);
    g_rt.console = nullptr;
    g_rt.frame_callback = nullptr;
    g_rt.render_steps = nullptr;
    g_rt.fps_count = 0;
    g_rt.fps_second = -1;
    g_runtime_frame = RuntimeFrameState{};
    // The bus from its unconfigured state: bus_configure keeps the counts of
    // I/O and APU-port accesses, against which the sound CPU is paced (the
    // pacing starts from 0 again below), so the next machine would start
    // with this one's counts.
    bus_reset();
    bus_configure(nullptr, nullptr, nullptr, 0);
    scheduler_reset();
    io_routing_reset();
    interp_bridge_reset();
    std::memset(g_wram, 0, sizeof g_wram);
    // g_cpu goes back to its initial state still bound to the static WRAM, which has just been
    // zeroed.
    cpu_state_init(&g_cpu, g_wram);
    apu_sync_reset();
}
