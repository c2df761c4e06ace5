// The game's hooks table and its frame hook: what is particular to this game
// reaches the generic runtime through one constant GameHooks table ("qvr1").
// The frame hook runs one console frame: it sets the master-clock deadline,
// enters the game's NMI routine when NMI is enabled, and runs the game's code
// under the scheduler until the deadline. The after-load hook puts the host's
// functions behind the game's host calls (game/host_calls.h: the widescreen
// and the prefetch guard), installs the interpreter pre-opcode hooks of
// the widened level streaming and turns on the interpreter's game-specific
// PEA $C2AE behaviour.
#pragma once

#include <cstdint>

struct GameHooks;
struct RecompCpu;

// Console frame: 1364 master clocks per line, 262 lines.
constexpr uint64_t kGameFrameClocks = 357368;
constexpr uint32_t kGameResetEntry = 0x008000;
constexpr uint32_t kGameNmiEntry = 0x00A968;

// Frame-hook state; travels with snapshots in the host section.
struct GameFrameState {
    uint8_t started;      // 0 until the first frame hook ran
    uint64_t deadline;    // master clock at which the current frame's run ends; 0 unset
    uint32_t resume_pc;   // 24-bit, where the next frame continues
    uint32_t last_result; // result of the last run; 0: the game's code stopped
};
GameFrameState* game_frame_state();

const GameHooks* game_hooks_get();

// After the ROM is loaded: the routines' host calls, the four pre-opcode
// hooks and the PEA switch.
void game_init_hook();
// Runs one frame; returns the next deadline.
uint64_t game_frame_hook();
uint32_t game_resume_pc();
// The last run result; 0 means the game's code stopped.
uint32_t game_is_running();

// Pre-opcode hooks at the level-column streamers' SBC #$0100 / SBC #$0108
// (back-step) and LDA #$0020 / LDA #$0021 (column count).
int64_t ws_backstep_preop_hook(RecompCpu* cpu, uint32_t pc24);
int64_t ws_column_count_preop_hook(RecompCpu* cpu, uint32_t pc24);
// The translated column builders' and uploads' column choice: A = the
// selected level x of the column.
void ws_column_select_hook(RecompCpu* cpu);
// The element drawing body's item x word: A with bit 15 set where the
// widened view puts the item right of 255 (bit 8 set).
void ws_obj_size_bit_hook(RecompCpu* cpu);
// The row builders' camera shift and the first-screen fill's back-step and
// column count, as values passed to the host.
uint16_t ws_shift_begin_value(RecompCpu* cpu, uint16_t second_layer);
uint16_t ws_shift_end_value(RecompCpu* cpu, uint16_t);
uint16_t ws_shift_active_value(RecompCpu* cpu, uint16_t);
uint16_t ws_backstep_value(RecompCpu* cpu, uint16_t native);
uint16_t ws_column_count_value(RecompCpu* cpu, uint16_t native);
uint16_t ws_wide_spawn_fixup_value(RecompCpu* cpu, uint16_t);
// The sprite window tests' margins and widths and the drawing pass's
// screen-x window, widened by the widescreen geometry.
uint16_t ws_screen_x_adjust_value(RecompCpu* cpu, uint16_t x);
uint16_t ws_screen_x_adjust_right_value(RecompCpu* cpu, uint16_t x);
uint16_t ws_x_to_wide_value(RecompCpu* cpu, uint16_t x);
uint16_t ws_x_right_edge_value(RecompCpu* cpu, uint16_t x);
// The sprite walk's prefetch transaction: 1 when the host opened one.
uint16_t prefetch_begin_value(RecompCpu* cpu, uint16_t);
// The rope columns: a native screen x in the wide picture, and the OAM
// high-table words of their entries.
uint16_t ws_x_rebase_value(RecompCpu* cpu, uint16_t x);
uint16_t ws_oam_high_merge_combine(RecompCpu* cpu, uint16_t mask, uint16_t flags, uint16_t);
uint16_t ws_oam_high_merge2_combine(RecompCpu* cpu, uint16_t mask, uint16_t word, uint16_t x);

// The game's music request in WRAM: the music it wants (the cue) and
// whether a song is to play (non-zero), for a replacement music pack.
struct GameMusicCue {
    uint16_t cue;
    uint16_t play;
};
GameMusicCue game_music_cue(const uint8_t* wram);

// Back to the start-up state. For tests and a fresh runtime.
void game_hooks_reset();
