// Terrain collision B of the sprite in CurrentSpriteSlot: moves it by its X
// speed and resolves the horizontal contact (climb a step of 1 to 8 pixels
// unless the slope class reaches the limit at DP $F3, walk into a surface
// with bit 5, else a wall: x back from DP $2C, x sub-pixel and both X speeds
// 0, flag bit 1), then by its Y speed (falling: land within 4 pixels above
// the surface, flag bit 0, Y speed $FD00; else in the air, Y speed $FFFF
// when it stood on the ground; rising: through a surface with bit 6, flag
// bit 2, else a ceiling puts y back and stops it). In the frame after one
// that set bit 2 (bit 10 now) the horizontal step follows the pass-through
// rules and may lead to the pass-through vertical step. The outcome is left
// in $12A5, $0C35, $1631 and $1209 of the slot. Described by its effect: it
// yields only at its entry, and its callees do not yield while it runs.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/effects_records.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace Sprite_TerrainCollisionB_ns {

using namespace wram;

constexpr uint16_t kWasInside = 0x0400; // bit 10: bit 2 of the previous frame
constexpr uint16_t kWasOnGround = 0x0100;

struct Ops {
    RecompCpu* cpu;
    uint32_t at;

    void charge(uint32_t cycles) const { kit_charge(cpu, at, cycles); }
    uint32_t dp(uint16_t off) const {
        kit_charge_dp(cpu, at);
        return kit_dp(cpu, off);
    }
    uint16_t slot(uint16_t w) const {
        kit_charge_page_cross(cpu, at, w, cpu->x);
        return kit_rd16(cpu, kit_abs_x(cpu, w));
    }
    void set(uint16_t w, uint16_t v) const { kit_wr16(cpu, kit_abs_x(cpu, w), v); }
    void lda_slot(uint16_t w) const { kit_lda16(cpu, slot(w)); }
    void sta_slot(uint16_t w) const { set(w, cpu->a); }
    void lda_dp(uint16_t off) const { kit_lda16(cpu, kit_rd16(cpu, dp(off))); }
    void sta_dp(uint16_t off) const { kit_wr16(cpu, dp(off), cpu->a); }
    // LDA $12A5,X; ORA #bits; STA $12A5,X
    void flag(uint16_t bits) const {
        charge(kit_cycles(kW16, kW16, {0xBD, 0x09, 0x9D}));
        lda_slot(SpriteCollisionFlags);
        kit_ora16(cpu, bits);
        sta_slot(SpriteCollisionFlags);
    }
    // SEC; SBC $0BC1,X: d = A - y
    void minus_y() const {
        kit_sec(cpu);
        kit_sbc16(cpu, slot(SpriteYPos));
    }
    // LDA $9C; STA $1209,X
    void keep_surface() const {
        charge(kit_cycles(kW16, kW16, {0xA5, 0x9D}));
        lda_dp(TerrainSurfaceAttr);
        sta_slot(SpriteSurface);
    }
};

#define STB_JSR(L) KIT_EFFECT_JSR(L)
#define STB_QUERY() KIT_EFFECT_JSL(lbl::Collision_GetSurfaceYAtPoint)

// Vertical step of the pass-through mode.
KIT_EFFECT_BODY(vertical_pass) {
    Ops o{cpu, kf_.entry_addr};
    o.charge(kit_cycles(kW16, kW16, {0x20, 0x22, 0x9D, 0x38, 0xFD, 0x9D, 0x30}));
    STB_JSR(lbl::CODE_BFB0FE);                       // JSR $B0FE
    STB_QUERY();                                     // JSL $81:8000
    o.sta_slot(SpriteSurfaceHeight);                 // STA $0C35,X
    o.minus_y();                                     // SEC; SBC $0BC1,X
    o.sta_slot(SpriteSurfaceDistance);               // STA $1631,X
    if (!cpu->flag_n) o.flag(0x0004);                // BMI past; still inside
    o.keep_surface();
    o.charge(kit_cycles(kW16, kW16, {0x60}));
    return 0;
}

// Vertical step of the normal mode.
KIT_EFFECT_BODY(vertical) {
    Ops o{cpu, kf_.entry_addr};
    o.charge(kit_cycles(kW16, kW16, {0xBD, 0x10}));
    o.lda_slot(SpriteYSpeed);                        // LDA $0EF1,X
    if (cpu->flag_n) {                               // BPL rising not taken: falling
        o.charge(kit_cycles(kW16, kW16, {0x20, 0x22, 0xA8, 0x38, 0xFD, 0x10}));
        STB_JSR(lbl::CODE_BFB0FE);                   // JSR $B0FE
        STB_QUERY();                                 // JSL $81:8000
        kit_tay16(cpu);                              // TAY
        o.minus_y();                                 // SEC; SBC $0BC1,X
        bool land = !cpu->flag_n;                    // BPL land
        if (!land) {
            o.charge(kit_cycles(kW16, kW16, {0x9D, 0x18, 0x69, 0x10}));
            o.sta_slot(SpriteSurfaceDistance);       // STA $1631,X
            kit_clc(cpu);                            // CLC
            kit_adc16(cpu, 0x0004);                  // ADC #$0004
            land = !cpu->flag_n;                     // BPL land
        }
        if (land) {
            o.charge(kit_cycles(kW16, kW16, {0x98, 0x9D, 0xA5, 0x9D, 0xA9, 0x9D, 0x9E, 0x9E}));
            kit_tya16(cpu);                          // TYA
            o.sta_slot(SpriteYPos);                  // STA $0BC1,X
            o.lda_dp(TerrainSurfaceAttr);            // LDA $9C
            o.sta_slot(SpriteSurface);               // STA $1209,X
            kit_lda16(cpu, 0xFD00);                  // LDA #$FD00
            o.sta_slot(SpriteYSpeed);                // STA $0EF1,X
            o.set(SpriteYFraction, 0);               // STZ $0E21,X
            o.set(SpriteSurfaceDistance, 0);         // STZ $1631,X
            o.flag(0x0001);
            o.charge(kit_cycles(kW16, kW16, {0x60}));
            return 0;
        }
        o.charge(kit_cycles(kW16, kW16, {0x98, 0x9D, 0xBD, 0x29, 0xF0}));
        kit_tya16(cpu);                              // TYA
        o.sta_slot(SpriteSurfaceHeight);             // STA $0C35,X
        o.lda_slot(SpriteCollisionFlags);            // LDA $12A5,X
        kit_and16(cpu, kWasOnGround);                // AND #$0100
        if (!cpu->flag_z) {                          // BEQ past
            o.charge(kit_cycles(kW16, kW16, {0xA9, 0x9D}));
            kit_lda16(cpu, 0xFFFF);                  // LDA #$FFFF
            o.sta_slot(SpriteYSpeed);                // STA $0EF1,X
        }
        o.keep_surface();
        o.charge(kit_cycles(kW16, kW16, {0x60}));
        return 0;
    }
    // Rising or still.
    o.charge(kit_cycles(kW16, kW16, {0xBD, 0x85, 0x20, 0x22, 0xA8, 0x38, 0xFD, 0x9D, 0x30, 0xF0}));
    o.lda_slot(SpriteYPos);                          // LDA $0BC1,X
    o.sta_dp(PreMovePosition);                       // STA $2C
    STB_JSR(lbl::CODE_BFB0FE);                       // JSR $B0FE
    STB_QUERY();                                     // JSL $81:8000
    kit_tay16(cpu);                                  // TAY
    o.minus_y();                                     // SEC; SBC $0BC1,X
    o.sta_slot(SpriteSurfaceDistance);               // STA $1631,X
    if (cpu->flag_n || cpu->flag_z) {                // BMI / BEQ: at or above
        o.charge(kit_cycles(kW16, kW16, {0x98, 0x9D}));
        kit_tya16(cpu);                              // TYA
        o.sta_slot(SpriteSurfaceHeight);             // STA $0C35,X
        o.keep_surface();
        o.charge(kit_cycles(kW16, kW16, {0x60}));
        return 0;
    }
    o.charge(kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    o.lda_dp(TerrainSurfaceAttr);                    // LDA $9C
    kit_and16(cpu, 0x0040);                          // AND #$0040
    if (!cpu->flag_z) {                              // rises through
        o.charge(kit_cycles(kW16, kW16, {0x98, 0x9D}));
        kit_tya16(cpu);                              // TYA
        o.sta_slot(SpriteSurfaceHeight);             // STA $0C35,X
        o.keep_surface();
        o.flag(0x0004);
        o.charge(kit_cycles(kW16, kW16, {0x60}));
        return 0;
    }
    // Ceiling.
    o.charge(kit_cycles(kW16, kW16, {0xA5, 0x9D, 0x9E, 0x22, 0x9D, 0x38, 0xFD, 0x9D}));
    o.lda_dp(PreMovePosition);                       // LDA $2C
    o.sta_slot(SpriteYPos);                          // STA $0BC1,X
    o.set(SpriteYSpeed, 0);                          // STZ $0EF1,X
    STB_QUERY();                                     // JSL $81:8000
    o.sta_slot(SpriteSurfaceHeight);                 // STA $0C35,X
    o.minus_y();                                     // SEC; SBC $0BC1,X
    o.sta_slot(SpriteSurfaceDistance);               // STA $1631,X
    o.keep_surface();
    o.charge(kit_cycles(kW16, kW16, {0x60}));
    return 0;
}

// The wall of either mode: both X speeds, the x sub-pixel word to 0, x back.
inline void wall(const Ops& o, bool pass) {
    o.charge(kit_cycles(kW16, kW16, {0x9E, 0x9E, 0xA5, 0x9D, 0x9E}));
    if (!pass) {
        o.set(SpriteXTargetSpeed, 0);                // STZ $0F25,X
        o.set(SpriteXSpeed, 0);                      // STZ $0E89,X
    }
    o.lda_dp(PreMovePosition);                       // LDA $2C
    o.sta_slot(SpriteXPos);                          // STA $0B19,X
    o.set(SpriteXFraction, 0);                       // STZ $0DB9,X
    if (pass) {
        o.set(SpriteXTargetSpeed, 0);                // STZ $0F25,X
        o.set(SpriteXSpeed, 0);                      // STZ $0E89,X
    }
    o.flag(0x0002);
}

KIT_EFFECT_BODY(collide) {
    Ops o{cpu, kf_.entry_addr};
    o.charge(kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, o.dp(CurrentSpriteSlot)));   // LDX $82
    o.lda_slot(SpriteCollisionFlags);                          // LDA $12A5,X
    kit_and16(cpu, kWasInside);                                // AND #$0400
    bool pass = !cpu->flag_z;

    // Horizontal step.
    o.charge(kit_cycles(kW16, kW16, {0xBD, 0x85, 0x20, 0x22, 0x85, 0x38, 0xFD, 0x30}));
    o.lda_slot(SpriteXPos);                                    // LDA $0B19,X
    o.sta_dp(PreMovePosition);                                 // STA $2C
    STB_JSR(lbl::CODE_BFB0D1);                                 // JSR $B0D1
    STB_QUERY();                                               // JSL $81:8000
    o.sta_dp(ProbeHeight);                                     // STA $92
    o.minus_y();                                               // SEC; SBC $0BC1,X
    bool to_pass_vertical = false;
    if (!pass) {
        if (!cpu->flag_n && !cpu->flag_z) {                    // BMI / BEQ: no effect
            o.charge(kit_cycles(kW16, kW16, {0xC9, 0x10}));
            kit_cmp16(cpu, 0x0009);                            // CMP #$0009
            bool is_wall;
            if (cpu->flag_n) {                                 // a step of 1 to 8
                o.charge(kit_cycles(kW16, kW16, {0xA5, 0x29, 0x38, 0xE5, 0x10}));
                o.lda_dp(TerrainSurfaceAttr);                  // LDA $9C
                kit_and16(cpu, 0x0007);                        // AND #$0007
                kit_sec(cpu);                                  // SEC
                kit_sbc16(cpu, kit_rd16(cpu, o.dp(SlopeClassLimit))); // SBC $F3
                is_wall = !cpu->flag_n;
                if (!is_wall) {
                    o.charge(kit_cycles(kW16, kW16, {0xA5, 0x9D}));
                    o.lda_dp(ProbeHeight);                     // LDA $92
                    o.sta_slot(SpriteYPos);                    // STA $0BC1,X
                }
            } else {
                o.charge(kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
                o.lda_dp(TerrainSurfaceAttr);                  // LDA $9C
                kit_and16(cpu, 0x0020);                        // AND #$0020
                is_wall = cpu->flag_z;
                to_pass_vertical = !is_wall;
            }
            if (is_wall) wall(o, false);
        }
    } else if (!cpu->flag_n) {                                 // BMI: above the surface
        o.charge(kit_cycles(kW16, kW16, {0xC9, 0x10}));
        kit_cmp16(cpu, 0x0003);                                // CMP #$0003
        if (cpu->flag_n) {                                     // 0 to 2: onto the surface
            o.charge(kit_cycles(kW16, kW16, {0xA5, 0x9D}));
            o.lda_dp(ProbeHeight);                             // LDA $92
            o.sta_slot(SpriteYPos);                            // STA $0BC1,X
        } else {
            o.charge(kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
            o.lda_dp(TerrainSurfaceAttr);                      // LDA $9C
            kit_and16(cpu, 0x0040);                            // AND #$0040
            if (cpu->flag_z) wall(o, true);
            to_pass_vertical = true;
        }
    }
    int r = to_pass_vertical ? vertical_pass(cpu, kf_) : vertical(cpu, kf_);
    if (r != 0) return r;
    KIT_RTS(kf_.entry_addr);
}

#undef STB_JSR
#undef STB_QUERY

} // namespace Sprite_TerrainCollisionB_ns

int Sprite_TerrainCollisionB_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "Sprite_TerrainCollisionB_M0X0", 0xBFFB7F, Sprite_TerrainCollisionB_ns::collide);
}
