// Draws the current frame of one sprite slot (Y = slot offset) at an origin
// given in registers: origin x = X / 16 - $100 into $90, origin y = A / 16 -
// $100 into $92. The attribute word goes to $4C/$4E; a slot without a frame
// draws nothing. With the upload queue at its limit (dp $3C), frames from
// $008D up are drawn as the frame the slot's VRAM block holds. The frame is
// drawn through CODE_BBA845; then, while the queue has room and the frame
// word differs from the loaded frame, its tile graphics (one or two chunks)
// are queued in SpriteGfxDmaQueue for the slot's VRAM block with an end
// mark after them. A drawer that runs out of OAM room leaves through
// CODE_BBAA37, whose RTL comes back here after the call with the queue
// emptied and the data bank $80.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BB:A772  8B           PHB
//   $BB:A773  4B           PHK
//   $BB:A774  AB           PLB
//   $BB:A775  4A           LSR A
//   $BB:A776  4A           LSR A
//   $BB:A777  4A           LSR A
//   $BB:A778  4A           LSR A
//   $BB:A779  38           SEC
//   $BB:A77A  E9 00 01     SBC #$0100
//   $BB:A77D  85 92        STA $92
//   $BB:A77F  8A           TXA
//   $BB:A780  4A           LSR A
//   $BB:A781  4A           LSR A
//   $BB:A782  4A           LSR A
//   $BB:A783  4A           LSR A
//   $BB:A784  38           SEC
//   $BB:A785  E9 00 01     SBC #$0100
//   $BB:A788  85 90        STA $90
//   $BB:A78A  B9 69 0C     LDA $0C69,Y
//   $BB:A78D  85 4C        STA $4C
//   $BB:A78F  85 4E        STA $4E
//   $BB:A791  BE 11 0D     LDX $0D11,Y
//   $BB:A794  D0 02        BNE $A798
//   $BB:A796  AB           PLB
//   $BB:A797  6B           RTL
//   $BB:A798  AD 0D 17     LDA $170D
//   $BB:A79B  C5 3C        CMP $3C
//   $BB:A79D  90 08        BCC $A7A7
//   $BB:A79F  E0 8D 00     CPX #$008D
//   $BB:A7A2  90 03        BCC $A7A7
//   $BB:A7A4  BE E5 0A     LDX $0AE5,Y
//   $BB:A7A7  8A           TXA
//   $BB:A7A8  99 DD 0C     STA $0CDD,Y
//   $BB:A7AB  F0 E9        BEQ $A796
//   $BB:A7AD  BF 9C CC BB  LDA $BB:CC9C,X
//   $BB:A7B1  85 5A        STA $5A
//   $BB:A7B3  1A           INC A
//   $BB:A7B4  85 5E        STA $5E
//   $BB:A7B6  BF 9E CC BB  LDA $BB:CC9E,X
//   $BB:A7BA  85 5C        STA $5C
//   $BB:A7BC  85 60        STA $60
//   $BB:A7BE  5A           PHY
//   $BB:A7BF  22 45 A8 BB  JSL $BB:A845
//   $BB:A7C3  FA           PLX
//   $BB:A7C4  AD 0D 17     LDA $170D
//   $BB:A7C7  C5 3C        CMP $3C
//   $BB:A7C9  B0 CB        BCS $A796
//   $BB:A7CB  BD 11 0D     LDA $0D11,X
//   $BB:A7CE  DD E5 0A     CMP $0AE5,X
//   $BB:A7D1  F0 C3        BEQ $A796
//   $BB:A7D3  9D E5 0A     STA $0AE5,X
//   $BB:A7D6  AE 0D 17     LDX $170D
//   $BB:A7D9  98           TYA
//   $BB:A7DA  18           CLC
//   $BB:A7DB  65 5A        ADC $5A
//   $BB:A7DD  9D 13 17     STA $1713,X
//   $BB:A7E0  A5 55        LDA $55
//   $BB:A7E2  29 FF 00     AND #$00FF
//   $BB:A7E5  0A           ASL A
//   $BB:A7E6  0A           ASL A
//   $BB:A7E7  0A           ASL A
//   $BB:A7E8  0A           ASL A
//   $BB:A7E9  0A           ASL A
//   $BB:A7EA  9D 0F 17     STA $170F,X
//   $BB:A7ED  7D 13 17     ADC $1713,X
//   $BB:A7F0  A8           TAY
//   $BB:A7F1  A5 4C        LDA $4C
//   $BB:A7F3  29 FF 01     AND #$01FF
//   $BB:A7F6  0A           ASL A
//   $BB:A7F7  0A           ASL A
//   $BB:A7F8  0A           ASL A
//   $BB:A7F9  0A           ASL A
//   $BB:A7FA  9D 11 17     STA $1711,X
//   $BB:A7FD  A5 5C        LDA $5C
//   $BB:A7FF  09 00 FF     ORA #$FF00
//   $BB:A802  9D 15 17     STA $1715,X
//   $BB:A805  A5 57        LDA $57
//   $BB:A807  29 0F 00     AND #$000F
//   $BB:A80A  D0 0C        BNE $A818
//   $BB:A80C  8A           TXA
//   $BB:A80D  69 08 00     ADC #$0008
//   $BB:A810  8D 0D 17     STA $170D
//   $BB:A813  9E 1D 17     STZ $171D,X
//   $BB:A816  AB           PLB
//   $BB:A817  6B           RTL
//   $BB:A818  0A           ASL A
//   $BB:A819  0A           ASL A
//   $BB:A81A  0A           ASL A
//   $BB:A81B  0A           ASL A
//   $BB:A81C  0A           ASL A
//   $BB:A81D  9D 17 17     STA $1717,X
//   $BB:A820  8A           TXA
//   $BB:A821  69 10 00     ADC #$0010
//   $BB:A824  8D 0D 17     STA $170D
//   $BB:A827  9E 25 17     STZ $1725,X
//   $BB:A82A  A5 56        LDA $56
//   $BB:A82C  29 FF 00     AND #$00FF
//   $BB:A82F  0A           ASL A
//   $BB:A830  0A           ASL A
//   $BB:A831  0A           ASL A
//   $BB:A832  0A           ASL A
//   $BB:A833  7D 11 17     ADC $1711,X
//   $BB:A836  9D 19 17     STA $1719,X
//   $BB:A839  98           TYA
//   $BB:A83A  9D 1B 17     STA $171B,X
//   $BB:A83D  BD 15 17     LDA $1715,X
//   $BB:A840  9D 1D 17     STA $171D,X
//   $BB:A843  AB           PLB
//   $BB:A844  6B           RTL
#include "recomp_labels.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"
#include "wram/tilemap_stream.h"
#include "hitbox_steps.h"

namespace CODE_BBA772_ns {

inline constexpr uint16_t kDrawnFrame = 0x0CDD;
inline constexpr uint16_t kQueue = wram::SpriteGfxDmaQueue + 2;  // first entry, $170F
inline constexpr uint32_t kFrameDefinitions = 0xBBCC9C;

KIT_EFFECT_BODY(body) {
    using namespace hitbox_steps;
    const uint32_t b = kf_.entry_addr;
    auto shifts = [cpu](int n, bool left) {
        for (int i = 0; i < n; ++i) left ? kit_asl_a16(cpu) : kit_lsr_a16(cpu);
    };
    kit_charge(cpu, b, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0x4A, 0x4A, 0x4A, 0x4A, 0x38, 0xE9, 0x85, 0x8A, 0x4A, 0x4A,
                                               0x4A, 0x4A, 0x38, 0xE9, 0x85, 0xB9, 0x85, 0x85, 0xBE, 0xD0}));
    kit_phb(cpu);  // PHB
    kit_phk(cpu);  // PHK
    kit_plb(cpu);  // PLB
    shifts(4, false);                                   // LSR A x4
    kit_sec(cpu);                                       // SEC
    kit_sbc16(cpu, 0x0100);                             // SBC #$0100
    kit_wr16(cpu, dp(cpu, kf_, 0x92), cpu->a);          // STA $92
    kit_txa16(cpu);                                     // TXA
    shifts(4, false);                                   // LSR A x4
    kit_sec(cpu);                                       // SEC
    kit_sbc16(cpu, 0x0100);                             // SBC #$0100
    kit_wr16(cpu, dp(cpu, kf_, 0x90), cpu->a);          // STA $90
    kit_lda16(cpu, rd_abs_y(cpu, kf_, wram::SpriteAttributes));  // LDA $0C69,Y
    kit_wr16(cpu, dp(cpu, kf_, 0x4C), cpu->a);          // STA $4C
    kit_wr16(cpu, dp(cpu, kf_, 0x4E), cpu->a);          // STA $4E
    kit_ldx16(cpu, rd_abs_y(cpu, kf_, wram::SpriteFrame));  // LDX $0D11,Y
    if (cpu->flag_z) {                                  // BNE (not taken): no frame
        kit_charge(cpu, b, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
        kit_plb(cpu);  // PLB
        KIT_RTL(b);
    }
    kit_charge_branch(cpu, b);
    kit_charge(cpu, b, kit_cycles(kW16, kW16, {0xAD, 0xC5, 0x90}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::SpriteGfxDmaQueue)));  // LDA $170D
    kit_cmp16(cpu, rd_dp(cpu, kf_, 0x3C));                                     // CMP $3C
    if (!cpu->flag_c) {                                                        // BCC: room in the queue
        kit_charge_branch(cpu, b);
    } else {
        kit_charge(cpu, b, kit_cycles(kW16, kW16, {0xE0, 0x90}));
        kit_cpx16(cpu, 0x008D);  // CPX #$008D
        if (!cpu->flag_c) {      // BCC: a frame below $008D
            kit_charge_branch(cpu, b);
        } else {
            kit_charge(cpu, b, kit_cycles(kW16, kW16, {0xBE}));
            kit_ldx16(cpu, rd_abs_y(cpu, kf_, wram::sprite_slots::Pose));  // LDX $0AE5,Y
        }
    }
    kit_charge(cpu, b, kit_cycles(kW16, kW16, {0x8A, 0x99, 0xF0}));
    kit_txa16(cpu);                                            // TXA
    kit_wr16(cpu, kit_abs_y(cpu, kDrawnFrame), cpu->a);        // STA $0CDD,Y
    if (cpu->flag_z) {                                         // BEQ: nothing to draw
        kit_charge_branch(cpu, b);
        kit_charge(cpu, b, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
        kit_plb(cpu);  // PLB
        KIT_RTL(b);
    }
    kit_charge(cpu, b, kit_cycles(kW16, kW16, {0xBF, 0x85, 0x1A, 0x85, 0xBF, 0x85, 0x85, 0x5A, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, kFrameDefinitions)));      // LDA $BB:CC9C,X
    kit_wr16(cpu, dp(cpu, kf_, 0x5A), cpu->a);                              // STA $5A
    kit_inc_a16(cpu);                                                       // INC A
    kit_wr16(cpu, dp(cpu, kf_, 0x5E), cpu->a);                              // STA $5E
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, kFrameDefinitions + 2)));  // LDA $BB:CC9E,X
    kit_wr16(cpu, dp(cpu, kf_, 0x5C), cpu->a);                              // STA $5C
    kit_wr16(cpu, dp(cpu, kf_, 0x60), cpu->a);                              // STA $60
    kit_phy16(cpu);                                                         // PHY
    KIT_EFFECT_JSL(lbl::CODE_BBA845);                                       // JSL $BB:A845
    kit_charge(cpu, b, kit_cycles(kW16, kW16, {0xFA, 0xAD, 0xC5, 0xB0}));
    kit_plx16(cpu);                                                            // PLX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::SpriteGfxDmaQueue)));  // LDA $170D
    kit_cmp16(cpu, rd_dp(cpu, kf_, 0x3C));                                     // CMP $3C
    if (cpu->flag_c) {                                                         // BCS: the queue is full
        kit_charge_branch(cpu, b);
        kit_charge(cpu, b, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
        kit_plb(cpu);  // PLB
        KIT_RTL(b);
    }
    kit_charge(cpu, b, kit_cycles(kW16, kW16, {0xBD, 0xDD, 0xF0}));
    kit_lda16(cpu, rd_abs_x(cpu, kf_, wram::SpriteFrame));            // LDA $0D11,X
    kit_cmp16(cpu, rd_abs_x(cpu, kf_, wram::sprite_slots::Pose));     // CMP $0AE5,X
    if (cpu->flag_z) {                                                // BEQ: graphics already loaded
        kit_charge_branch(cpu, b);
        kit_charge(cpu, b, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
        kit_plb(cpu);  // PLB
        KIT_RTL(b);
    }
    // Chunk 1.
    kit_charge(cpu, b, kit_cycles(kW16, kW16, {0x9D, 0xAE, 0x98, 0x18, 0x65, 0x9D, 0xA5, 0x29, 0x0A, 0x0A, 0x0A, 0x0A,
                                               0x0A, 0x9D, 0x7D, 0xA8, 0xA5, 0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0xA5,
                                               0x09, 0x9D, 0xA5, 0x29, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, wram::sprite_slots::Pose), cpu->a);           // STA $0AE5,X
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::SpriteGfxDmaQueue)));  // LDX $170D
    kit_tya16(cpu);                                                            // TYA
    kit_clc(cpu);                                                              // CLC
    kit_adc16(cpu, rd_dp(cpu, kf_, 0x5A));                                     // ADC $5A
    kit_wr16(cpu, kit_abs_x(cpu, kQueue + 4), cpu->a);                         // STA $1713,X
    kit_lda16(cpu, rd_dp(cpu, kf_, 0x55));                                     // LDA $55
    kit_and16(cpu, 0x00FF);                                                    // AND #$00FF
    shifts(5, true);                                                           // ASL A x5
    kit_wr16(cpu, kit_abs_x(cpu, kQueue + 0), cpu->a);                         // STA $170F,X
    kit_adc16(cpu, rd_abs_x(cpu, kf_, kQueue + 4));                            // ADC $1713,X
    kit_tay16(cpu);                                                            // TAY
    kit_lda16(cpu, rd_dp(cpu, kf_, 0x4C));                                     // LDA $4C
    kit_and16(cpu, 0x01FF);                                                    // AND #$01FF
    shifts(4, true);                                                           // ASL A x4
    kit_wr16(cpu, kit_abs_x(cpu, kQueue + 2), cpu->a);                         // STA $1711,X
    kit_lda16(cpu, rd_dp(cpu, kf_, 0x5C));                                     // LDA $5C
    kit_ora16(cpu, 0xFF00);                                                    // ORA #$FF00
    kit_wr16(cpu, kit_abs_x(cpu, kQueue + 6), cpu->a);                         // STA $1715,X
    kit_lda16(cpu, rd_dp(cpu, kf_, 0x57));                                     // LDA $57
    kit_and16(cpu, 0x000F);                                                    // AND #$000F
    if (cpu->flag_z) {                                                         // BNE (not taken): one chunk
        kit_charge(cpu, b, kit_cycles(kW16, kW16, {0x8A, 0x69, 0x8D, 0x9E, 0xAB, 0x6B}));
        kit_txa16(cpu);                                                       // TXA
        kit_adc16(cpu, 0x0008);                                               // ADC #$0008
        kit_wr16(cpu, kit_abs(cpu, wram::SpriteGfxDmaQueue), cpu->a);    // STA $170D
        kit_wr16(cpu, kit_abs_x(cpu, kQueue + 14), 0);                        // STZ $171D,X
        kit_plb(cpu);                                                         // PLB
        KIT_RTL(b);
    }
    // Chunk 2.
    kit_charge_branch(cpu, b);
    kit_charge(cpu, b, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0x8A, 0x69, 0x8D, 0x9E, 0xA5, 0x29,
                                               0x0A, 0x0A, 0x0A, 0x0A, 0x7D, 0x9D, 0x98, 0x9D, 0xBD, 0x9D, 0xAB, 0x6B}));
    shifts(5, true);                                                       // ASL A x5
    kit_wr16(cpu, kit_abs_x(cpu, kQueue + 8), cpu->a);                     // STA $1717,X
    kit_txa16(cpu);                                                        // TXA
    kit_adc16(cpu, 0x0010);                                                // ADC #$0010
    kit_wr16(cpu, kit_abs(cpu, wram::SpriteGfxDmaQueue), cpu->a);     // STA $170D
    kit_wr16(cpu, kit_abs_x(cpu, kQueue + 22), 0);                         // STZ $1725,X
    kit_lda16(cpu, rd_dp(cpu, kf_, 0x56));                                 // LDA $56
    kit_and16(cpu, 0x00FF);                                                // AND #$00FF
    shifts(4, true);                                                       // ASL A x4
    kit_adc16(cpu, rd_abs_x(cpu, kf_, kQueue + 2));                        // ADC $1711,X
    kit_wr16(cpu, kit_abs_x(cpu, kQueue + 10), cpu->a);                    // STA $1719,X
    kit_tya16(cpu);                                                        // TYA
    kit_wr16(cpu, kit_abs_x(cpu, kQueue + 12), cpu->a);                    // STA $171B,X
    kit_lda16(cpu, rd_abs_x(cpu, kf_, kQueue + 6));                        // LDA $1715,X
    kit_wr16(cpu, kit_abs_x(cpu, kQueue + 14), cpu->a);                    // STA $171D,X
    kit_plb(cpu);                                                          // PLB
    KIT_RTL(b);
}

} // namespace CODE_BBA772_ns

int CODE_BBA772_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBA772_M0X0", 0xBBA772, CODE_BBA772_ns::body);
}
