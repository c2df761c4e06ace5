// Draws the rope column above one rope sprite (X = its slot): segments of
// the tile word (attribute AND $BE00) OR $0060, 16 lines apart, from the
// screen height YReference - y - 1 - camera y - 40 up to the top edge, at
// the screen x less 3, as many as the OAM shadow has room for; each entry's
// high-table bits through OamHighBitTable. Nothing is drawn outside the
// window (x 0-255) or for a foot 16 or more lines above the top. The
// widescreen host values and combines widen the window and set the ninth x
// bit in the margins; without them (stock) the console code's results stand.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// Kept by hand: its host values and combines sit between the instructions' reads and writes, which the listing cannot say.
//
// free bytes: $80:A7F9 $80:A87B $4C direct page, not absolute $004C (shortest)
// free bytes: $80:A803 $50 direct page, not absolute $0050 (shortest)
// free bytes: $80:A805 $80:A823 $80:A82E $80:A842 $80:A84D $80:A873 $76 direct page, not absolute $0076 (shortest)
// free bytes: $80:A89F $80:A8A5 $76 direct page, not absolute $0076 (shortest)
// free bytes: $80:A80E $4A direct page, not absolute $004A (shortest)
// free bytes: $80:A818 $52 direct page, not absolute $0052 (shortest)
// free bytes: $80:A821 $80:A826 $80:A82B $80:A840 $80:A845 $80:A84A $78 direct page, not absolute $0078 (shortest)
// free bytes: $80:A85F $80:A865 $80:A881 $80:A898 $80:A8AA $8E direct page, not absolute $008E (shortest)
// free bytes: $80:A86B $80:A86D $80:A871 $56 direct page, not absolute $0056 (shortest)
// free bytes: $80:A833 $80:A875 BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $80:A7ED  A9 60 00     LDA #$0060
//   $80:A7F0  5D 69 0C     EOR $0C69,X
//   $80:A7F3  29 FF 41     AND #$41FF
//   $80:A7F6  5D 69 0C     EOR $0C69,X
//   $80:A7F9  85 4C        STA $4C
//   $80:A7FB  BD 19 0B     LDA $0B19,X
//   $80:A7FE  38           SEC
//   $80:A7FF  ED 8B 08     SBC $088B
//   $80:A802  38           SEC
//   $80:A803  E5 50        SBC $50
//   $80:A805  85 76        STA $76
//   $80:A807  30 6E        BMI $A877
//   $80:A809  C9 00 01     CMP #$0100
//   $80:A80C  10 69        BPL $A877
//   $80:A80E  A5 4A        LDA $4A
//   $80:A810  FD C1 0B     SBC $0BC1,X
//   $80:A813  38           SEC
//   $80:A814  ED 95 08     SBC $0895
//   $80:A817  38           SEC
//   $80:A818  E5 52        SBC $52
//   $80:A81A  10 19        BPL $A835
//   $80:A81C  C9 F1 FF     CMP #$FFF1
//   $80:A81F  30 56        BMI $A877
//   $80:A821  85 78        STA $78
//   $80:A823  A5 76        LDA $76
//   $80:A825  EB           XBA
//   $80:A826  45 78        EOR $78
//   $80:A828  29 00 FF     AND #$FF00
//   $80:A82B  45 78        EOR $78
//   $80:A82D  EB           XBA
//   $80:A82E  85 76        STA $76
//   $80:A830  A9 01 00     LDA #$0001
//   $80:A833  80 28        BRA $A85D
//   $80:A835  C9 E0 00     CMP #$00E0
//   $80:A838  30 06        BMI $A840
//   $80:A83A  29 0F 00     AND #$000F
//   $80:A83D  09 E0 00     ORA #$00E0
//   $80:A840  85 78        STA $78
//   $80:A842  A5 76        LDA $76
//   $80:A844  EB           XBA
//   $80:A845  45 78        EOR $78
//   $80:A847  29 00 FF     AND #$FF00
//   $80:A84A  45 78        EOR $78
//   $80:A84C  EB           XBA
//   $80:A84D  85 76        STA $76
//   $80:A84F  EB           XBA
//   $80:A850  18           CLC
//   $80:A851  69 0F 00     ADC #$000F
//   $80:A854  4A           LSR A
//   $80:A855  4A           LSR A
//   $80:A856  4A           LSR A
//   $80:A857  4A           LSR A
//   $80:A858  29 0F 00     AND #$000F
//   $80:A85B  F0 1A        BEQ $A877
//   $80:A85D  AA           TAX
//   $80:A85E  E8           INX
//   $80:A85F  A4 8E        LDY $8E
//   $80:A861  A9 00 04     LDA #$0400
//   $80:A864  38           SEC
//   $80:A865  E5 8E        SBC $8E
//   $80:A867  30 0E        BMI $A877
//   $80:A869  4A           LSR A
//   $80:A86A  4A           LSR A
//   $80:A86B  85 56        STA $56
//   $80:A86D  E4 56        CPX $56
//   $80:A86F  30 02        BMI $A873
//   $80:A871  A6 56        LDX $56
//   $80:A873  A5 76        LDA $76
//   $80:A875  80 30        BRA $A8A7
//   $80:A877  60           RTS
//   $80:A878  99 00 00     STA $0000,Y
//   $80:A87B  A5 4C        LDA $4C
//   $80:A87D  99 02 00     STA $0002,Y
//   $80:A880  DA           PHX
//   $80:A881  84 8E        STY $8E
//   $80:A883  98           TYA
//   $80:A884  38           SEC
//   $80:A885  E9 00 02     SBC #$0200
//   $80:A888  AA           TAX
//   $80:A889  BF 43 A5 80  LDA $80:A543,X
//   $80:A88D  A8           TAY
//   $80:A88E  BF 45 A5 80  LDA $80:A545,X
//   $80:A892  19 00 00     ORA $0000,Y
//   $80:A895  99 00 00     STA $0000,Y
//   $80:A898  A4 8E        LDY $8E
//   $80:A89A  FA           PLX
//   $80:A89B  C8           INY
//   $80:A89C  C8           INY
//   $80:A89D  C8           INY
//   $80:A89E  C8           INY
//   $80:A89F  A5 76        LDA $76
//   $80:A8A1  38           SEC
//   $80:A8A2  E9 00 10     SBC #$1000
//   $80:A8A5  85 76        STA $76
//   $80:A8A7  CA           DEX
//   $80:A8A8  10 CE        BPL $A878
//   $80:A8AA  84 8E        STY $8E
//   $80:A8AC  60           RTS
#include "host_calls.h"
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"
#include "wram/tilemap_stream.h"

int CODE_80A7ED_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A7ED_M0X0", 0x80A7ED);
    uint16_t native_x = 0; // the native screen x, for the high-table combine

    KIT_BLOCK(0x80A7ED, kit_cycles(kW16, kW16, {0xA9, 0x5D, 0x29, 0x5D, 0x85, 0xBD, 0x38, 0xED, 0x38, 0xE5, 0x85, 0x30}));
    kit_lda16(cpu, 0x0060);                                                 // LDA #$0060
    kit_charge_page_cross(cpu, 0x80A7ED, wram::SpriteAttributes, cpu->x);
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteAttributes)));  // EOR $0C69,X
    kit_and16(cpu, 0x41FF);                                                 // AND #$41FF
    kit_charge_page_cross(cpu, 0x80A7ED, wram::SpriteAttributes, cpu->x);
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteAttributes)));  // EOR $0C69,X
    kit_charge_dp(cpu, 0x80A7ED);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPointer), cpu->a);               // STA $4C
    kit_charge_page_cross(cpu, 0x80A7ED, wram::SpriteXPos, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteXPos)));        // LDA $0B19,X
    kit_sec(cpu);                                                           // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraX)));             // SBC $088B
    kit_sec(cpu);                                                           // SEC
    kit_charge_dp(cpu, 0x80A7ED);
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x50)));                       // SBC $50
    kit_charge_dp(cpu, 0x80A7ED);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPosition), cpu->a);              // STA $76
    native_x = static_cast<uint16_t>(cpu->a);
    {
        // The wide picture's screen x (stock: the native one, N and Z as the SBC left them).
        const uint16_t wide = kit_host_value(cpu, host_call::x_rebase, native_x);
        if (wide != native_x) kit_lda16(cpu, wide);
    }
    if (cpu->flag_n) { // BMI $A877
        kit_charge_branch(cpu, 0x80A7ED);
        goto block_A877;
    }

    KIT_BLOCK(0x80A809, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, kit_host_value(cpu, host_call::x_right_edge, 0x0100)); // CMP #$0100 (the window's right edge)
    if (!cpu->flag_n) {                                             // BPL $A877
        kit_charge_branch(cpu, 0x80A809);
        goto block_A877;
    }

    KIT_BLOCK(0x80A80E, kit_cycles(kW16, kW16, {0xA5, 0xFD, 0x38, 0xED, 0x38, 0xE5, 0x10}));
    kit_charge_dp(cpu, 0x80A80E);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::sprite_slots::YReference))); // LDA $4A
    kit_charge_page_cross(cpu, 0x80A80E, wram::SpriteYPos, cpu->x);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteYPos)));            // SBC $0BC1,X
    kit_sec(cpu);                                                               // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraY)));                 // SBC $0895
    kit_sec(cpu);                                                               // SEC
    kit_charge_dp(cpu, 0x80A80E);
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x52)));                           // SBC $52
    if (!cpu->flag_n) {                                                         // BPL $A835
        kit_charge_branch(cpu, 0x80A80E);
        goto block_A835;
    }

    KIT_BLOCK(0x80A81C, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0xFFF1); // CMP #$FFF1
    if (cpu->flag_n) {      // BMI $A877
        kit_charge_branch(cpu, 0x80A81C);
        goto block_A877;
    }

    KIT_BLOCK(0x80A821, kit_cycles(kW16, kW16, {0x85, 0xA5, 0xEB, 0x45, 0x29, 0x45, 0xEB, 0x85}) + kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_charge_dp(cpu, 0x80A821);
    kit_wr16(cpu, kit_dp(cpu, 0x78), cpu->a);                        // STA $78
    kit_charge_dp(cpu, 0x80A821);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPosition))); // LDA $76
    kit_xba(cpu);                                                    // XBA
    kit_charge_dp(cpu, 0x80A821);
    kit_eor16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x78)));                // EOR $78
    kit_and16(cpu, 0xFF00);                                          // AND #$FF00
    kit_charge_dp(cpu, 0x80A821);
    kit_eor16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x78)));                // EOR $78
    kit_xba(cpu);                                                    // XBA
    kit_charge_dp(cpu, 0x80A821);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPosition), cpu->a);       // STA $76
    kit_lda16(cpu, 0x0001); // LDA #$0001
    goto block_A85D;        // BRA $A85D (its cycles are the block's)

block_A835:
    KIT_BLOCK(0x80A835, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0x00E0); // CMP #$00E0
    if (cpu->flag_n) {      // BMI $A840
        kit_charge_branch(cpu, 0x80A835);
        goto block_A840;
    }

    KIT_BLOCK(0x80A83A, kit_cycles(kW16, kW16, {0x29, 0x09}));
    kit_and16(cpu, 0x000F); // AND #$000F
    kit_ora16(cpu, 0x00E0); // ORA #$00E0

block_A840:
    KIT_BLOCK(0x80A840, kit_cycles(kW16, kW16, {0x85, 0xA5, 0xEB, 0x45, 0x29, 0x45, 0xEB, 0x85}) +
                            kit_cycles(kW16, kW16, {0xEB, 0x18, 0x69, 0x4A, 0x4A, 0x4A, 0x4A, 0x29, 0xF0}));
    kit_charge_dp(cpu, 0x80A840);
    kit_wr16(cpu, kit_dp(cpu, 0x78), cpu->a);                        // STA $78
    kit_charge_dp(cpu, 0x80A840);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPosition))); // LDA $76
    kit_xba(cpu);                                                    // XBA
    kit_charge_dp(cpu, 0x80A840);
    kit_eor16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x78)));                // EOR $78
    kit_and16(cpu, 0xFF00);                                          // AND #$FF00
    kit_charge_dp(cpu, 0x80A840);
    kit_eor16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x78)));                // EOR $78
    kit_xba(cpu);                                                    // XBA
    kit_charge_dp(cpu, 0x80A840);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPosition), cpu->a);       // STA $76
    kit_xba(cpu);                               // XBA
    kit_clc(cpu);                               // CLC
    kit_adc16(cpu, 0x000F);                     // ADC #$000F
    for (int i = 0; i < 4; ++i) kit_lsr_a16(cpu); // LSR A x4
    kit_and16(cpu, 0x000F);                     // AND #$000F
    if (cpu->flag_z) {                          // BEQ $A877
        kit_charge_branch(cpu, 0x80A840);
        goto block_A877;
    }

block_A85D:
    KIT_BLOCK(0x80A85D, kit_cycles(kW16, kW16, {0xAA, 0xE8, 0xA4, 0xA9, 0x38, 0xE5, 0x30}));
    kit_tax16(cpu);                                                   // TAX
    kit_inx16(cpu);                                                   // INX
    kit_charge_dp(cpu, 0x80A85D);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::OamWritePointer))); // LDY $8E
    kit_lda16(cpu, 0x0400);                                           // LDA #$0400
    kit_sec(cpu);                                                     // SEC
    kit_charge_dp(cpu, 0x80A85D);
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::OamWritePointer))); // SBC $8E
    if (cpu->flag_n) {                                                // BMI $A877
        kit_charge_branch(cpu, 0x80A85D);
        goto block_A877;
    }

    KIT_BLOCK(0x80A869, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x85, 0xE4, 0x30}));
    kit_lsr_a16(cpu);                                  // LSR A
    kit_lsr_a16(cpu);                                  // LSR A
    kit_charge_dp(cpu, 0x80A869);
    kit_wr16(cpu, kit_dp(cpu, 0x56), cpu->a);          // STA $56
    kit_charge_dp(cpu, 0x80A869);
    kit_cpx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x56)));  // CPX $56
    if (cpu->flag_n) {                                 // BMI $A873
        kit_charge_branch(cpu, 0x80A869);
        goto block_A873;
    }

    KIT_BLOCK(0x80A871, kit_cycles(kW16, kW16, {0xA6}));
    kit_charge_dp(cpu, 0x80A871);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x56))); // LDX $56

block_A873:
    KIT_BLOCK(0x80A873, kit_cycles(kW16, kW16, {0xA5, 0x80}));
    kit_charge_dp(cpu, 0x80A873);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPosition))); // LDA $76
    goto block_A8A7;                                                  // BRA $A8A7 (its cycles are the block's)

block_A877:
    KIT_BLOCK(0x80A877, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80A877); // RTS

block_A878:
    KIT_BLOCK(0x80A878, kit_cycles(kW16, kW16, {0x99, 0xA5, 0x99, 0xDA, 0x84, 0x98, 0x38, 0xE9, 0xAA, 0xBF, 0xA8, 0xBF,
                                                0x19, 0x99, 0xA4, 0xFA, 0xC8, 0xC8, 0xC8, 0xC8, 0xA5, 0x38, 0xE9,
                                                0x85}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                     // STA $0000,Y
    kit_charge_dp(cpu, 0x80A878);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPointer)));  // LDA $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                     // STA $0002,Y
    kit_phx16(cpu);                                                    // PHX
    kit_charge_dp(cpu, 0x80A878);
    kit_wr16(cpu, kit_dp(cpu, wram::OamWritePointer), cpu->y);         // STY $8E
    kit_tya16(cpu);                                                    // TYA
    kit_sec(cpu);                                                      // SEC
    kit_sbc16(cpu, 0x0200);                                            // SBC #$0200
    kit_tax16(cpu);                                                    // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x80A543)));          // LDA $80:A543,X
    kit_tay16(cpu);                                                    // TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x80A545)));          // LDA $80:A545,X
    {
        // The entry's bits in the wide picture (stock: the mask, and the word ORed with it).
        if (kit_host_combine_set_up(host_call::ws_oam_high_merge)) {
            const uint16_t flags = kit_rd16(cpu, kit_dp(cpu, wram::ScratchPosition));
            kit_lda16(cpu, kit_host_combine(cpu, host_call::ws_oam_high_merge, static_cast<uint16_t>(cpu->a), flags, 0,
                                            static_cast<uint16_t>(cpu->a)));
        }
        const uint16_t mask = static_cast<uint16_t>(cpu->a);
        kit_charge_page_cross(cpu, 0x80A878, 0x0000, cpu->y);
        const uint16_t word = kit_rd16(cpu, kit_abs_y(cpu, 0x0000));
        kit_ora16(cpu, word); // ORA $0000,Y
        if (kit_host_combine_set_up(host_call::ws_oam_high_merge2))
            kit_lda16(cpu, kit_host_combine(cpu, host_call::ws_oam_high_merge2, word, mask, native_x, 0));
    }
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                     // STA $0000,Y
    kit_charge_dp(cpu, 0x80A878);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::OamWritePointer))); // LDY $8E
    kit_plx16(cpu);                                                    // PLX
    for (int i = 0; i < 4; ++i) kit_iny16(cpu);                        // INY x4
    kit_charge_dp(cpu, 0x80A878);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPosition)));  // LDA $76
    kit_sec(cpu);                                                      // SEC
    kit_sbc16(cpu, 0x1000);                                            // SBC #$1000
    kit_charge_dp(cpu, 0x80A878);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPosition), cpu->a);         // STA $76

block_A8A7:
    KIT_BLOCK(0x80A8A7, kit_cycles(kW16, kW16, {0xCA, 0x10}));
    kit_dex16(cpu);     // DEX
    if (!cpu->flag_n) { // BPL $A878
        kit_charge_branch(cpu, 0x80A8A7);
        goto block_A878;
    }

    KIT_BLOCK(0x80A8AA, kit_cycles(kW16, kW16, {0x84, 0x60}));
    kit_charge_dp(cpu, 0x80A8AA);
    kit_wr16(cpu, kit_dp(cpu, wram::OamWritePointer), cpu->y); // STY $8E
    KIT_RTS(0x80A8AC);                                         // RTS
}
