// Interpreter of the DSP-1's signal processor: 24-bit instructions of four
// kinds (OP, RT, JP, LD), one per DSP cycle.
#include <cstdint>

#include "dsp1_internal.h"

namespace {

// Executes the program word by word on the shared record. dsp1_step fetches a word, advances the
// program counter, dispatches on the top two bits, and then refreshes the multiplier outputs m and
// n. An OP reads its source, runs the ALU, moves the source value through dsp1_exec_ld, and
// adjusts the pointers last, so its memory accesses use the old pointers. RT is an OP followed by
// a return, while JP and LD stand alone.
uint16_t read_source(Dsp1State* d, uint32_t src) {
    Dsp1Regs& r = d->r;
    switch (src) {
    case 0: return r.trb;
    case 1: return r.a;
    case 2: return r.b;
    case 3: return r.tr;
    case 4: return r.dp;
    case 5: return r.rp;
    case 6: return d->drom[r.rp & 0x3FF];
    // Gives the limit matching accumulator A's held sign: 0x7FFF when s1 is 1, 0x8000 when it is
    // 0.
    case 7: return (uint16_t)(0x8000 - d->fa.s1);
    // Source 8 raises RQM as it reads DR; source 9 reads the same register without touching the
    // flag.
    case 8: r.rqm = 1; return r.dr;
    case 9: return r.dr;
    case 10: return dsp1_status_word(d);
    case 11:
    case 12: return r.si;
    case 13: return (uint16_t)r.k;
    case 14: return (uint16_t)r.l;
    default: return (uint16_t)d->ram[r.dp & 0xFF];
    }
}

void alu(Dsp1State* d, uint32_t op, uint32_t psel, bool on_b, uint16_t idb) {
    Dsp1Regs& r = d->r;
    uint16_t& acc = on_b ? r.b : r.a;
    Dsp1Flags& f = on_b ? d->fb : d->fa;
    const Dsp1Flags& other = on_b ? d->fa : d->fb;
    // Carry comes in from the other accumulator's flags, which lets the two be chained for wider
    // sums.
    uint32_t q = acc, c = other.c;
    uint32_t p;
    switch (psel) {
    case 0: p = (uint16_t)d->ram[r.dp & 0xFF]; break;
    case 1: p = idb; break;
    case 2: p = (uint16_t)r.m; break;
    default: p = (uint16_t)r.n; break;
    }
    enum { kLogic, kSub, kAdd, kShr, kShl } group = kLogic;
    uint32_t res;
    switch (op) {
    case 1: res = q | p; break;
    case 2: res = q & p; break;
    case 3: res = q ^ p; break;
    case 4: res = q - p; group = kSub; break;
    case 5: res = q + p; group = kAdd; break;
    case 6: res = q - p - c; group = kSub; break;
    case 7: res = q + p + c; group = kAdd; break;
    // p is set to 1 so that the overflow and carry formulas below also hold for decrement and
    // increment.
    case 8: p = 1; res = q - 1; group = kSub; break;
    case 9: p = 1; res = q + 1; group = kAdd; break;
    case 10: res = ~q; break;
    case 11: res = (q >> 1) | (q & 0x8000); group = kShr; break;
    case 12: res = (q << 1) | c; group = kShl; break;
    case 13: res = (q << 2) | 3; break;
    case 14: res = (q << 4) | 15; break;
    default: res = ((q >> 8) | (q << 8)); break;
    }
    res &= 0xFFFF;
    uint8_t prev_ov1 = f.ov1;
    f.z = res == 0;
    f.s0 = (res >> 15) & 1;
    // While ov1 is set, s1 keeps the sign left by the first overflow, which the ov1 update and
    // source 7 rely on.
    if (!prev_ov1) f.s1 = f.s0;
    switch (group) {
    case kLogic: f.c = 0; f.ov0 = 0; f.ov1 = 0; break;
    case kShr: f.c = q & 1; f.ov0 = 0; f.ov1 = 0; break;
    case kShl: f.c = (q >> 15) & 1; f.ov0 = 0; f.ov1 = 0; break;
    default: {
        // Signed overflow shows in bit 15 of v: 0x7FFF + 1 = 0x8000 sets ov0 and leaves carry
        // clear. For a subtraction the carry is a borrow, so 0 - 1 sets it.
        uint32_t t = group == kAdd ? res : q;
        uint32_t v = (q ^ res) & (p ^ t);
        f.ov0 = (v >> 15) & 1;
        f.c = ((q ^ p ^ res ^ v) >> 15) & 1;
        // A second overflow in the opposite direction cancels the first: 0x7FFF + 1 sets ov1, and
        // subtracting 1 again overflows back and clears it.
        if (f.ov0 && prev_ov1)
            f.ov1 = f.s0 == f.s1 ? 1 : 0;
        else
            f.ov1 = f.ov0 | prev_ov1;
        break;
    }
    }
    acc = (uint16_t)res;
}

} // namespace

void dsp1_exec_ld(Dsp1State* d, uint32_t word) {
    Dsp1Regs& r = d->r;
    uint16_t v = (uint16_t)(word >> 6);
    switch (word & 15) {
    case 0: break;
    case 1: r.a = v; break;
    case 2: r.b = v; break;
    case 3: r.tr = v; break;
    case 4: r.dp = v & 0xFF; break;
    case 5: r.rp = v & 0x3FF; break;
    case 6: r.dr = v; r.rqm = 1; break;
    case 7: {
        // RQM and DRS keep their values, so the program cannot alter the port handshake by loading
        // the status word.
        uint8_t rqm = r.rqm, drs = r.drs;
        dsp1_set_status_word(d, v);
        r.rqm = rqm;
        r.drs = drs;
        break;
    }
    case 8:
    case 9: r.so = v; break;
    case 10: r.k = (int16_t)v; break;
    case 11: r.k = (int16_t)v; r.l = (int16_t)d->drom[r.rp & 0x3FF]; break;
    // Loads both factors at once, K from the RAM word at DP with bit 6 set: DP 0x12 reads word
    // 0x52.
    case 12: r.l = (int16_t)v; r.k = d->ram[(r.dp | 0x40) & 0xFF]; break;
    case 13: r.l = (int16_t)v; break;
    case 14: r.trb = v; break;
    default: d->ram[r.dp & 0xFF] = (int16_t)v; break;
    }
}

void dsp1_exec_op(Dsp1State* d, uint32_t w) {
    Dsp1Regs& r = d->r;
    uint32_t dst = w & 15;
    // Read before the ALU runs, so a move from A or B carries the old accumulator value.
    uint16_t idb = read_source(d, (w >> 4) & 15);
    uint32_t op = (w >> 16) & 15;
    if (op) alu(d, op, (w >> 20) & 3, (w >> 15) & 1, idb);
    // The value is packed as an LD word to reuse its destinations. Coming after the ALU, a move
    // into the same accumulator replaces the result.
    dsp1_exec_ld(d, (uint32_t)idb << 6 | dst);
    if (dst != 4) {
        uint32_t low = r.dp & 0x0F;
        switch ((w >> 13) & 3) {
        case 1: low = (low + 1) & 0x0F; break;
        case 2: low = (low - 1) & 0x0F; break;
        case 3: low = 0; break;
        default: break;
        }
        // The low nibble wraps without carrying into the high one, which is then XORed: 0x2F with
        // increment and mask 3 becomes 0x20, then 0x10.
        r.dp = (uint16_t)(((r.dp & 0xF0) | low) ^ (((w >> 9) & 15) << 4));
    }
    if (dst != 5 && ((w >> 8) & 1)) r.rp = (r.rp - 1) & 0x3FF;
}

void dsp1_exec_rt(Dsp1State* d, uint32_t w) {
    dsp1_exec_op(d, w);
    Dsp1Regs& r = d->r;
    // Mirrors the call in dsp1_exec_jp, which stores first and then increments. Both wrap within
    // 16 entries.
    r.sp = (r.sp - 1) & 0xF;
    r.pc = r.stack[r.sp] & 0x7FF;
}

void dsp1_exec_jp(Dsp1State* d, uint32_t w) {
    Dsp1Regs& r = d->r;
    uint32_t cond = (w >> 13) & 0x1FF;
    uint16_t target = (w >> 2) & 0x7FF;
    switch (cond) {
    case 0x000: r.pc = r.so & 0x7FF; return;
    case 0x100:
    case 0x101: r.pc = target; return;
    case 0x140:
    case 0x141:
        // dsp1_step has already advanced pc, so this saves the address after the call.
        r.stack[r.sp & 0xF] = r.pc;
        r.sp = (r.sp + 1) & 0xF;
        r.pc = target;
        return;
    case 0x0B0: if ((r.dp & 0xF) == 0) r.pc = target; return;
    case 0x0B1: if ((r.dp & 0xF) != 0) r.pc = target; return;
    case 0x0B2: if ((r.dp & 0xF) == 0xF) r.pc = target; return;
    case 0x0B3: if ((r.dp & 0xF) != 0xF) r.pc = target; return;
    default: break;
    }
    if (cond < 0x080 || cond > 0x0BE || (cond & 1)) return;
    uint8_t flag;
    // Bit 1 of the condition is the flag value to jump on: 0x080 jumps when A's carry is 0, 0x082
    // when it is 1.
    switch (cond & ~2u) {
    case 0x080: flag = d->fa.c; break;
    case 0x084: flag = d->fb.c; break;
    case 0x088: flag = d->fa.z; break;
    case 0x08C: flag = d->fb.z; break;
    case 0x090: flag = d->fa.ov0; break;
    case 0x094: flag = d->fb.ov0; break;
    case 0x098: flag = d->fa.ov1; break;
    case 0x09C: flag = d->fb.ov1; break;
    case 0x0A0: flag = d->fa.s0; break;
    case 0x0A4: flag = d->fb.s0; break;
    case 0x0A8: flag = d->fa.s1; break;
    case 0x0AC: flag = d->fb.s1; break;
    case 0x0B4: flag = d->r.siack; break;
    case 0x0B8: flag = d->r.soack; break;
    case 0x0BC: flag = d->r.rqm; break;
    default: return; // 0x0B0-0x0B3 handled above
    }
    bool want = (cond & 2) != 0;
    if ((flag != 0) == want) r.pc = target;
}

void dsp1_step(Dsp1State* d) {
    Dsp1Regs& r = d->r;
    uint32_t w = d->prom[r.pc & 0x7FF];
    r.pc = (r.pc + 1) & 0x7FF;
    switch (w >> 22 & 3) {
    case 0: dsp1_exec_op(d, w); break;
    case 1: dsp1_exec_rt(d, w); break;
    case 2: dsp1_exec_jp(d, w); break;
    default: dsp1_exec_ld(d, w); break;
    }
    // Formed after the instruction, so newly loaded factors show up in m and n for the next one.
    // For 0x4000 * 0x4000, m is 0x2000 and n is 0.
    int32_t product = (int32_t)r.k * r.l;
    r.m = (int16_t)(product >> 15);
    r.n = (int16_t)(uint16_t)((uint32_t)product << 1);
    d->cycles++;
}
