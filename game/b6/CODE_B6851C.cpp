// Collected token count display (X = Y = the slot): $1375 goes down by one
// per call; once negative the step counter $152D goes up by one: an odd
// step shows nothing ($14F9 = 0) for 10 more calls; an even step 2n shows
// n images ($14F9 = n) with sound $5F + min(n, 3) (CODE_BFFB3A) for 20
// calls, and step 10 or more shows three, sets state 5 with a timer of 45
// and ends by a jump into Sound_QueueSFX_Far with sound $62. RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "buddy_token.h"

namespace CODE_B6851C_ns {

using namespace buddy_token;

KIT_EFFECT_BODY(count_display) {
    const uint32_t at = kf_.entry_addr;
    charge<0xBB, 0xDE, 0x10>(cpu, kf_);
    kit_tyx16(cpu);                                                         // TYX
    kit_dec16(cpu, kit_abs_x(cpu, kTimer));                                 // DEC $1375,X
    if (!cpu->flag_n) {
        kit_charge_branch(cpu, at);
        charge<0x6B>(cpu, kf_);
        KIT_RTL(at);                                                        // RTL
    }
    charge<0xFE, 0xBD, 0x4A, 0x90>(cpu, kf_);
    kit_inc16(cpu, kit_abs_x(cpu, kStep));                                  // INC $152D,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kStep)));                   // LDA $152D,X
    kit_lsr_a16(cpu);                                                       // LSR A
    if (cpu->flag_c) {
        charge<0x9E, 0xA9, 0x9D, 0x6B>(cpu, kf_);
        kit_wr16(cpu, kit_abs_x(cpu, kCount), 0);                           // STZ $14F9,X
        kit_lda16(cpu, 10);                                                 // LDA #$000A
        kit_wr16(cpu, kit_abs_x(cpu, kTimer), cpu->a);                      // STA $1375,X
        KIT_RTL(at);                                                        // RTL
    }
    kit_charge_branch(cpu, at);
    charge<0xC9, 0x90>(cpu, kf_);
    kit_cmp16(cpu, 0x0005);                                                 // CMP #$0005
    if (cpu->flag_c) {
        charge<0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x5C>(cpu, kf_);
        kit_lda16(cpu, 0x0003);                                             // LDA #$0003
        kit_wr16(cpu, kit_abs_x(cpu, kCount), cpu->a);                      // STA $14F9,X
        kit_lda16(cpu, 45);                                                 // LDA #$002D
        kit_wr16(cpu, kit_abs_x(cpu, kTimer), cpu->a);                      // STA $1375,X
        kit_lda16(cpu, 0x0005);                                             // LDA #$0005
        kit_wr16(cpu, kit_abs_x(cpu, kState), cpu->a);                      // STA $1029,X
        kit_lda16(cpu, 0x0062);                                             // LDA #$0062
        KIT_JML(lbl::Sound_QueueSFX_Far, at);                               // JML $BF:FB09
    }
    kit_charge_branch(cpu, at);
    charge<0x9D, 0xC9, 0x90, 0x18, 0x69, 0x22>(cpu, kf_);
    kit_wr16(cpu, kit_abs_x(cpu, kCount), cpu->a);                          // STA $14F9,X
    kit_cmp16(cpu, 0x0003);                                                 // CMP #$0003
    if (cpu->flag_c) kit_lda16(cpu, 0x0003);                                // LDA #$0003
    kit_clc(cpu);                                                           // CLC
    kit_adc16(cpu, 0x005F);                                                 // ADC #$005F
    KIT_EFFECT_JSL(lbl::CODE_BFFB3A);                                       // JSL $BF:FB3A
    charge<0xA9, 0x9D, 0x6B>(cpu, kf_);
    kit_lda16(cpu, 20);                                                     // LDA #$0014
    kit_wr16(cpu, kit_abs_x(cpu, kTimer), cpu->a);                          // STA $1375,X
    KIT_RTL(at);                                                            // RTL
}

} // namespace CODE_B6851C_ns

int CODE_B6851C_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6851C_M0X0", 0xB6851C, CODE_B6851C_ns::count_display); }
