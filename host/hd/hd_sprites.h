// HD sprites: the active hero's sprite on entrance 22 is found in OAM,
// rendered alone into a canonical image keyed by its SHA-256, re-rendered on
// a scratch PPU per line to separate it from the background, verified at
// frame end and pasted as a four-times texture over the upscaled frame.
#pragma once

#include <cstdint>

struct PpuState;

struct HdSpriteKey {
    char key[65];
    uint32_t width, height;
    uint32_t* hd_pixels; // (4 w) x (4 h), owned, or null
};
constexpr uint32_t kHdSpriteKeyCapacity = 512;

// The per-frame state, exposed for tests and the trace.
struct HdSpriteCandidate {
    bool candidate, replaced;
    HdSpriteKey* key_record;
    int32_t run_start, run_length;
    int32_t box_x, box_y, width, height;
    int32_t flip;
    int32_t frame_width;
    char key[65];
    uint16_t animation, pose;
    uint32_t frame_counter;
};
const HdSpriteCandidate* hd_sprite_state();
uint32_t hd_sprite_key_count();

// Small OAM helpers.
int32_t hd_oam_entry_x(const PpuState* ppu, int entry);
int32_t hd_oam_entry_size(const PpuState* ppu, int entry);
bool hd_oam_entry_matches_hero(const PpuState* ppu, int entry, int32_t hero_x, uint8_t hero_attr);

// Steps of the four entry points.
void hd_sprite_frame_begin();
void hd_sprite_find_candidate(const PpuState* ppu, const uint8_t* wram, int32_t view_offset);
void hd_sprite_line(const PpuState* ppu, int32_t line);
void hd_sprite_verify(const PpuState* ppu);
void hd_sprite_frame_end_trace();
// Pastes the texture into the four-times output when the presented frame is
// the verified one.
void hd_sprite_paste(uint32_t* out, const uint32_t* frame, int32_t width);
void hd_sprites_clear_replaced();
// Frees the registry and the scratch state (tests).
void hd_sprites_reset();
