// Interpreter life cycle, the step (interrupts, WAI, STP), the status byte
// invariants, the word overrides, the process-wide values and the saved block.
#include "interp/interp65816.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "util/state_stream.h"
#include "util/state_stream_bytes.h"

namespace {

// 64 KB per bank for banks $00, $12 and $7E is all these tests touch; other
// banks read as 0.
struct Bus {
    uint8_t bank0[0x10000];
    uint8_t bank12[0x10000];
    uint8_t bank7e[0x10000];
    // Addresses in the order bus_write receives them. Words served by bus_write16 are stored
    // directly and do not appear here.
    std::vector<uint32_t> write_order;
    int read16_calls;
    int write16_calls;
    int write16_high_first;
    // Chooses whether the word callbacks do the access and return 1, or return 0 and leave it to
    // the byte callbacks.
    bool serve_words;
};

// The result is null outside the three banks. bus_read and bus_write check for that; code() and
// bus_write16 do not, so tests must give those two addresses in banks $00, $12 or $7E.
uint8_t* bus_byte(Bus* bus, uint32_t address) {
    switch (address >> 16) {
    case 0x00: return &bus->bank0[address & 0xFFFF];
    case 0x12: return &bus->bank12[address & 0xFFFF];
    case 0x7E: return &bus->bank7e[address & 0xFFFF];
    default: return nullptr;
    }
}

uint8_t bus_read(void* user, uint32_t address) {
    uint8_t* b = bus_byte((Bus*)user, address);
    return b ? *b : 0;
}

void bus_write(void* user, uint32_t address, uint8_t value) {
    auto* bus = (Bus*)user;
    bus->write_order.push_back(address);
    if (uint8_t* b = bus_byte(bus, address)) *b = value;
}

// A served word comes back with bit 15 set, so it differs from what two byte reads would give:
// memory holding 0x1234 yields 0x9234. The call is counted even when it is declined.
int bus_read16(void* user, uint32_t lo, uint32_t hi, uint16_t* out) {
    auto* bus = (Bus*)user;
    bus->read16_calls++;
    if (!bus->serve_words) return 0;
    *out = (uint16_t)(0x8000 | (bus_read(user, lo) | (bus_read(user, hi) << 8)));
    return 1;
}

// A served store inverts the low byte, which marks it as having come through this callback. The
// order flag is recorded before the decision to decline, so tests can check it in both cases.
int bus_write16(void* user, uint32_t lo, uint32_t hi, uint16_t value, int high_first) {
    auto* bus = (Bus*)user;
    bus->write16_calls++;
    bus->write16_high_first = high_first;
    if (!bus->serve_words) return 0;
    *bus_byte(bus, lo) = (uint8_t)(value ^ 0xFF);
    *bus_byte(bus, hi) = (uint8_t)(value >> 8);
    return 1;
}

// Each test gets a new bus and interpreter in the same starting state. Tests change registers
// directly and then step, so the values set up here are the ones they rely on when they name no
// others.
class Interp65816Core : public ::testing::Test {
protected:
    void SetUp() override {
        // The step and cycle counters and the PEA switch belong to the process, not to cpu, so
        // they are reset before and after each test to keep one test from affecting the next.
        interp_process_state_reset();
        // The parentheses zero the whole struct, so memory reads 0, the call counts start at 0 and
        // serve_words is false.
        bus = new Bus();
        cpu = interp_create(bus, bus_read, bus_write);
        ASSERT_NE(cpu, nullptr);
        // Native mode, 8-bit registers, code at $00:8000, stack at $01F0.
        cpu->flag_e = 0;
        // Sets M and X. flag_e has to be cleared before this, because in emulation mode
        // interp_set_p forces both bits and moves s into page $01.
        interp_set_p(cpu, 0x30);
        cpu->s = 0x01F0;
        cpu->pc = 0x8000;
        vector(0xFFE4, 0xC000); // COP
        vector(0xFFE6, 0xC100); // BRK native
        vector(0xFFEA, 0xC200); // NMI
        vector(0xFFEE, 0xC300); // IRQ
        vector(0xFFFC, 0xC400); // reset
        vector(0xFFFE, 0xC500); // BRK emulation
        vector(0xFFFA, 0xD000); // emulation NMI vector, never used
    }
    void TearDown() override {
        interp_free(cpu);
        delete bus;
        interp_process_state_reset();
    }
    void vector(uint32_t at, uint16_t target) {
        bus->bank0[at] = (uint8_t)target;
        bus->bank0[at + 1] = (uint8_t)(target >> 8);
    }
    void code(uint32_t at, std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes) *bus_byte(bus, at++) = b;
    }
    // Copies the saved registers and flags, which lie together in the record from a onward.
    // last_cycles is outside this range, so tests that compare blocks check it separately.
    std::vector<uint8_t> block() {
        std::vector<uint8_t> v(kInterpStateBytes);
        std::memcpy(v.data(), &cpu->a, kInterpStateBytes);
        return v;
    }

    Bus* bus = nullptr;
    Interp65816* cpu = nullptr;
};

TEST_F(Interp65816Core, CreateZeroesAndIgnoresBrk) {
    Interp65816* fresh = interp_create(bus, bus_read, bus_write);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->user, bus);
    EXPECT_EQ(fresh->read_cb, &bus_read);
    EXPECT_EQ(fresh->write_cb, &bus_write);
    EXPECT_EQ(fresh->read16_cb, nullptr);
    EXPECT_EQ(fresh->write16_cb, nullptr);
    EXPECT_EQ(fresh->brk_ignored, 1);
    // The last byte of the block is brk_ignored, which starts at 1, so the comparison with zeros
    // stops one byte short.
    std::vector<uint8_t> zero(kInterpStateBytes - 1, 0);
    EXPECT_EQ(std::memcmp(&fresh->a, zero.data(), zero.size()), 0);
    EXPECT_EQ(fresh->last_cycles, 0);
    interp_set_brk_ignored(fresh, 0);
    EXPECT_EQ(fresh->brk_ignored, 0);
    interp_set_brk_ignored(nullptr, 0); // no effect, no crash
    interp_free(fresh);
}

TEST_F(Interp65816Core, ResetGivesPowerOnStateAndKeepsBrkAndCallbacks) {
    // Fields are made non-zero first, so that the zeros checked below can only come from the
    // reset.
    cpu->a = cpu->x = cpu->y = 0x1234;
    cpu->d = 0x55;
    cpu->pb = cpu->db = 0x12;
    cpu->flag_c = cpu->flag_z = cpu->flag_v = cpu->flag_n = cpu->flag_d = 1;
    cpu->irq_line = cpu->nmi_pending = cpu->waiting = cpu->stopped = 1;
    cpu->brk_ignored = 0;
    cpu->last_cycles = 9;
    interp_reset(cpu);
    // OR-ing the registers checks them at once: the result is 0 only if each of them is 0.
    EXPECT_EQ(cpu->a | cpu->x | cpu->y | cpu->d | cpu->pb | cpu->db, 0);
    EXPECT_EQ(cpu->s, 0x0100);
    EXPECT_EQ(cpu->pc, 0xC400);
    EXPECT_EQ(interp_get_p(cpu), 0x34);
    EXPECT_EQ(cpu->flag_e, 1);
    EXPECT_EQ(cpu->irq_line | cpu->nmi_pending | cpu->waiting | cpu->stopped | cpu->last_cycles, 0);
    EXPECT_EQ(cpu->brk_ignored, 0);
    EXPECT_EQ(cpu->read_cb, &bus_read);
}

TEST_F(Interp65816Core, SetPInvariants) {
    // Emulation: M and X stay 1 whatever the value, s moves into page $01.
    cpu->flag_e = 1;
    cpu->s = 0x1F80;
    // 0xC3 has bits 4 and 5 clear, but emulation mode adds them back: 0xC3 | 0x30 = 0xF3. s keeps
    // its low byte, so 0x1F80 becomes 0x0180.
    interp_set_p(cpu, 0xC3);
    EXPECT_EQ(cpu->flag_m, 1);
    EXPECT_EQ(cpu->flag_x, 1);
    EXPECT_EQ(interp_get_p(cpu), 0xF3);
    EXPECT_EQ(cpu->s, 0x0180);
    // Native: 16-bit index registers keep their values; 8-bit clears the high bytes.
    cpu->flag_e = 0;
    interp_set_p(cpu, 0x00);
    cpu->x = 0x1234;
    cpu->y = 0xABCD;
    // 0x20 sets M only, which does not touch the index registers; the 0x10 below sets X, and that
    // is what cuts x and y to their low bytes.
    interp_set_p(cpu, 0x20);
    EXPECT_EQ(cpu->x, 0x1234);
    interp_set_p(cpu, 0x10);
    EXPECT_EQ(cpu->x, 0x0034);
    EXPECT_EQ(cpu->y, 0x00CD);
    EXPECT_EQ(interp_get_p(cpu), 0x10);
    // Every bit lands in its flag byte.
    for (int bit = 0; bit < 8; ++bit) {
        // flag_e is still 0 here. In emulation mode M and X would be added to each value read
        // back.
        interp_set_p(cpu, (uint8_t)(1 << bit));
        EXPECT_EQ(interp_get_p(cpu), 1 << bit);
    }
}

TEST_F(Interp65816Core, StoppedAndIdleWaitingStepsChangeNothing) {
    code(0x008000, {0xEA});
    cpu->stopped = 1;
    // A non-zero value shows that an idle step clears last_cycles, even though it returns 1.
    cpu->last_cycles = 5;
    const auto before = block();
    EXPECT_EQ(interp_step(cpu), 1);
    EXPECT_EQ(block(), before);
    EXPECT_EQ(cpu->last_cycles, 0);

    cpu->stopped = 0;
    cpu->waiting = 1;
    const auto waiting = block();
    EXPECT_EQ(interp_step(cpu), 1);
    EXPECT_EQ(block(), waiting);
    // Neither the stopped step nor the waiting step counts as an executed instruction.
    EXPECT_EQ(interp_total_steps(), 0u);

    // A request does not wake a stopped CPU.
    cpu->waiting = 0;
    cpu->stopped = 1;
    cpu->nmi_pending = 1;
    EXPECT_EQ(interp_step(cpu), 1);
    EXPECT_EQ(cpu->pc, 0x8000);
}

TEST_F(Interp65816Core, WaiAndStpInstructions) {
    // WAI, NOP, STP, NOP. The last NOP must never run.
    code(0x008000, {0xCB, 0xEA, 0xDB, 0xEA});
    EXPECT_EQ(interp_step(cpu), 3);
    EXPECT_EQ(cpu->waiting, 1);
    EXPECT_EQ(cpu->pc, 0x8001);
    // With no request pending the wait goes on: the step costs 1 and pc stays behind the WAI.
    EXPECT_EQ(interp_step(cpu), 1);
    EXPECT_EQ(cpu->pc, 0x8001);

    // A masked IRQ ends the wait; the next instruction runs and the line stays up.
    cpu->flag_i = 1;
    cpu->irq_line = 1;
    // Waking and running the next instruction happen in the same step, so the return value is the
    // NOP's own 2 cycles.
    EXPECT_EQ(interp_step(cpu), 2); // NOP
    EXPECT_EQ(cpu->waiting, 0);
    EXPECT_EQ(cpu->irq_line, 1);
    EXPECT_EQ(cpu->pc, 0x8002);

    EXPECT_EQ(interp_step(cpu), 3); // STP
    EXPECT_EQ(cpu->stopped, 1);
    EXPECT_EQ(interp_step(cpu), 1);
    EXPECT_EQ(cpu->pc, 0x8003);
}

TEST_F(Interp65816Core, WaiEndsWithUnmaskedIrqTaken) {
    code(0x008000, {0xCB});
    interp_step(cpu);
    cpu->flag_i = 0;
    cpu->irq_line = 1;
    // Here one step both ends the wait and enters the interrupt. Taking the IRQ also clears
    // irq_line, unlike the masked case, where the line stays up.
    EXPECT_EQ(interp_step(cpu), 8);
    EXPECT_EQ(cpu->waiting, 0);
    EXPECT_EQ(cpu->irq_line, 0);
    EXPECT_EQ(cpu->pc, 0xC300);
}

TEST_F(Interp65816Core, NmiInEmulationModePushesFourBytesAndUsesNativeVector) {
    cpu->flag_e = 1;
    interp_set_p(cpu, 0x39); // D and C set
    cpu->s = 0x01F0;
    cpu->pb = 0x12;
    cpu->pc = 0x3456;
    cpu->nmi_pending = 1;
    // Both requests are pending, so this step shows the priority: the NMI is consumed and the IRQ
    // is left for later.
    cpu->irq_line = 1; // NMI first
    EXPECT_EQ(interp_step(cpu), 8);
    EXPECT_EQ(cpu->last_cycles, 8);
    EXPECT_EQ(cpu->nmi_pending, 0);
    EXPECT_EQ(cpu->irq_line, 1);
    // This is the target of the native vector $FFEA; the emulation vector at $FFFA would have led
    // to 0xD000.
    EXPECT_EQ(cpu->pc, 0xC200);
    EXPECT_EQ(cpu->pb, 0);
    // Four pushes, in the order pb, pc high, pc low, P, take s from 0x01F0 to 0x01EC.
    EXPECT_EQ(cpu->s, 0x01EC);
    EXPECT_EQ(bus->bank0[0x01F0], 0x12);
    EXPECT_EQ(bus->bank0[0x01EF], 0x34);
    EXPECT_EQ(bus->bank0[0x01EE], 0x56);
    EXPECT_EQ(bus->bank0[0x01ED], 0x39);
    EXPECT_EQ(cpu->flag_i, 1);
    EXPECT_EQ(cpu->flag_d, 0);
    EXPECT_EQ(interp_total_steps(), 0u); // interrupt entries are not counted

    // RTI pulls the same four bytes back in emulation mode.
    code(0x00C200, {0x40});
    EXPECT_EQ(interp_step(cpu), 7);
    EXPECT_EQ(cpu->s, 0x01F0);
    EXPECT_EQ(cpu->pb, 0x12);
    EXPECT_EQ(cpu->pc, 0x3456);
    EXPECT_EQ(interp_get_p(cpu), 0x39);
}

TEST_F(Interp65816Core, InterruptFrameAtTheEmulationStackEdgeStaysInPageOne) {
    cpu->flag_e = 1;
    interp_set_p(cpu, 0x30);
    cpu->s = 0x0101;
    cpu->pc = 0x8000;
    cpu->nmi_pending = 1;
    interp_step(cpu);
    // s starts at 0x0101 and the four bytes go to 0x0101, 0x0100, 0x01FF and 0x01FE. The low byte
    // of s wraps after 0x0100, so nothing is written to page $00.
    EXPECT_EQ(cpu->s, 0x01FD);
    EXPECT_EQ(bus->bank0[0x0101], 0x00); // pb
    EXPECT_EQ(bus->bank0[0x0100], 0x80); // pc high
    EXPECT_EQ(bus->bank0[0x01FF], 0x00); // pc low
    EXPECT_EQ(bus->bank0[0x01FE], 0x30); // P as it was before the entry
}

TEST_F(Interp65816Core, IrqTakenOnlyWhenUnmaskedAndConsumed) {
    code(0x008000, {0xEA, 0xEA});
    cpu->irq_line = 1;
    cpu->flag_i = 1;
    EXPECT_EQ(interp_step(cpu), 2);
    EXPECT_EQ(cpu->irq_line, 1);
    cpu->flag_i = 0;
    cpu->pb = 0x00;
    EXPECT_EQ(interp_step(cpu), 8);
    EXPECT_EQ(cpu->irq_line, 0);
    EXPECT_EQ(cpu->pc, 0xC300);
    EXPECT_EQ(cpu->s, 0x01EC);
    EXPECT_EQ(bus->bank0[0x01ED], 0x30); // P pushed with X bit as it was
    // The NOP has already moved pc to 0x8001, and that is the return address on the stack, low
    // byte at the lower address.
    EXPECT_EQ(bus->bank0[0x01EE], 0x01);
    EXPECT_EQ(bus->bank0[0x01EF], 0x80);
    EXPECT_EQ(cpu->flag_i, 1);
}

TEST_F(Interp65816Core, BrkTakenPushesFourBytesInBothModes) {
    // interp_create leaves brk_ignored at 1, so it must be cleared before a BRK can go through its
    // vector.
    cpu->brk_ignored = 0;
    code(0x128000, {0x00, 0x77});
    cpu->pb = 0x12;
    interp_set_p(cpu, 0x08); // native, 16-bit, D set
    EXPECT_EQ(interp_step(cpu), 7);
    EXPECT_EQ(cpu->pc, 0xC100);
    EXPECT_EQ(cpu->pb, 0);
    EXPECT_EQ(cpu->s, 0x01EC);
    EXPECT_EQ(bus->bank0[0x01F0], 0x12);
    EXPECT_EQ(bus->bank0[0x01EF], 0x80);
    // The return address is 0x8002, past the signature byte 0x77, not the byte right after the
    // opcode.
    EXPECT_EQ(bus->bank0[0x01EE], 0x02);
    EXPECT_EQ(bus->bank0[0x01ED], 0x08);
    // The entry clears D (0x08) and sets I (0x04), while M and X stay 0.
    EXPECT_EQ(interp_get_p(cpu), 0x04);

    // Emulation: vector $FFFE, bit 4 set in the pushed byte, pb pushed too so
    // that RTI (which pulls four bytes) returns to the signature byte's successor.
    cpu->flag_e = 1;
    interp_set_p(cpu, 0x30);
    cpu->s = 0x01F0;
    cpu->pb = 0x00;
    cpu->pc = 0x8000;
    code(0x008000, {0x00, 0x77});
    code(0x00C500, {0x40});
    EXPECT_EQ(interp_step(cpu), 7);
    EXPECT_EQ(cpu->pc, 0xC500);
    EXPECT_EQ(cpu->s, 0x01EC);
    EXPECT_EQ(bus->bank0[0x01ED] & 0x10, 0x10);
    EXPECT_EQ(interp_step(cpu), 7);
    EXPECT_EQ(cpu->pc, 0x8002);
    EXPECT_EQ(cpu->s, 0x01F0);
}

TEST_F(Interp65816Core, PeaC2aeSwitch) {
    // Operands are stored low byte first, so these are PEA $C2AE, PEA $C2AF and PEA $C2AE. Each
    // step runs the next one.
    code(0x008000, {0xF4, 0xAE, 0xC2, 0xF4, 0xAF, 0xC2, 0xF4, 0xAE, 0xC2});
    cpu->y = 0x0012;
    EXPECT_FALSE(interp_pea_c2ae_clears_y());
    interp_step(cpu);
    EXPECT_EQ(cpu->y, 0x0012); // off by default

    interp_set_pea_c2ae_clears_y(true);
    // X must be clear for y to hold the 16-bit value 0x1234.
    interp_set_p(cpu, 0x00);
    cpu->y = 0x1234;
    interp_step(cpu); // PEA $C2AF
    EXPECT_EQ(cpu->y, 0x1234);
    interp_step(cpu); // PEA $C2AE
    EXPECT_EQ(cpu->y, 0x0000);
    // The switch affects only y; the word is still pushed. Three PEAs push two bytes each, so s
    // goes from 0x01F0 to 0x01EA and the third word lies at 0x01EB and 0x01EC.
    EXPECT_EQ(bus->bank0[0x01EB], 0xAE);
    EXPECT_EQ(bus->bank0[0x01EC], 0xC2);
    EXPECT_EQ(cpu->s, 0x01EA);
}

TEST_F(Interp65816Core, ProcessCountersAndLastOpcodeAddress) {
    // The opcode is the last byte of bank $12. pc wraps to 0x0000 without a carry into pb, so the
    // next instruction comes from $12:0000.
    code(0x12FFFF, {0xEA});
    cpu->pb = 0x12;
    cpu->pc = 0xFFFF;
    EXPECT_EQ(interp_step(cpu), 2);
    EXPECT_EQ(cpu->pc, 0x0000);
    EXPECT_EQ(cpu->pb, 0x12);
    EXPECT_EQ(interp_last_opcode_pc(), 0x12FFFFu);
    code(0x120000, {0xA9, 0x01}); // LDA #
    EXPECT_EQ(interp_step(cpu), 2);
    EXPECT_EQ(interp_last_opcode_pc(), 0x120000u);
    EXPECT_EQ(interp_total_steps(), 2u);
    EXPECT_EQ(interp_total_cycles(), 4u);
    cpu->nmi_pending = 1;
    // The NMI entry changes neither total: they stay at two instructions of 2 cycles each.
    interp_step(cpu);
    EXPECT_EQ(interp_total_steps(), 2u);
    EXPECT_EQ(interp_total_cycles(), 4u);
}

TEST_F(Interp65816Core, WordOverridesServeOrFallBack) {
    cpu->read16_cb = bus_read16;
    cpu->write16_cb = bus_write16;
    // A must be 16 bits wide, or the loads and stores below would be byte accesses that are not
    // offered as words.
    interp_set_p(cpu, 0x00);
    cpu->db = 0x7E;
    bus->bank7e[0x4000] = 0x34;
    bus->bank7e[0x4001] = 0x12;
    code(0x008000, {0xAD, 0x00, 0x40, 0xAD, 0x00, 0x40, 0x8D, 0x00, 0x50, 0xEE, 0x00, 0x60,
                    0xEE, 0x00, 0x60});
    // Declined: two byte reads.
    bus->serve_words = false;
    interp_step(cpu);
    EXPECT_EQ(cpu->a, 0x1234);
    // Only the data word was offered. The instruction's own 16-bit address did not go through
    // read16_cb, or the count would be higher.
    EXPECT_EQ(bus->read16_calls, 1);
    // Served: the owner's word.
    bus->serve_words = true;
    interp_step(cpu);
    EXPECT_EQ(cpu->a, 0x9234);
    // A store is offered low first.
    interp_step(cpu);
    EXPECT_EQ(bus->write16_calls, 1);
    EXPECT_EQ(bus->write16_high_first, 0);
    // a holds 0x9234 from the served load, and the inverted low byte shows that the callback
    // stored it rather than bus_write.
    EXPECT_EQ(bus->bank7e[0x5000], 0x34 ^ 0xFF);
    // Read-modify-write: offered high first; declined, it writes high then low.
    bus->serve_words = false;
    bus->write_order.clear();
    // The word at $7E:6000 is 0x00FF, so INC makes 0x0100 and both bytes change.
    bus->bank7e[0x6000] = 0xFF;
    interp_step(cpu);
    EXPECT_EQ(bus->write16_high_first, 1);
    ASSERT_EQ(bus->write_order.size(), 2u);
    EXPECT_EQ(bus->write_order[0], 0x7E6001u);
    EXPECT_EQ(bus->write_order[1], 0x7E6000u);
    EXPECT_EQ(bus->bank7e[0x6000], 0x00);
    EXPECT_EQ(bus->bank7e[0x6001], 0x01);
    // Plain stores without an override go low first.
    cpu->write16_cb = nullptr;
    bus->write_order.clear();
    // The four instructions run so far take 12 bytes, so pc is 0x800C; this replaces the second
    // INC with a store.
    code(0x00800C, {0x8D, 0x00, 0x50});
    interp_step(cpu);
    ASSERT_EQ(bus->write_order.size(), 2u);
    EXPECT_EQ(bus->write_order[0], 0x7E5000u);
}

TEST_F(Interp65816Core, SavedBlockIs28BytesInRecordOrder) {
    cpu->a = 0x1122;
    cpu->x = 0x3344;
    cpu->y = 0x5566;
    cpu->s = 0x01AB;
    cpu->pc = 0x8765;
    cpu->d = 0x0300;
    cpu->pb = 0x12;
    cpu->db = 0x7E;
    interp_set_p(cpu, 0x00);
    cpu->x = 0x3344;
    cpu->y = 0x5566;
    cpu->flag_c = 1;
    cpu->flag_v = 1;
    cpu->flag_i = 1;
    cpu->flag_m = 1;
    cpu->irq_line = 1;
    cpu->waiting = 1;
    cpu->brk_ignored = 0;
    cpu->last_cycles = 9;

    // interp_save_state serves both directions: this stream collects the bytes, and the memory
    // streams below make the same call fill the record.
    std::vector<uint8_t> saved = state_stream_bytes([this](StateStream* s) { interp_save_state(cpu, s); });
    ASSERT_EQ(saved.size(), 28u);
    uint8_t* buf = saved.data();
    // Words are stored low byte first, so pc 0x8765 is 0x65, 0x87. The five bytes after the flags
    // are irq_line, nmi_pending, waiting, stopped and brk_ignored.
    const uint8_t want[28] = {0x22, 0x11, 0x44, 0x33, 0x66, 0x55, 0xAB, 0x01, 0x65, 0x87,
                              0x00, 0x03, 0x12, 0x7E,
                              1, 0, 1, 0, 1, 0, 0, 1, 0, // C Z V N I D X M E
                              1, 0, 1, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(buf, buf + 28), std::vector<uint8_t>(want, want + 28));

    // Loading into another record restores the block and nothing else.
    Interp65816* other = interp_create(nullptr, bus_read, bus_write);
    // This differs from the 9 in cpu, so the check below shows that last_cycles is not part of the
    // saved block.
    other->last_cycles = 3;
    StateStreamMem r;
    state_stream_mem_init(&r, buf, saved.size(), false);
    interp_save_state(other, &r.base);
    ASSERT_FALSE(state_stream_failed(&r.base));
    EXPECT_EQ(std::memcmp(&other->a, &cpu->a, kInterpStateBytes), 0);
    EXPECT_EQ(other->last_cycles, 3);
    EXPECT_EQ(other->user, nullptr);

    // A short medium fails and leaves the record as it was.
    const auto before = std::vector<uint8_t>((uint8_t*)&other->a, (uint8_t*)&other->a + 28);
    StateStreamMem shortr;
    // One byte less than the block needs. The load must take effect completely or not at all, so a
    // failed read cannot leave a mix of old and new registers.
    state_stream_mem_init(&shortr, buf, 27, false);
    interp_save_state(other, &shortr.base);
    EXPECT_TRUE(state_stream_failed(&shortr.base));
    EXPECT_EQ(std::vector<uint8_t>((uint8_t*)&other->a, (uint8_t*)&other->a + 28), before);
    interp_free(other);
}

TEST_F(Interp65816Core, ExecuteOpcodeRunsAnAlreadyFetchedOpcode) {
    code(0x008001, {0x42});
    // pc must already point past the opcode, at its operand. The byte at 0x8000 is never set to
    // 0xA9, so the opcode can only come from the argument.
    cpu->pc = 0x8001;
    cpu->last_cycles = 2;
    interp_execute_opcode(cpu, 0xA9); // LDA #$42
    EXPECT_EQ(cpu->a, 0x42);
    EXPECT_EQ(cpu->pc, 0x8002);
    // The value set before the call is kept, so the caller must account for cycles itself.
    EXPECT_EQ(cpu->last_cycles, 2);
}

} // namespace
