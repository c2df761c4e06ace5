// Save file writer, body: saves the live game into save file A (records 2A
// and 2A + 1). SaveRecordBase ($14F9, through the data bank) = 2A. Outside
// two-player mode 2 record 2A receives the live game. In mode 2 the live game
// goes to record 2A + (CurrentPlayer AND 1); when the partner record
// 2A + (CurrentPlayer XOR 1) is not valid, a blank record (signatures
// $4D4F/$5353, mode 2, entrance $16, everything else 0, its check values)
// is built in the staging buffer and written there. Leaves the data bank at
// $B8 (CODE_B895FC sets it).
//
// Described by its effect: the form of the blank record's stores is not
// known, so the routine yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"

namespace CODE_B89542_ns {

constexpr uint32_t kStaging = 0x7E79FC;

uint16_t record_base(RecompCpu* cpu) { return kit_rd16(cpu, kit_abs(cpu, 0x14F9)); }

KIT_EFFECT_BODY(write_file) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, 16);
    kit_asl_a16(cpu);
    kit_wr16(cpu, kit_abs(cpu, 0x14F9), cpu->a);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::PlayerModeFlag)));
    kit_cmp16(cpu, 0x0002);
    if (!cpu->flag_z) {
        kit_charge(cpu, e, 5);
        kit_lda16(cpu, record_base(cpu));
        KIT_EFFECT_JSR(lbl::CODE_B895FC);
        KIT_RTS(e);
    }
    // Mode 2: the live game into the current player's record.
    kit_charge(cpu, e, 14);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ActivePlayer)));
    kit_and16(cpu, 0x0001);
    kit_clc(cpu);
    kit_adc16(cpu, record_base(cpu));
    KIT_EFFECT_JSR(lbl::CODE_B895FC);
    // The partner record: left alone when valid.
    kit_charge(cpu, e, 14);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ActivePlayer)));
    kit_eor16(cpu, 0x0001);
    kit_clc(cpu);
    kit_adc16(cpu, record_base(cpu));
    KIT_EFFECT_JSR(lbl::CODE_B896D6);
    if (cpu->flag_c) {
        kit_charge(cpu, e, 3);
        KIT_RTS(e);
    }
    // Blank record: cleared, then the fixed fields.
    kit_charge(cpu, e, 9 + 278 * 9);
    kit_ldx16(cpu, 0x0115);
    kit_lda16(cpu, 0x0000);
    kit_sep(cpu, 0x20);
    for (int i = 0x115; i >= 0; --i) kit_wr8(cpu, kStaging + static_cast<uint32_t>(i), 0x00);
    kit_ldx16(cpu, 0xFFFF);
    kit_rep(cpu, 0x20);
    kit_charge(cpu, e, 90);
    kit_wr16(cpu, 0x7E7B11, 0x0000);
    kit_wr16(cpu, 0x7E79FC, 0x0000);
    kit_wr16(cpu, 0x7E79FE, 0x0000);
    kit_wr16(cpu, 0x7E7A00, 0x4D4F);
    kit_wr16(cpu, 0x7E7A02, 0x5353);
    kit_wr16(cpu, 0x7E7A05, 0x0000);
    kit_wr16(cpu, 0x7E7A07, 0x0000);
    kit_sep(cpu, 0x20);
    kit_wr8(cpu, 0x7E7A04, 0x02);
    kit_wr8(cpu, 0x7E7A09, 0x16);
    kit_wr8(cpu, 0x7E7A0A, 0x00);
    kit_wr8(cpu, 0x7E7A0B, 0x00);
    kit_wr8(cpu, 0x7E7B0C, 0x00);
    kit_wr8(cpu, 0x7E7B0E, 0x00);
    kit_wr8(cpu, 0x7E7B0F, 0x00);
    kit_wr8(cpu, 0x7E7B10, 0x00);
    kit_lda8(cpu, 0x00);
    kit_rep(cpu, 0x20);
    kit_lda16(cpu, 0x007E);
    kit_ldy16(cpu, 0x79FC);
    KIT_EFFECT_JSR(lbl::CODE_B896AC);
    kit_charge(cpu, e, 22);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPosition)));
    kit_wr16(cpu, 0x7E79FC, cpu->a);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x78)));
    kit_wr16(cpu, 0x7E79FE, cpu->a);
    // Written into the partner's place in save RAM.
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ActivePlayer)));
    kit_eor16(cpu, 0x0001);
    kit_clc(cpu);
    kit_adc16(cpu, record_base(cpu));
    KIT_EFFECT_JSR(lbl::CODE_B89435);
    KIT_EFFECT_JSR(lbl::CODE_B89606);
    kit_charge(cpu, e, 6);
    KIT_RTS(e);
}

} // namespace CODE_B89542_ns

int CODE_B89542_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B89542_M0X0", 0xB89542, CODE_B89542_ns::write_file); }
