// The reset code from bank $00, entered with M = X = 1 as after a console
// reset: the whole start-up path up to the idle point as one routine (43
// blocks plus the loop passes). Where the bank-$80 routines pass control
// along by tail jumps, this routine runs on into the next block: the reset
// block, the start block below ($00:A8D8-$00:A910: register reset, both WRAM
// banks filled, S again), the reset work, the quiet state, the power-on
// sequence and the screen start (start_up_steps.h), all at bank-$00
// addresses and 8 master clocks per cycle; its JSLs push $00 and its JSRs
// call the bank-$00 copies. Ends at the screen start's wait.
//
// Kept by hand: it runs on through the bank-$00 copies and the shared start-up steps (start_up_steps.h), which one listing cannot say.
//
// precision: instruction
//
// The routine's bytes in the order it runs them, all at bank-$00 addresses:
// the reset block (the bytes of Reset_Entry), the start block, then the
// bytes of CODE_808020, CODE_808047, CODE_80BA2C and CODE_80C1C9.
//
// listing: same bytes as Reset_Entry at bank $00
//
//   $00:A8D8  20 AD A8     JSR $A8AD
//   $00:A8DB  C2 20        REP #$20
//   $00:A8DD  A9 11 A9     LDA #$A911
//   $00:A8E0  8D 02 43     STA $4302
//   $00:A8E3  A9 80 00     LDA #$0080
//   $00:A8E6  8D 04 43     STA $4304
//   $00:A8E9  9C 05 43     STZ $4305
//   $00:A8EC  9C 81 21     STZ $2181
//   $00:A8EF  E2 20        SEP #$20
//   $00:A8F1  9C 83 21     STZ $2183
//   $00:A8F4  A9 80        LDA #$80
//   $00:A8F6  8D 01 43     STA $4301
//   $00:A8F9  A9 08        LDA #$08
//   $00:A8FB  8D 00 43     STA $4300
//   $00:A8FE  A9 01        LDA #$01
//   $00:A900  8D 0B 42     STA $420B
//   $00:A903  A9 01        LDA #$01
//   $00:A905  8D 0B 42     STA $420B
//   $00:A908  C2 20        REP #$20
//   $00:A90A  A9 FF 01     LDA #$01FF
//   $00:A90D  1B           TCS
//   $00:A90E  4C 20 80     JMP $8020
//
// listing: same bytes as CODE_808020 at bank $00
// listing: same bytes as CODE_808047 at bank $00
// listing: same bytes as CODE_80BA2C at bank $00
// listing: same bytes as CODE_80C1C9 at bank $00
#include "80/start_up_steps.h"

int I_RESET_M1X1(RecompCpu* cpu) {
    KIT_PROLOGUE("I_RESET_M1X1", 0x008000);

    int r = start_up::reset_block<0x00>(cpu);
    if (r != start_up::kStartUpContinue) return r;

    KIT_BLOCK(0x00A8D8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::bank_00_A8AD, 0x00A8D8); // JSR $A8AD

    // Both WRAM banks filled with the ROM byte at $80:A911 (the WRAM port
    // runs on over 17 bits: the second transfer fills bank $7F).
    KIT_BLOCK(0x00A8DB, kit_cycles(kW16, kW16, {0xC2, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0x9C, 0xE2}) +
                            kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xA9, 0x1B, 0x4C}));
    kit_rep(cpu, 0x20);                          // REP #$20
    kit_lda16(cpu, 0xA911);                      // LDA #$A911
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a); // STA $4302
    kit_lda16(cpu, 0x0080);                      // LDA #$0080
    kit_wr16(cpu, kit_abs(cpu, 0x4304), cpu->a); // STA $4304
    kit_wr16(cpu, kit_abs(cpu, 0x4305), 0);      // STZ $4305
    kit_wr16(cpu, kit_abs(cpu, 0x2181), 0);      // STZ $2181
    kit_sep(cpu, 0x20);                          // SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2183), 0);       // STZ $2183
    kit_lda8(cpu, 0x80);                         // LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x4301), cpu->a);  // STA $4301
    kit_lda8(cpu, 0x08);                         // LDA #$08
    kit_wr8(cpu, kit_abs(cpu, 0x4300), cpu->a);  // STA $4300
    kit_lda8(cpu, 0x01);                         // LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);  // STA $420B
    kit_lda8(cpu, 0x01);                         // LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);  // STA $420B
    kit_rep(cpu, 0x20);                          // REP #$20
    kit_lda16(cpu, 0x01FF);                      // LDA #$01FF
    kit_tcs(cpu);                                // TCS; JMP $8020

    r = start_up::reset_work<0x00>(cpu);
    if (r != start_up::kStartUpContinue) return r;
    r = start_up::quiet_state<0x00>(cpu);
    if (r != start_up::kStartUpContinue) return r;
    r = start_up::power_on<0x00>(cpu);
    if (r != start_up::kStartUpContinue) return r;
    return start_up::screen_start<0x00>(cpu);
}
