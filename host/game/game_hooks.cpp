#include "game_hooks.h"

#include "bus.h"
#include "frame_compose.h"
#include "host_calls.h"
#include "interp/interp65816.h"
#include "interp/interp_bridge.h"
#include "interp/interp_hooks.h"
#include "margin_proxy.h"
#include "placement_hooks.h"
#include "prefetch_guard.h"
#include "recomp_cpu.h"
#include "recomp_kit.h"
#include "runtime.h"
#include "interp/scheduler.h"
#include "snapshot_hooks.h"
#include "snes/system/console.h"
#include "stream_hooks.h"
#include "wram/level_setup.h"
#include "ws_geometry.h"

namespace {

constexpr GameFrameState kStart = {0, 0, kGameResetEntry, 1};
GameFrameState g_frame = kStart;

void game_post_frame() { ws_compose_frame(); }

void game_snapshot_load_entry(StateStream* stream, uint32_t version) { game_snapshot_load_hook(stream, version); }

const GameHooks kGameHooks = {
    "qvr1",
    game_init_hook,
    game_frame_hook,
    game_post_frame,
    "qvr1s",
    game_snapshot_save_hook,
    game_snapshot_load_entry,
    game_after_load_hook,
    {0, 0, 0, 0, 0, 0, 0, 0},
};

// ---- CPU record utilities beyond the kit's ----------------------------------

// N and Z from all 16 bits, whatever the M flag.
inline void tu_set_a_nz(RecompCpu* cpu, uint16_t v) {
    tu_set_a(cpu, v);
    cpu->flag_z = v == 0;
    cpu->flag_n = (v >> 15) & 1;
    cpu->p = static_cast<uint8_t>((cpu->p & 0x7D) | cpu->flag_z << 1 | cpu->flag_n << 7);
}

// The native four-byte interrupt frame in both modes (bank, high, low, P):
// every RTI of this system pulls four bytes, so the stack stays balanced.
// Neither I nor D is set and the program bank is left as it is.
void tu_push_interrupt_frame(RecompCpu* cpu, uint32_t ret) {
    tu_pack_p(cpu);
    kit_push8(cpu, static_cast<uint8_t>(ret >> 16));
    kit_push8(cpu, static_cast<uint8_t>(ret >> 8));
    kit_push8(cpu, static_cast<uint8_t>(ret));
    kit_push8(cpu, cpu->p);
}

// A timer IRQ is pending and unmasked. The game's IRQ handler does nothing,
// but the scheduler run stops whenever one is pending.
bool irq_blocks_run(const RecompCpu* cpu, const ConsoleState* con) {
    return con && con->irq_flag && !cpu->flag_i;
}

} // namespace

GameFrameState* game_frame_state() { return &g_frame; }

const GameHooks* game_hooks_get() { return &kGameHooks; }

void game_hooks_reset() { g_frame = kStart; }

GameMusicCue game_music_cue(const uint8_t* wram) {
    auto word = [wram](uint16_t a) { return static_cast<uint16_t>(wram[a] | wram[a + 1] << 8); };
    return GameMusicCue{word(wram::LoadedSongNumber), word(wram::SongPlayingFlag)};
}

uint32_t game_resume_pc() { return g_frame.resume_pc & 0xFFFFFF; }

uint32_t game_is_running() { return g_frame.last_result; }

int64_t ws_backstep_preop_hook(RecompCpu* cpu, uint32_t pc24) {
    const uint16_t native = (pc24 & 0xFFFF) == 0x9EC4 ? 256 : 264;
    const uint16_t wide = stream_backstep_distance(cpu, native);
    if (wide == native) return 0;
    // The SBC of the native distance that follows leaves A - wide.
    tu_set_a(cpu, static_cast<uint16_t>(tu_get_a(cpu) + native - wide));
    return 0;
}

int64_t ws_column_count_preop_hook(RecompCpu* cpu, uint32_t pc24) {
    const uint16_t native = (pc24 & 0xFFFF) == 0x9ED6 ? 32 : 33;
    const uint16_t wide = stream_column_count(cpu, native);
    if (wide == native) return 0;
    tu_set_a_nz(cpu, wide);
    interp_redirect_pc((pc24 + 3) & 0xFFFFFF);
    return 0;
}

void ws_column_select_hook(RecompCpu* cpu) { cpu->a = stream_column_select(cpu, cpu->a); }

uint16_t ws_shift_begin_value(RecompCpu* cpu, uint16_t second_layer) {
    stream_camera_shift_begin(cpu, static_cast<uint8_t>(second_layer));
    return 0;
}

uint16_t ws_shift_end_value(RecompCpu* cpu, uint16_t) { return stream_camera_shift_end(cpu); }

uint16_t ws_shift_active_value(RecompCpu* cpu, uint16_t) { return stream_camera_shift_active(cpu) ? 1 : 0; }

uint16_t ws_backstep_value(RecompCpu* cpu, uint16_t native) { return stream_backstep_distance(cpu, native); }

uint16_t ws_column_count_value(RecompCpu* cpu, uint16_t native) { return stream_column_count(cpu, native); }

uint16_t ws_screen_x_adjust_value(RecompCpu*, uint16_t x) { return ws_screen_x_adjust(x); }

uint16_t ws_screen_x_adjust_right_value(RecompCpu*, uint16_t x) { return ws_screen_x_adjust_right(x); }

uint16_t ws_x_to_wide_value(RecompCpu*, uint16_t x) { return ws_x_to_wide(x); }

uint16_t ws_x_right_edge_value(RecompCpu*, uint16_t x) { return ws_x_right_edge(x); }

void ws_obj_size_bit_hook(RecompCpu* cpu) { cpu->a = ws_obj_size_bit(cpu->a); }

uint16_t prefetch_begin_value(RecompCpu* cpu, uint16_t) { return prefetch_transaction_begin(cpu) ? 1 : 0; }

uint16_t ws_x_rebase_value(RecompCpu*, uint16_t x) { return ws_x_rebase(x); }

uint16_t ws_wide_spawn_fixup_value(RecompCpu* cpu, uint16_t) { return stream_wide_spawn_fixup(cpu) ? 1 : 0; }

uint16_t ws_oam_high_merge_combine(RecompCpu*, uint16_t mask, uint16_t flags, uint16_t) {
    return ws_oam_high_merge(mask, flags);
}

uint16_t ws_oam_high_merge2_combine(RecompCpu*, uint16_t mask, uint16_t word, uint16_t x) {
    return ws_oam_high_merge2(word, mask, x);
}

void game_init_hook() {
    // The translated routines' calls into the host (game/host_calls.h),
    // filled through their objects: the compiler checks each function
    // against its call's kind, and a call renamed or gone fails this build.
    kit_host_hook_set(host_call::margin_proxies_inject, margin_proxies_inject);
    kit_host_hook_set(host_call::margin_proxies_restore, margin_proxies_restore);
    kit_host_hook_set(host_call::stream_column_select, ws_column_select_hook);
    kit_host_value_set(host_call::stream_shift_begin, ws_shift_begin_value);
    kit_host_value_set(host_call::stream_shift_end, ws_shift_end_value);
    kit_host_value_set(host_call::stream_shift_active, ws_shift_active_value);
    kit_host_value_set(host_call::stream_backstep, ws_backstep_value);
    kit_host_value_set(host_call::stream_column_count, ws_column_count_value);
    kit_host_value_set(host_call::screen_x_adjust, ws_screen_x_adjust_value);
    kit_host_value_set(host_call::screen_x_adjust_right, ws_screen_x_adjust_right_value);
    kit_host_value_set(host_call::x_to_wide, ws_x_to_wide_value);
    kit_host_value_set(host_call::x_right_edge, ws_x_right_edge_value);
    kit_host_hook_set(host_call::obj_size_bit, ws_obj_size_bit_hook);
    kit_host_value_set(host_call::prefetch_begin, prefetch_begin_value);
    kit_host_hook_set(host_call::prefetch_end, prefetch_transaction_end);
    kit_host_value_set(host_call::x_rebase, ws_x_rebase_value);
    kit_host_value_set(host_call::stream_wide_spawn_fixup, ws_wide_spawn_fixup_value);
    kit_host_combine_set(host_call::ws_oam_high_merge, ws_oam_high_merge_combine);
    kit_host_combine_set(host_call::ws_oam_high_merge2, ws_oam_high_merge2_combine);
    interp_add_pre_opcode_hook(0x809EC4, ws_backstep_preop_hook);
    interp_add_pre_opcode_hook(0x809ED6, ws_column_count_preop_hook);
    interp_add_pre_opcode_hook(0x80C56E, ws_backstep_preop_hook);
    interp_add_pre_opcode_hook(0x80C57D, ws_column_count_preop_hook);
    interp_set_pea_c2ae_clears_y(true);
    // The game code whose interpreted runs the write log scopes by default.
    interp_set_wlog_default_target(0xBB8CB5);
}

uint64_t game_frame_hook() {
    GameFrameState& g = g_frame;
    RecompCpu* cpu = &g_cpu;
    ConsoleState* con = runtime_console();
    const bool first = g.started == 0;
    stream_frame_begin(runtime_wram());

    // A frame ends at most one frame's clocks ahead. A deadline further out
    // (only a damaged state file can hold one) would make this frame run for
    // as long as it says, so it starts over from the clock.
    if (g.deadline == 0 || (g.deadline > cpu->master_clock && g.deadline - cpu->master_clock > kGameFrameClocks))
        g.deadline = cpu->master_clock + kGameFrameClocks;
    // A deadline the clock has passed catches up by whole frames, in one step
    // however far behind it is.
    if (g.deadline <= cpu->master_clock)
        g.deadline += ((cpu->master_clock - g.deadline) / kGameFrameClocks + 1) * kGameFrameClocks;
    lle_set_deadline(g.deadline);

    if (first) {
        // Power-on registers; the clocks keep running from where they are.
        const uint64_t cycles = cpu->cycles, clock = cpu->master_clock, prev = cpu->prev_master_clock;
        cpu_state_init(cpu, runtime_wram());
        cpu->cycles = cycles;
        cpu->master_clock = clock;
        cpu->prev_master_clock = prev;
        g.started = 1;
    }
    const uint32_t resume_before = g.resume_pc;
    if (!first && con && con->nmi_enable) {
        con->nmi_flag = 1;
        tu_push_interrupt_frame(cpu, g.resume_pc);
        g.last_result = static_cast<uint32_t>(interp_run_from_host(cpu, kGameNmiEntry));
    } else {
        g.last_result = static_cast<uint32_t>(interp_run_from_host(cpu, g.resume_pc));
    }
    g.resume_pc = lle_resume_pc() & 0xFFFFFF;
    // A pending timer IRQ stops every scheduler run at once. Nothing in the
    // game services it (its handler only returns), so it is acknowledged as a
    // read of the timer flag would and the run continues; otherwise such an
    // IRQ would cut every frame short.
    while (g.last_result != 0 && !lle_frame_aborted() && !g_bus.off_rails && cpu->master_clock < g.deadline &&
           irq_blocks_run(cpu, con)) {
        con->irq_flag = 0;
        g.last_result = static_cast<uint32_t>(interp_run_from_host(cpu, g.resume_pc));
        g.resume_pc = lle_resume_pc() & 0xFFFFFF;
    }
    lle_set_deadline(0);
    if (lle_frame_aborted()) {
        // A frame cut off by the watchdog keeps the previous resume address
        // and deadline; the next frame catches the deadline up.
        g.resume_pc = resume_before;
        return g.deadline;
    }

    if (cpu->master_clock < g.deadline) {
        cpu->master_clock = g.deadline;
        if (con) console_advance_clock(con, cpu->master_clock);
    }
    g.deadline += kGameFrameClocks;
    return g.deadline;
}
