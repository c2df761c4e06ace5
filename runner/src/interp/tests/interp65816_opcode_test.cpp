// Opcode table of the interpreter: every opcode in 8- and 16-bit widths and in
// emulation mode, checked for registers, flags, memory and cycles.
//
// A case is its initial state, the code bytes at pb:pc and the expected state.
// States are written as "key=value" words (hexadecimal): a x y s d db pb pc p
// e, memory as "@AAAAAA=b0,b1,...", and in expectations "cyc=" (decimal,
// cycles of all steps) and "steps=" (decimal). Registers an expectation does
// not name must keep their initial values (pc: advance past the code), and
// every byte the case writes must be named in the expectation.
#include "interp/interp65816.h"
#include "interp/interp65816_core.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Sparse memory handed to the interpreter as the callbacks' user pointer. Bytes that were never
// seeded read as 0. The write log is kept apart from the map because the map alone cannot show a
// write that stored the value already there.
struct TestBus {
    std::map<uint32_t, uint8_t> mem;
    std::vector<std::pair<uint32_t, uint8_t>> writes;
};

// Looks the byte up with find instead of indexing, so a read leaves the map as it was. An address
// wider than 24 bits is recorded as a failure, but the step still goes on and gets a value.
uint8_t test_read(void* user, uint32_t address) {
    auto* bus = (TestBus*)user;
    EXPECT_LE(address, 0xFFFFFFu);
    auto it = bus->mem.find(address);
    return it == bus->mem.end() ? 0 : it->second;
}

// Stores the byte at once, so later reads in the same step or in later steps see it, and logs it
// in order, repeated addresses included.
void test_write(void* user, uint32_t address, uint8_t value) {
    auto* bus = (TestBus*)user;
    EXPECT_LE(address, 0xFFFFFFu);
    bus->mem[address] = value;
    bus->writes.emplace_back(address, value);
}

// Fields are wider than the real registers; run_case narrows them when it loads the interpreter.
// The defaults describe native mode with both width bits set in p (0x30), so a case that wants
// 16-bit registers has to name p.
struct Regs {
    uint32_t a = 0, x = 0, y = 0, s = 0x01F0, d = 0, db = 0, pb = 0, pc = 0x8000, p = 0x30, e = 0;
};

// Filled by make_case from text. The table-driven loops also take a case with an empty expectation
// and fill regs, expect_mem and cycles directly before they run it.
struct Case {
    std::string name;
    Regs init;
    std::map<uint32_t, uint8_t> mem;
    std::vector<uint8_t> code;
    // Expectation
    std::map<std::string, uint32_t> regs; // named registers only
    // Serves two checks in run_case: it is the list of addresses a case may write, and it gives
    // the value each of those addresses must hold at the end.
    std::map<uint32_t, uint8_t> expect_mem;
    // Negative means the cycle count is not checked.
    int cycles = -1;
    int steps = 1;
};

// Conversion stops at the first character that is not a hexadecimal digit, and an empty string
// gives 0.
uint32_t hex(const std::string& s) { return (uint32_t)std::strtoul(s.c_str(), nullptr, 16); }

// Reads one memory word, for example "@0001EF=34,12": the address is the text between the at sign
// and the equals sign, then 34 goes to $0001EF and 12 to $0001F0. The address counts on across
// bank borders and wraps only at 24 bits. A byte named twice keeps the later value.
void parse_mem(const std::string& word, std::map<uint32_t, uint8_t>* out) {
    const size_t eq = word.find('=');
    uint32_t address = hex(word.substr(1, eq - 1));
    std::stringstream bytes(word.substr(eq + 1));
    std::string b;
    while (std::getline(bytes, b, ',')) (*out)[address++ & 0xFFFFFF] = (uint8_t)hex(b);
}

// Fails the running test on a misspelt key but lets the case continue, so a typing error in an
// initial state is reported and not silently dropped.
void set_reg(Regs* r, const std::string& key, uint32_t v) {
    if (key == "a") r->a = v;
    else if (key == "x") r->x = v;
    else if (key == "y") r->y = v;
    else if (key == "s") r->s = v;
    else if (key == "d") r->d = v;
    else if (key == "db") r->db = v;
    else if (key == "pb") r->pb = v;
    else if (key == "pc") r->pc = v;
    else if (key == "p") r->p = v;
    else if (key == "e") r->e = v;
    else ADD_FAILURE() << "unknown key " << key;
}

// Splits the three strings at white space, so the words of a state can stand in any order and a
// key given twice keeps its last value. An empty expectation is valid: it demands that all
// registers but pc stay as they were and that nothing is written.
Case make_case(const char* name, const char* init, const char* code, const char* expect) {
    Case c;
    c.name = name;
    std::stringstream in(init);
    std::string w;
    while (in >> w) {
        if (w[0] == '@') {
            parse_mem(w, &c.mem);
            continue;
        }
        const size_t eq = w.find('=');
        // The initial state accepts only register keys and memory words; "cyc" and "steps" are
        // understood in the expectation alone.
        set_reg(&c.init, w.substr(0, eq), hex(w.substr(eq + 1)));
    }
    std::stringstream cs(code);
    while (cs >> w) c.code.push_back((uint8_t)hex(w));
    std::stringstream ex(expect);
    while (ex >> w) {
        if (w[0] == '@') {
            parse_mem(w, &c.expect_mem);
            continue;
        }
        const size_t eq = w.find('=');
        const std::string key = w.substr(0, eq);
        const std::string value = w.substr(eq + 1);
        // These two counts are decimal while every other value is hexadecimal: "cyc=21" in the
        // three-step MVN case means twenty-one, three steps of 7 cycles each.
        if (key == "cyc") c.cycles = std::atoi(value.c_str());
        else if (key == "steps") c.steps = std::atoi(value.c_str());
        else c.regs[key] = hex(value);
    }
    return c;
}

// Runs one case and reports every difference.
void run_case(const Case& k) {
    // All cases share the same assertion lines, so the case name has to be attached to each
    // failure to tell which row it came from.
    SCOPED_TRACE(k.name);
    TestBus bus;
    // Memory from the text goes in first and the code bytes are laid over it, so the code wins
    // where the two overlap.
    bus.mem = k.mem;
    const uint32_t code_at = (k.init.pb << 16) | k.init.pc;
    // The offset wraps at 16 bits while the bank stays fixed, as the program counter does. With pb
    // = $12 and pc = $FFFF the second code byte goes to $120000, not to $130000.
    for (size_t i = 0; i < k.code.size(); ++i)
        bus.mem[(code_at & 0xFF0000) | ((code_at + i) & 0xFFFF)] = k.code[i];

    // The bus is a local that the interpreter refers to through the user pointer, so it has to
    // live until the interpreter is freed at the end of the function.
    Interp65816* cpu = interp_create(&bus, test_read, test_write);
    ASSERT_NE(cpu, nullptr);
    cpu->a = (uint16_t)k.init.a;
    cpu->x = (uint16_t)k.init.x;
    cpu->y = (uint16_t)k.init.y;
    cpu->s = (uint16_t)k.init.s;
    cpu->d = (uint16_t)k.init.d;
    cpu->db = (uint8_t)k.init.db;
    cpu->pb = (uint8_t)k.init.pb;
    cpu->pc = (uint16_t)k.init.pc;
    cpu->flag_e = (uint8_t)k.init.e;
    // p is set after the index registers, the stack pointer and e, so that the asserts below
    // notice if setting it changes any of them.
    interp_set_p(cpu, (uint8_t)k.init.p);
    // A case must start from a state that reads back exactly as written. Otherwise the comparison
    // with the initial values after the step would measure against a state the interpreter never
    // had. A failed assert leaves only this case; the calling loop goes on with the next one.
    ASSERT_EQ(interp_get_p(cpu), k.init.p) << "initial p breaks the width invariants";
    ASSERT_EQ(cpu->x, k.init.x);
    ASSERT_EQ(cpu->y, k.init.y);
    ASSERT_EQ(cpu->s, k.init.s);

    // Cycles are summed over all steps, and the registers are compared only once, after the last
    // step.
    int cycles = 0;
    for (int i = 0; i < k.steps; ++i) cycles += interp_step(cpu);

    // Compares one register with the value the case names or, if the case is silent about it, with
    // its initial value. This is what makes an unintended register change fail in every case
    // without each row listing all registers.
    auto expect = [&](const char* key, uint32_t actual, uint32_t initial) {
        auto it = k.regs.find(key);
        const uint32_t want = it == k.regs.end() ? initial : it->second;
        EXPECT_EQ(actual, want) << "register " << key;
    };
    expect("a", cpu->a, k.init.a);
    expect("x", cpu->x, k.init.x);
    expect("y", cpu->y, k.init.y);
    expect("s", cpu->s, k.init.s);
    expect("d", cpu->d, k.init.d);
    expect("db", cpu->db, k.init.db);
    expect("pb", cpu->pb, k.init.pb);
    // Without a named pc the whole code must have been consumed, wrapping at 16 bits. Branches,
    // jumps and an unfinished block move therefore name pc. So does the case whose operand is
    // seeded as memory: its code is one byte at $FFFF, but pc ends at $0001.
    expect("pc", cpu->pc, (k.init.pc + (uint32_t)k.code.size()) & 0xFFFF);
    expect("p", interp_get_p(cpu), k.init.p);
    expect("e", cpu->flag_e, k.init.e);
    // Some rows, such as most of the decimal arithmetic ones, leave the count out because their
    // timing is covered elsewhere in the tables.
    if (k.cycles >= 0) {
        EXPECT_EQ(cycles, k.cycles) << "cycles";
    }

    // Walks the log and not the memory, so a stray write is caught even when it stored the value
    // that was already there.
    for (const auto& [address, value] : bus.writes) {
        (void)value;
        EXPECT_TRUE(k.expect_mem.count(address))
            << "unexpected write at $" << std::hex << address;
    }
    // The reverse check. It looks at the final memory only, so an entry may also name a byte that
    // has to stay as seeded: STZ with an 8-bit accumulator expects "00,FF" to show that the second
    // byte was left alone.
    for (const auto& [address, value] : k.expect_mem) {
        auto it = bus.mem.find(address);
        const uint32_t got = it == bus.mem.end() ? 0 : it->second;
        EXPECT_EQ(got, value) << "memory at $" << std::hex << address;
    }
    interp_free(cpu);
}

// One table row, the four arguments of make_case in the same order. Plain pointers to literals
// keep the tables constant data; parsing happens when the test runs.
struct TextCase {
    const char* name;
    const char* init;
    const char* code;
    const char* expect;
};

// ---- Accumulator groups over their fifteen addressing modes -----------------

struct Mode {
    const char* name;
    // The low five bits of the opcode. ADC dp,X is $60 + $15 = $75.
    uint8_t low;            // opcode = group base + low
    // Ready to append to the code string, low byte first. Empty for the immediate mode, whose
    // operand length depends on the accumulator width and is built in the test.
    const char* operand;    // operand bytes
    // Written as a memory word so that it can be appended to the initial state string.
    const char* pointers;   // memory the mode reads before the operand
    // Worked out from the fixture registers. For (dp,X), $0100 + $10 + 4 = $0114 holds $2000,
    // which db makes $7E2000. For (sr,S),Y, $01F0 + 5 = $01F5 holds $7000, and db with y gives
    // $7E7006. Because 0 marks the immediate mode, no memory mode may use address 0 here.
    uint32_t ea;            // operand address (0 for immediate)
    // Counted for an 8-bit accumulator and a direct page whose low byte is 0; the test adds what
    // 16-bit data costs.
    int load_cycles;        // base cycles of a load in this mode
    // For 8-bit indexes without a page crossing. It is 0 for the immediate mode, which has no STA
    // and is skipped.
    int store_cycles;       // base cycles of STA in this mode
    // Set for abs,X, abs,Y and (dp),Y. With 16-bit indexes a store there costs one cycle more even
    // without a page crossing; loads in the same modes do not.
    bool store_index_cycle; // STA charges the indexed cycle
};

// Fixture registers: d = $0100, db = $7E, x = 4, y = 6, s = $01F0.
const Mode kModes[] = {
    {"(dp,X)", 0x01, "10", "@000114=00,20", 0x7E2000, 6, 6, false},
    {"sr,S", 0x03, "03", "", 0x0001F3, 4, 4, false},
    {"dp", 0x05, "20", "", 0x000120, 3, 3, false},
    {"[dp]", 0x07, "30", "@000130=00,30,7F", 0x7F3000, 6, 6, false},
    {"#", 0x09, "", "", 0, 2, 0, false},
    {"abs", 0x0D, "00 40", "", 0x7E4000, 4, 4, false},
    {"long", 0x0F, "12 34 56", "", 0x563412, 5, 5, false},
    {"(dp),Y", 0x11, "40", "@000140=00,50", 0x7E5006, 5, 6, true},
    {"(dp)", 0x12, "50", "@000150=00,60", 0x7E6000, 5, 5, false},
    {"(sr,S),Y", 0x13, "05", "@0001F5=00,70", 0x7E7006, 7, 7, false},
    {"dp,X", 0x15, "60", "", 0x000164, 4, 4, false},
    {"[dp],Y", 0x17, "70", "@000170=00,80,7F", 0x7F8006, 6, 6, false},
    {"abs,Y", 0x19, "00 90", "", 0x7E9006, 4, 5, true},
    {"abs,X", 0x1D, "00 A0", "", 0x7EA004, 4, 5, true},
    {"long,X", 0x1F, "00 B0 7F", "", 0x7FB004, 5, 5, false},
};

// One arithmetic or logic operation with its expected results. They depend only on the accumulator
// width and not on the addressing mode, so one row serves all fifteen modes.
struct GroupOp {
    const char* name;
    uint8_t base;
    bool store;
    // Results for A = $12F0, operand $43 / $8143, carry in 1.
    uint32_t a8, nvzc8;  // nvzc as bits N=8 V=4 Z=2 C=1
    // With 16-bit data the operand's top bit is set, which makes several flags differ from the
    // 8-bit column.
    uint32_t a16, nvzc16;
};

// In 8 bits ADC gives $F0 + $43 + 1 = $134: the low byte becomes $34, carry is set and the high
// byte $12 stays. In 16 bits SBC gives $12F0 - $8143 = $91AD with a borrow, so C is clear, and
// taking a negative from a positive number gave a negative result, so N and V are set. CMP forms
// the same differences but leaves V and the accumulator alone.
const GroupOp kGroupOps[] = {
    {"ORA", 0x00, false, 0x12F3, 0x8 | 0x1, 0x93F3, 0x8 | 0x1},
    {"AND", 0x20, false, 0x1240, 0x1, 0x0040, 0x1},
    {"EOR", 0x40, false, 0x12B3, 0x8 | 0x1, 0x93B3, 0x8 | 0x1},
    {"ADC", 0x60, false, 0x1234, 0x1, 0x9434, 0x8},
    {"STA", 0x80, true, 0x12F0, 0x1, 0x12F0, 0x1},
    {"LDA", 0xA0, false, 0x1243, 0x1, 0x8143, 0x8 | 0x1},
    {"CMP", 0xC0, false, 0x12F0, 0x8 | 0x1, 0x12F0, 0x8},
    {"SBC", 0xE0, false, 0x12AD, 0x8 | 0x1, 0x91AD, 0x8 | 0x4},
};

// Replaces N, V, Z and C together and keeps the other four bits, width bits included. For p = $31
// and nvzc = 9 it clears to $30 and returns $B1. A flag that an instruction leaves alone must
// still be present in nvzc, or it is expected to be clear.
uint32_t p_with(uint32_t p, uint32_t nvzc) {
    p &= ~0xC3u;
    if (nvzc & 8) p |= 0x80;
    if (nvzc & 4) p |= 0x40;
    if (nvzc & 2) p |= 0x02;
    if (nvzc & 1) p |= 0x01;
    return p;
}

// One register width setting: bit $20 of p is the accumulator width, bit $10 the index width, and
// a set bit means 8 bits. The emulation row has the same p as the 8-bit native row, so both must
// give identical results and cycles.
struct Widths {
    const char* name;
    uint32_t p;
    uint32_t e;
};

// p always has C set (carry in for ADC and SBC).
const Widths kWidths[] = {
    {"m8x8", 0x31, 0},
    {"m16x16", 0x01, 0},
    {"m8x16", 0x21, 0},
    {"m16x8", 0x11, 0},
    {"emulation", 0x31, 1},
};

// Runs the product of operations, modes and widths. The initial state and code go through the text
// parser, and the expectation is computed from the table columns and stored in the case directly.
TEST(Interp65816Opcodes, AccumulatorGroupsInEveryModeAndWidth) {
    for (const GroupOp& op : kGroupOps) {
        for (const Mode& mode : kModes) {
            // STA has no immediate form; $80 + $09 belongs to another instruction, which has its
            // own rows in the text table.
            if (op.store && mode.ea == 0) continue; // $89 is BIT #
            for (const Widths& w : kWidths) {
                const bool m16 = !(w.p & 0x20);
                const bool x16 = !(w.p & 0x10);
                char buf[128];
                // The direct page is $0100, with a low byte of 0, so no mode here pays the extra
                // cycle of an unaligned direct page. The stack pointer is left at its default
                // because the stack-relative addresses in the mode table count on it.
                std::snprintf(buf, sizeof buf, "a=12F0 x=0004 y=0006 d=0100 db=7E p=%02X e=%u %s",
                              w.p, w.e, mode.pointers);
                // Copied out because the buffer is used again for the opcode.
                const std::string init = buf;
                std::string code;
                std::snprintf(buf, sizeof buf, "%02X", op.base + mode.low);
                code = buf;
                // The immediate operand is two bytes only when the accumulator is 16 bits wide.
                // The default pc check then proves that the instruction took exactly as many bytes
                // as the width asks for.
                if (mode.ea == 0)
                    code += m16 ? " 43 81" : " 43";
                else
                    code += std::string(" ") + mode.operand;
                std::string name = std::string(op.name) + " " + mode.name + " " + w.name;
                Case k = make_case(name.c_str(), init.c_str(), code.c_str(), "");
                // Both operand bytes are seeded even for 8-bit widths. An 8-bit LDA that wrongly
                // took 16 bits would leave $8143 in the accumulator instead of $1243.
                if (mode.ea != 0 && !op.store) {
                    k.mem[mode.ea] = 0x43;
                    k.mem[(mode.ea + 1) & 0xFFFFFF] = 0x81;
                }
                int cycles = op.store ? mode.store_cycles : mode.load_cycles;
                // The second data byte costs one access and so one cycle. STA abs,X with
                // everything 16 bits wide is 5 + 1 + 1 = 7.
                if (m16) cycles += 1;
                if (op.store && mode.store_index_cycle && x16) cycles += 1;
                k.cycles = cycles;
                // A store names only memory, so run_case also demands that the accumulator and all
                // flags are unchanged. The high byte is listed only for 16-bit data; in 8-bit
                // widths a write to it counts as unexpected.
                if (op.store) {
                    k.expect_mem[mode.ea] = 0xF0;
                    if (m16) k.expect_mem[(mode.ea + 1) & 0xFFFFFF] = 0x12;
                } else {
                    k.regs["a"] = m16 ? op.a16 : op.a8;
                    k.regs["p"] = p_with(w.p, m16 ? op.nvzc16 : op.nvzc8);
                }
                run_case(k);
            }
        }
    }
}

// ---- Read-modify-write over their memory modes and the accumulator ----------

struct RmwOp {
    const char* name;
    // 0 can stand for an absent mode because opcode $00 is BRK and never one of these operations.
    uint8_t dp, abs, dpx, absx, acc; // opcodes (0 = mode absent)
    // Results for operand $81 / $8001, A = $12F0 (TSB/TRB), carry in 1.
    uint32_t r8, nvzc8, r16, nvzc16;
    // False for TSB and TRB, which change Z alone. Their nvzc columns then matter only for the Z
    // bit.
    bool n_changes;
};

// ROR of $81 with carry in gives $C0 with N and C set. INC and DEC do not touch carry, so their
// columns repeat the incoming 1. For TSB, $81 | $F0 = $F1, and Z is clear because $81 & $F0 is not
// 0; in 16 bits $8001 & $12F0 is 0, so Z is set although the stored result $92F1 is not zero.
const RmwOp kRmwOps[] = {
    {"ASL", 0x06, 0x0E, 0x16, 0x1E, 0x0A, 0x02, 0x1, 0x0002, 0x1, true},
    {"LSR", 0x46, 0x4E, 0x56, 0x5E, 0x4A, 0x40, 0x1, 0x4000, 0x1, true},
    {"ROL", 0x26, 0x2E, 0x36, 0x3E, 0x2A, 0x03, 0x1, 0x0003, 0x1, true},
    {"ROR", 0x66, 0x6E, 0x76, 0x7E, 0x6A, 0xC0, 0x9, 0xC000, 0x9, true},
    {"INC", 0xE6, 0xEE, 0xF6, 0xFE, 0x1A, 0x82, 0x9, 0x8002, 0x9, true},
    {"DEC", 0xC6, 0xCE, 0xD6, 0xDE, 0x3A, 0x80, 0x9, 0x8000, 0x9, true},
    {"TSB", 0x04, 0x0C, 0, 0, 0, 0xF1, 0x1, 0x92F1, 0x3, false},
    {"TRB", 0x14, 0x1C, 0, 0, 0, 0x01, 0x1, 0x8001, 0x3, false},
};

// Runs the memory forms first, then the accumulator form where the operation has one. Apart from
// the flags the memory forms must leave every register alone, so a and the indexes are never
// named.
TEST(Interp65816Opcodes, ReadModifyWriteInEveryModeAndWidth) {
    struct RmwMode {
        const char* name;
        const char* operand;
        uint32_t ea;
        // For 8-bit data, an aligned direct page and, with abs,X, an 8-bit index that crosses no
        // page.
        int cycles; // base
        // Marks the mode that costs one cycle more when the index registers are 16 bits wide.
        bool indexed;
    };
    const RmwMode modes[] = {
        {"dp", "20", 0x000120, 5, false},
        {"abs", "00 40", 0x7E4000, 6, false},
        {"dp,X", "60", 0x000164, 6, false},
        {"abs,X", "00 A0", 0x7EA004, 7, true},
    };
    for (const RmwOp& op : kRmwOps) {
        // Must keep the order of the modes array, since both are indexed by the same counter.
        const uint8_t opcodes[4] = {op.dp, op.abs, op.dpx, op.absx};
        for (int mi = 0; mi < 4; ++mi) {
            if (!opcodes[mi]) continue;
            const RmwMode& mode = modes[mi];
            for (const Widths& w : kWidths) {
                const bool m16 = !(w.p & 0x20);
                const bool x16 = !(w.p & 0x10);
                char init[128], code[32];
                std::snprintf(init, sizeof init, "a=12F0 x=0004 y=0006 d=0100 db=7E p=%02X e=%u", w.p, w.e);
                std::snprintf(code, sizeof code, "%02X %s", opcodes[mi], mode.operand);
                std::string name = std::string(op.name) + " " + mode.name + " " + w.name;
                Case k = make_case(name.c_str(), init, code, "");
                // The operand is $81 or $8001, low byte first, so the top and bottom bits are set
                // in either width. Shifts and rotates in both directions then push out a 1.
                k.mem[mode.ea] = m16 ? 0x01 : 0x81;
                if (m16) k.mem[mode.ea + 1] = 0x80;
                const uint32_t r = m16 ? op.r16 : op.r8;
                // The same address is input and output: the seeded operand has to be replaced by
                // the result. For 8-bit data the second byte is not listed, so touching it fails.
                k.expect_mem[mode.ea] = (uint8_t)r;
                if (m16) k.expect_mem[mode.ea + 1] = (uint8_t)(r >> 8);
                uint32_t nvzc = m16 ? op.nvzc16 : op.nvzc8;
                uint32_t p = w.p;
                if (op.n_changes) {
                    p = p_with(p, nvzc); // V is never set by these
                } else {
                    // Only Z is taken from the table; N, V and C must come through from the
                    // initial p.
                    p = (p & ~0x02u) | ((nvzc & 2) ? 0x02 : 0);
                }
                k.regs["p"] = p;
                // 16-bit data adds two cycles, one for reading and one for writing the second
                // byte. ASL abs,X with everything 16 bits wide is 7 + 2 + 1 = 10.
                k.cycles = mode.cycles + (m16 ? 2 : 0) + (mode.indexed && x16 ? 1 : 0);
                run_case(k);
            }
        }
        if (op.acc) {
            for (const Widths& w : kWidths) {
                const bool m16 = !(w.p & 0x20);
                char init[64], code[8];
                // The 8-bit value sits below a high byte of $12, which the operation must
                // preserve: INC A turns $1281 into $1282.
                std::snprintf(init, sizeof init, "a=%04X p=%02X e=%u", m16 ? 0x8001 : 0x1281, w.p, w.e);
                std::snprintf(code, sizeof code, "%02X", op.acc);
                std::string name = std::string(op.name) + " A " + w.name;
                Case k = make_case(name.c_str(), init, code, "");
                k.regs["a"] = m16 ? op.r16 : (0x1200 | op.r8);
                // The whole nvzc group can be used here because the two operations that change
                // only Z have no accumulator form.
                k.regs["p"] = p_with(w.p, m16 ? op.nvzc16 : op.nvzc8);
                // No memory operand is involved, so the count is the same for every width.
                k.cycles = 2;
                run_case(k);
            }
        }
    }
}

// ---- Everything else ----------------------------------------------------
// Defaults: a x y 0, s $01F0, d 0, db 0, pb 0, pc $8000, p $30, native.
const TextCase kCases[] = {
    // Index loads
    {"LDX # x8", "p=30", "A2 80", "x=0080 p=B0 cyc=2"},
    {"LDX # x16", "p=20", "A2 34 12", "x=1234 p=20 cyc=3"},
    {"LDX # x8 m16 takes one byte", "p=10 x=0055", "A2 00", "x=0000 p=12 cyc=2"},
    {"LDX dp x16 d low byte set", "p=00 d=0101 @000121=FF,7F", "A6 20", "x=7FFF cyc=5"},
    {"LDX abs x8", "p=30 db=7E x=0011 @7E4000=00", "AE 00 40", "x=0000 p=32 cyc=4"},
    {"LDX dp,Y x8 emulation", "e=1 s=01F0 y=0002 @000012=55", "B6 10", "x=0055 cyc=4"},
    {"LDX abs,Y x16", "p=20 y=0010 db=01 @014010=01,80", "BE 00 40", "x=8001 p=A0 cyc=5"},
    {"LDY # x16", "p=00", "A0 00 80", "y=8000 p=80 cyc=3"},
    {"LDY dp x8", "p=30 @000020=7F", "A4 20", "y=007F cyc=3"},
    {"LDY abs x16", "p=20 db=7E @7E4000=34,12", "AC 00 40", "y=1234 cyc=5"},
    {"LDY dp,X x8", "p=30 x=0005 @000025=00", "B4 20", "y=0000 p=32 cyc=4"},
    {"LDY abs,X x16 page cross adds nothing", "p=20 x=0001 db=7E @7E4100=02,01", "BC FF 40", "y=0102 cyc=5"},

    // Index stores and STZ
    {"STX dp x8", "x=00AB", "86 20", "@000020=AB cyc=3"},
    {"STX abs x16", "p=20 x=1234 db=7E", "8E 00 40", "@7E4000=34,12 cyc=5"},
    {"STX dp,Y x16", "p=20 x=1234 y=0002", "96 20", "@000022=34,12 cyc=5"},
    {"STY dp x16", "p=00 y=BEEF", "84 20", "@000020=EF,BE cyc=4"},
    {"STY abs x8 emulation", "e=1 y=0042 db=7E", "8C 00 40", "@7E4000=42 cyc=4"},
    {"STY dp,X x8", "y=0042 x=0003", "94 20", "@000023=42 cyc=4"},
    {"STZ dp m8", "@000020=FF,FF", "64 20", "@000020=00,FF cyc=3"},
    {"STZ dp,X m16", "p=00 x=0002 @000022=FF,FF", "74 20", "@000022=00,00 cyc=5"},
    {"STZ abs m16", "p=00 db=7E @7E4000=FF,FF", "9C 00 40", "@7E4000=00,00 cyc=5"},
    {"STZ abs,X x8 no page cross", "x=0004 db=7E @7E4004=FF", "9E 00 40", "@7E4004=00 cyc=5"},
    {"STZ abs,X x8 page cross", "x=0004 db=7E @7E4103=FF", "9E FF 40", "@7E4103=00 cyc=6"},
    {"STZ abs,X m16 x16", "p=00 x=0004 db=7E @7E4004=FF,FF", "9E 00 40", "@7E4004=00,00 cyc=7"},

    // Index compares
    {"CPX # x8 equal", "x=0040 p=30", "E0 40", "p=33 cyc=2"},
    {"CPX # x16 less", "x=0040 p=20", "E0 41 00", "p=A0 cyc=3"},
    {"CPX dp x16", "x=8000 p=00 @000020=00,10", "E4 20", "p=01 cyc=4"},
    {"CPX abs x8 emulation", "e=1 x=0010 @004000=20", "EC 00 40", "p=B0 cyc=4"},
    {"CPY # x8 greater", "y=0080 p=30", "C0 7F", "p=31 cyc=2"},
    {"CPY dp x8", "y=0001 @000020=01", "C4 20", "p=33 cyc=3"},
    {"CPY abs x16", "y=0000 p=00 @004000=01,00", "CC 00 40", "p=80 cyc=5"},

    // BIT
    {"BIT dp m8", "a=0001 @000020=C0", "24 20", "p=F2 cyc=3"},
    {"BIT dp m16 uses bits 15 and 14", "p=00 a=0001 @000020=00,40", "24 20", "p=42 cyc=4"},
    {"BIT abs m8", "a=0080 db=7E @7E4000=80", "2C 00 40", "p=B0 cyc=4"},
    {"BIT dp,X m16", "p=00 a=FFFF x=0002 @000022=01,80", "34 20", "p=80 cyc=5"},
    {"BIT abs,X m8 emulation", "e=1 a=0001 x=0001 @004001=7E", "3C 00 40", "p=72 cyc=4"},
    {"BIT # changes only Z", "p=F1 a=0001", "89 02", "p=F3 cyc=2"},
    {"BIT # m16", "p=C0 a=0100", "89 00 01", "p=C0 cyc=3"},

    // Index increments
    {"INX x8 wraps", "x=00FF", "E8", "x=0000 p=32 cyc=2"},
    {"INX x16", "p=20 x=7FFF", "E8", "x=8000 p=A0 cyc=2"},
    {"INY x8", "y=007F", "C8", "y=0080 p=B0 cyc=2"},
    {"DEX x16 wraps", "p=00 x=0000", "CA", "x=FFFF p=80 cyc=2"},
    {"DEY x8 emulation", "e=1 y=0001", "88", "y=0000 p=32 cyc=2"},

    // Transfers
    {"TAX x8", "a=1280", "AA", "x=0080 p=B0 cyc=2"},
    {"TAX x16 m8 copies 16 bits", "p=20 a=1280", "AA", "x=1280 p=20 cyc=2"},
    {"TAY x16", "p=00 a=0000", "A8", "y=0000 p=02 cyc=2"},
    {"TXA m8 keeps high byte", "a=1200 x=0080", "8A", "a=1280 p=B0 cyc=2"},
    {"TXA m16", "p=00 x=8001", "8A", "a=8001 p=80 cyc=2"},
    {"TYA m16 from x8", "p=10 a=FFFF y=0000", "98", "a=0000 p=12 cyc=2"},
    {"TSX x8", "s=01F0", "BA", "x=00F0 p=B0 cyc=2"},
    {"TSX x16", "p=20 s=01F0", "BA", "x=01F0 p=20 cyc=2"},
    {"TXS native", "p=00 x=1FFF", "9A", "s=1FFF cyc=2"},
    {"TXS emulation copies 16 bits", "e=1 x=0080 s=01F0", "9A", "s=0080 cyc=2"},
    {"TXY x8", "x=0000 y=0012", "9B", "y=0000 p=32 cyc=2"},
    {"TYX x16", "p=20 y=9000", "BB", "x=9000 p=A0 cyc=2"},
    {"TCD", "a=8000", "5B", "d=8000 p=B0 cyc=2"},
    {"TDC m8 copies 16 bits", "d=0100 a=FFFF", "7B", "a=0100 p=30 cyc=2"},
    {"TCS native", "p=00 a=1234", "1B", "s=1234 cyc=2"},
    {"TCS emulation copies 16 bits", "e=1 a=0234", "1B", "s=0234 cyc=2"},
    {"TSC", "s=01F0 a=FFFF", "3B", "a=01F0 p=30 cyc=2"},
    {"XBA", "a=8000", "EB", "a=0080 p=B0 cyc=3"},
    {"XBA zero low", "p=00 a=00FF", "EB", "a=FF00 p=02 cyc=3"},

    // Stack
    {"PHA m8", "a=1234", "48", "s=01EF @0001F0=34 cyc=3"},
    {"PHA m16", "p=00 a=1234", "48", "s=01EE @0001EF=34,12 cyc=4"},
    {"PHA emulation page wrap", "e=1 s=0100 a=0077", "48", "s=01FF @000100=77 cyc=3"},
    {"PHX x16", "p=00 x=BEEF", "DA", "s=01EE @0001EF=EF,BE cyc=4"},
    {"PHY x8", "y=0042", "5A", "s=01EF @0001F0=42 cyc=3"},
    {"PLA m8", "a=1200 @0001F1=80", "68", "s=01F1 a=1280 p=B0 cyc=4"},
    {"PLA m16", "p=00 @0001F1=00,00", "68", "s=01F2 a=0000 p=02 cyc=5"},
    {"PLA emulation page wrap", "e=1 s=01FF @000100=01", "68", "s=0100 a=0001 cyc=4"},
    {"PLX x16", "p=00 @0001F1=34,12", "FA", "s=01F2 x=1234 cyc=5"},
    {"PLY x8", "@0001F1=FF", "7A", "s=01F1 y=00FF p=B0 cyc=4"},
    {"PHP", "p=C3", "08", "s=01EF @0001F0=C3 cyc=3"},
    {"PLP to 16-bit", "p=30 @0001F1=CB", "28", "s=01F1 p=CB cyc=4"},
    {"PLP to 8-bit index clears high bytes", "p=00 x=1234 y=5678 @0001F1=10", "28", "s=01F1 p=10 x=0034 y=0078 cyc=4"},
    {"PLP emulation keeps M and X", "e=1 @0001F1=00", "28", "s=01F1 p=30 cyc=4"},
    {"PHB", "db=7E", "8B", "s=01EF @0001F0=7E cyc=3"},
    {"PLB", "@0001F1=80", "AB", "s=01F1 db=80 p=B0 cyc=4"},
    {"PLB zero", "db=12 @0001F1=00", "AB", "s=01F1 db=00 p=32 cyc=4"},
    {"PHK", "pb=12 pc=8000", "4B", "s=01EF @0001F0=12 cyc=3"},
    {"PHD", "d=1234", "0B", "s=01EE @0001EF=34,12 cyc=4"},
    {"PLD", "@0001F1=00,80", "2B", "s=01F2 d=8000 p=B0 cyc=5"},
    {"PEA", "", "F4 34 12", "s=01EE @0001EF=34,12 cyc=5"},
    {"PEA $C2AE, switch off, keeps y", "y=0012", "F4 AE C2", "s=01EE @0001EF=AE,C2 cyc=5"},
    {"PEI", "d=0100 @000120=CD,AB", "D4 20", "s=01EE @0001EF=CD,AB cyc=6"},
    {"PEI d low byte set", "d=0001 @000021=CD,AB", "D4 20", "s=01EE @0001EF=CD,AB cyc=7"},
    {"PER", "pc=8000", "62 10 00", "s=01EE @0001EF=13,80 cyc=6"},
    {"PER wraps", "pc=8000", "62 00 90", "s=01EE @0001EF=03,10 cyc=6"},

    // Flags and modes
    {"CLC", "p=FF", "18", "p=FE cyc=2"},
    {"SEC", "p=30", "38", "p=31 cyc=2"},
    {"CLI", "p=34", "58", "p=30 cyc=2"},
    {"SEI", "p=30", "78", "p=34 cyc=2"},
    {"CLV", "p=70", "B8", "p=30 cyc=2"},
    {"CLD", "p=38", "D8", "p=30 cyc=2"},
    {"SED", "p=30", "F8", "p=38 cyc=2"},
    {"REP", "p=FF", "C2 30", "p=CF cyc=3"},
    {"REP emulation keeps M and X", "e=1 p=31", "C2 31", "p=30 cyc=3"},
    {"SEP to 8-bit index clears high bytes", "p=00 x=1234 y=ABCD", "E2 10", "p=10 x=0034 y=00CD cyc=3"},
    {"XCE into emulation", "p=01 x=1234 y=5678 s=1FF0", "FB", "e=1 p=30 x=0034 y=0078 s=01F0 cyc=2"},
    {"XCE to native", "e=1 p=30", "FB", "e=0 p=31 cyc=2"},
    {"XCE native to native", "p=00", "FB", "cyc=2"},

    // Branches
    {"BPL taken", "p=30", "10 10", "pc=8012 cyc=3"},
    {"BPL not taken", "p=B0", "10 10", "cyc=2"},
    {"BMI taken backwards", "p=B0", "30 FE", "pc=8000 cyc=3"},
    {"BMI not taken", "p=30", "30 10", "cyc=2"},
    {"BVC taken", "p=30", "50 01", "pc=8003 cyc=3"},
    {"BVC not taken", "p=70", "50 01", "cyc=2"},
    {"BVS taken", "p=70", "70 01", "pc=8003 cyc=3"},
    {"BVS not taken", "p=30", "70 01", "cyc=2"},
    {"BCC taken across a page, no extra cycle", "p=30 pc=80F0", "90 20", "pc=8112 cyc=3"},
    {"BCC not taken", "p=31", "90 20", "cyc=2"},
    {"BCS taken", "p=31", "B0 02", "pc=8004 cyc=3"},
    {"BCS not taken", "p=30", "B0 02", "cyc=2"},
    {"BNE taken wraps in bank", "p=30 pb=12 pc=FFF0", "D0 20", "pc=0012 cyc=3"},
    {"BNE not taken", "p=32", "D0 20", "cyc=2"},
    {"BEQ taken", "p=32", "F0 80", "pc=7F82 cyc=3"},
    {"BEQ not taken", "p=30", "F0 80", "cyc=2"},
    {"BRA", "", "80 10", "pc=8012 cyc=3"},
    {"BRA emulation", "e=1", "80 FE", "pc=8000 cyc=3"},
    {"BRL", "", "82 00 10", "pc=9003 cyc=4"},
    {"BRL wraps in bank", "pb=05 pc=F000", "82 00 20", "pc=1003 cyc=4"},

    // Jumps, calls and returns
    {"JMP abs", "pb=12", "4C 34 12", "pc=1234 cyc=3"},
    {"JML long", "", "5C 56 34 12", "pb=12 pc=3456 cyc=4"},
    {"JMP (abs) reads bank 0", "pb=12 @0012FF=34 @001300=56", "6C FF 12", "pc=5634 cyc=5"},
    {"JMP (abs) wraps at $FFFF", "pb=12 @00FFFF=34 @000000=56", "6C FF FF", "pc=5634 cyc=5"},
    {"JMP (abs,X) reads the program bank", "pb=12 x=0002 @124002=78,56", "7C 00 40", "pc=5678 cyc=6"},
    {"JMP ($FFFF,X) wraps in bank", "pb=12 x=0001 @120000=CD @120001=AB", "7C FF FF", "pc=ABCD cyc=6"},
    {"JML [abs]", "pb=12 @004000=00,90,7F", "DC 00 40", "pb=7F pc=9000 cyc=6"},
    {"JSR abs", "pb=12", "20 00 90", "pc=9000 s=01EE @0001EF=02,80 cyc=6"},
    {"JSR abs emulation page wrap", "e=1 s=0100", "20 00 90", "pc=9000 s=01FE @000100=80 @0001FF=02 cyc=6"},
    {"JSL", "pb=12", "22 00 90 7F", "pb=7F pc=9000 s=01ED @0001EE=03,80,12 cyc=8"},
    {"JSR (abs,X)", "pb=12 x=0004 @124004=00,A0", "FC 00 40", "pc=A000 s=01EE @0001EF=02,80 cyc=8"},
    {"RTS", "@0001F1=FF,8F", "60", "pc=9000 s=01F2 cyc=6"},
    {"RTS wraps pc", "pb=12 @0001F1=FF,FF", "60", "pc=0000 s=01F2 cyc=6"},
    {"RTL", "pb=12 @0001F1=FF,8F,7E", "6B", "pb=7E pc=9000 s=01F3 cyc=6"},
    {"RTI native pulls four", "p=34 @0001F1=C3,00,90,7E", "40", "p=C3 pc=9000 pb=7E s=01F4 cyc=7"},
    {"RTI emulation pulls four", "e=1 p=34 @0001F1=C3,00,90,7E", "40", "p=F3 pc=9000 pb=7E s=01F4 cyc=7"},

    // Block moves
    {"MVN last byte", "p=00 a=0000 x=1000 y=2000 db=00 @7F1000=AA", "54 7E 7F",
     "a=FFFF x=1001 y=2001 db=7E @7E2000=AA cyc=7"},
    {"MVN repeats while bytes remain", "p=00 a=0001 x=1000 y=2000 @7F1000=AA,BB", "54 7E 7F",
     "a=0000 x=1001 y=2001 db=7E pc=8000 @7E2000=AA cyc=7"},
    {"MVN three steps", "p=00 a=0002 x=1000 y=2000 @7F1000=01,02,03", "54 7E 7F",
     "steps=3 a=FFFF x=1003 y=2003 db=7E @7E2000=01,02,03 cyc=21"},
    {"MVN x8 masks indexes", "p=30 a=0000 x=00FF y=00FF @7F00FF=55", "54 7E 7F",
     "a=FFFF x=0000 y=0000 db=7E @7E00FF=55 cyc=7"},
    {"MVP", "p=00 a=0001 x=1001 y=2001 @7F1000=AA,BB", "44 7E 7F",
     "steps=2 a=FFFF x=0FFF y=1FFF db=7E @7E2000=AA,BB cyc=14"},

    // Software interrupts and the rest
    {"BRK ignored", "", "00 EA", "pc=8001 cyc=7"},
    {"COP native", "pb=12 p=31 @00FFE4=00,C0", "02 55",
     "pb=00 pc=C000 p=35 s=01EC @0001ED=31,02,80,12 cyc=8"},
    {"COP emulation pushes pb, native vector", "e=1 pb=00 p=39 @00FFE4=00,C0", "02 55",
     "pc=C000 p=35 s=01EC @0001ED=39,02,80,00 cyc=8"},
    {"WDM", "", "42 FF", "cyc=2"},
    {"NOP", "", "EA", "cyc=2"},
};

// Each row stands alone. PER at $8000 with offset $0010 pushes $8003 + $10 = $8013. COP with s =
// $01F0 pushes pb, the return address $8002 high byte first and p, ending at $01EC. MVN moves one
// byte per step for 7 cycles and holds pc at $8000 until a passes 0 to $FFFF; its first operand
// byte is the destination bank, which db takes over.
TEST(Interp65816Opcodes, TextTable) {
    for (const TextCase& t : kCases) run_case(make_case(t.name, t.init, t.code, t.expect));
}

// Flag-only and decimal arithmetic cases through the opcodes.
const TextCase kArithmetic[] = {
    {"ADC binary overflow", "a=007F p=30", "69 01", "a=0080 p=F0 cyc=2"},
    {"ADC decimal 99+01", "a=0099 p=38", "69 01", "a=0000 p=3B"},
    {"ADC decimal 58+46+1", "a=0058 p=39", "69 46", "a=0005 p=79"},
    {"ADC decimal 50+50", "a=0050 p=38", "69 50", "a=0000 p=7B"},
    {"SBC decimal 00-01", "a=0000 p=39", "E9 01", "a=0099 p=B8"},
    {"SBC decimal 46-12", "a=0046 p=39", "E9 12", "a=0034 p=39"},
    {"SBC decimal 32-02 borrow in", "a=0032 p=38", "E9 02", "a=0029 p=39"},
    {"ADC decimal 16-bit 9999+0001", "a=9999 p=08", "69 01 00", "a=0000 p=0B cyc=3"},
    {"ADC decimal 16-bit 0999+0001+1", "a=0999 p=09", "69 01 00", "a=1001 p=08 cyc=3"},
    {"SBC decimal 16-bit 1000-0001", "a=1000 p=09", "E9 01 00", "a=0999 p=09 cyc=3"},
    {"SBC binary 16-bit borrow", "a=0000 p=01", "E9 01 00", "a=FFFF p=80 cyc=3"},
    {"ADC decimal keeps high byte", "a=AB19 p=38", "69 01", "a=AB20 p=38"},
};

// In decimal mode 58 + 46 + 1 is 105, so the accumulator holds $05 with carry set. V is set as
// well, because the sum before the high digit's correction is $A5, negative from two positive
// operands. In 32 - 02 a clear carry takes one more away and gives 29.
TEST(Interp65816Opcodes, DecimalAndBinaryArithmetic) {
    for (const TextCase& t : kArithmetic) run_case(make_case(t.name, t.init, t.code, t.expect));
}

// Cases that depend on the direct page, the wrap rules and the cycle rules.
const TextCase kWrapAndCycles[] = {
    {"LDA dp with d low byte set", "d=0001 @000021=5A", "A5 20", "a=005A p=30 cyc=4"},
    {"LDA dp m16 with d low byte set", "p=00 d=0001 @000021=5A,00", "A5 20", "a=005A p=00 cyc=5"},
    {"LDA dp wraps in bank 0", "d=FFF0 @00000F=77", "A5 1F", "a=0077 p=30 cyc=4"},
    {"LDA dp m16 high byte wraps in bank 0", "p=00 d=FF00 @00FFFF=34 @000000=12", "A5 FF", "a=1234 p=00 cyc=4"},
    {"LDA dp,X emulation reaches past page 0", "e=1 d=0000 x=0020 @000110=66", "B5 F0", "a=0066 cyc=4"},
    {"LDA (dp,X) emulation pointer past page 0", "e=1 x=0010 db=7E @000100=00,40 @7E4000=99", "A1 F0", "a=0099 p=B0 cyc=6"},
    {"LDA (dp),Y pointer plus y carries into the next bank", "p=00 db=7E y=0010 @000020=F8,FF @7F0008=01,02", "B1 20", "a=0201 cyc=6"},
    {"LDA [dp],Y carries into the next bank", "y=0002 @000020=FF,FF,12 @130001=42", "B7 20", "a=0042 cyc=6"},
    {"LDA [dp] pointer wraps in bank 0", "d=FF00 @00FFFF=00 @000000=40 @000001=7E @7E4000=21", "A7 FF", "a=0021 cyc=6"},
    {"LDA abs,X carries into the next bank", "p=00 db=7E x=0010 @7EFFF8=00 @7F0008=AA,BB", "BD F8 FF", "a=BBAA p=80 cyc=5"},
    {"LDA abs m16 high byte in the next bank", "p=00 db=7E @7EFFFF=34 @7F0000=12", "AD FF FF", "a=1234 cyc=5"},
    {"LDA long,X carries", "x=0001 @130000=5A", "BF FF FF 12", "a=005A cyc=5"},
    {"LDA abs,X page cross costs nothing", "x=0020 db=7E @7E4110=11", "BD F0 40", "a=0011 cyc=4"},
    {"LDA sr,S wraps in bank 0", "p=00 s=FFFF @000000=34,12", "A3 01", "a=1234 cyc=5"},
    {"STA abs,X x16 no page cross", "p=20 x=0001 db=7E", "9D 00 40", "@7E4001=00 cyc=6"},
    {"STA abs,X m16 x16", "p=00 a=1234 x=0001 db=7E", "9D 00 40", "@7E4001=34,12 cyc=7"},
    {"STA abs,X x8 page cross", "a=0055 x=0020 db=7E", "9D F0 40", "@7E4110=55 cyc=6"},
    {"STA abs,X x8 same page", "a=0055 x=0001 db=7E", "9D F0 40", "@7E40F1=55 cyc=5"},
    {"STA abs,Y x8 page cross", "a=0055 y=0020 db=7E", "99 F0 40", "@7E4110=55 cyc=6"},
    {"STA (dp),Y x8 page cross", "a=0055 y=0020 db=7E @000020=F0,40", "91 20", "@7E4110=55 cyc=7"},
    {"STA (dp),Y x8 same page with d low byte set", "d=0001 a=0055 y=0001 db=7E @000021=F0,40", "91 20", "@7E40F1=55 cyc=7"},
    {"ASL abs,X x8 page cross", "x=0020 db=7E @7E4110=01", "1E F0 40", "@7E4110=02 p=30 cyc=8"},
    {"INC abs,X x8 same page", "x=0001 db=7E @7E40F1=01", "FE F0 40", "@7E40F1=02 p=30 cyc=7"},
    {"INC dp m16 d low byte set", "p=00 d=0001 @000021=FF,00", "E6 20", "@000021=00,01 p=00 cyc=8"},
    {"pc wraps in bank: operand at $12:0000", "pb=12 pc=FFFF @120000=42", "A9", "a=0042 pc=0001 cyc=2"},
};

// Direct page and stack addresses wrap inside bank 0: $FFF0 + $1F reads $00000F. Addresses built
// from db carry into the next bank: pointer $7EFFF8 plus y = $10 reads $7F0008. A direct page with
// a nonzero low byte costs one cycle. A page crossing costs one for indexed stores and
// read-modify-writes, but none for loads.
TEST(Interp65816Opcodes, WrapRulesAndCycleAdditions) {
    for (const TextCase& t : kWrapAndCycles) run_case(make_case(t.name, t.init, t.code, t.expect));
}

// Guards the tables themselves and executes nothing: it gathers the first opcode of every case,
// built the same way as in the tests above, and reports the values that none of them uses. A table
// removed from its test but still listed here would go unnoticed.
TEST(Interp65816Opcodes, TablesCoverEveryOpcode) {
    std::set<int> covered;
    for (const GroupOp& op : kGroupOps)
        for (const Mode& mode : kModes)
            if (!(op.store && mode.ea == 0)) covered.insert(op.base + mode.low);
    for (const RmwOp& op : kRmwOps)
        for (int code : {op.dp, op.abs, op.dpx, op.absx, op.acc})
            if (code) covered.insert(code);
    // Conversion stops at the space after the first byte, so "A2 80" counts as $A2. Operand bytes,
    // or a second instruction in the same row, do not count as covered.
    auto add_text = [&](const TextCase* cases, size_t n) {
        for (size_t i = 0; i < n; ++i) covered.insert((int)std::strtoul(cases[i].code, nullptr, 16));
    };
    add_text(kCases, std::size(kCases));
    add_text(kArithmetic, std::size(kArithmetic));
    add_text(kWrapAndCycles, std::size(kWrapAndCycles));
    // BRK taken, WAI and STP have their own tests in the step tests.
    covered.insert(0xCB);
    covered.insert(0xDB);
    // All gaps are collected into one message, so a single run shows the complete list.
    std::string missing;
    for (int op = 0; op < 256; ++op) {
        if (covered.count(op)) continue;
        char b[8];
        std::snprintf(b, sizeof b, " %02X", op);
        missing += b;
    }
    EXPECT_TRUE(missing.empty()) << "opcodes without a case:" << missing;
}

} // namespace

// The bridge's lean step loop charges an instruction its accesses' clocks
// beyond 6 and 6 for each of its cycles (bridge_instruction_clocks), which
// counts on no instruction making more accesses than it has cycles. Every
// opcode, in emulation mode and in all four register widths, with the direct
// page aligned and not, from random registers and memory: the accesses (reads
// and writes through the callbacks, the opcode fetch included) are at most
// the step's cycles.
namespace {
// Bus without storage: writes are counted and dropped, and read values are computed from the
// address. This gives every address in the 24-bit space some content without filling a map for
// each round.
struct CountingBus {
    uint32_t accesses = 0;
    uint32_t seed = 0;
    // Address of the instruction under test. Any read there returns the chosen opcode, so it must
    // be set after the registers are randomised and before the step.
    uint32_t pc24 = 0;
    uint8_t opcode = 0;
};
uint8_t counting_read(void* user, uint32_t address) {
    auto* bus = (CountingBus*)user;
    // Counted before the opcode is singled out, so that the opcode fetch is part of the total.
    bus->accesses++;
    if (address == bus->pc24) return bus->opcode;
    // The value depends only on address and seed, so repeated reads within a round agree. The top
    // byte is used because in the product it is influenced by all the lower bits of the mixed
    // address.
    uint32_t h = (address ^ bus->seed) * 0x9E3779B1u;
    return (uint8_t)(h >> 24);
}
void counting_write(void* user, uint32_t, uint8_t) { ((CountingBus*)user)->accesses++; }

// Random registers in mode 0 (emulation) or 1-4 (native, m and x from
// mode - 1), the direct page aligned or not.
template <typename Next>
void random_state(Interp65816* cpu, int mode, bool dp_unaligned, Next& next) {
    cpu->a = (uint16_t)next();
    cpu->x = (uint16_t)next();
    cpu->y = (uint16_t)next();
    // Both branches draw one number, so the registers that follow get the same values whichever is
    // chosen. The mask applies to the aligned branch only. The other one leaves the low byte
    // random, and it may still come out as 0.
    cpu->d = (uint16_t)(dp_unaligned ? next() : next() & 0xFF00);
    cpu->db = (uint8_t)next();
    cpu->pb = (uint8_t)next();
    cpu->pc = (uint16_t)next();
    cpu->s = (uint16_t)next();
    // The random part leaves out the two width bits, which come from the mode: 1 gives $00, 2
    // gives $10 (8-bit index), 3 gives $20 (8-bit accumulator) and 4 gives $30.
    interp_set_p(cpu, (uint8_t)(next() & 0xCF) | (mode == 0 ? 0x30 : (uint8_t)(((mode - 1) & 3) << 4)));
    if (mode == 0) {
        // Emulation needs a consistent state: e set, both width bits set and the stack pointer in
        // page 1. p is stored once more because the first call was made while e was not yet set
        // here.
        cpu->flag_e = 1;
        interp_set_p(cpu, (uint8_t)(interp_get_p(cpu) | 0x30));
        cpu->s = (uint16_t)(0x0100 | (cpu->s & 0xFF));
    }
}
} // namespace

// Takes 8 random rounds for each opcode and mode, 10240 single steps in all. The generator starts
// from a constant, so a failure comes back on every run with the same opcode, mode and round.
TEST(Interp65816Opcodes, NoStepMakesMoreAccessesThanCycles) {
    uint32_t rng = 12345;
    auto next = [&] {
        rng = rng * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so they are dropped.
        return rng >> 8;
    };
    for (int op = 0; op < 256; op++) {
        // e, then m and x of native mode.
        for (int mode = 0; mode < 5; mode++) {
            for (int round = 0; round < 8; round++) {
                CountingBus bus;
                bus.seed = next();
                bus.opcode = (uint8_t)op;
                Interp65816* cpu = interp_create(&bus, counting_read, counting_write);
                // Fixed at 1 here; the operand order test below runs with both values.
                cpu->brk_ignored = 1;
                // Odd rounds use an unaligned direct page, even rounds an aligned one.
                random_state(cpu, mode, round & 1, next);
                // Read from the registers just randomised. The bank is widened before the shift,
                // so the result is the full 24-bit address.
                bus.pc24 = (uint32_t)cpu->pb << 16 | cpu->pc;
                const int cycles = interp_step(cpu);
                // An upper bound and not an equality, because instructions also have cycles
                // without a bus access. A one-byte transfer, for example, takes 2 cycles for a
                // single fetch.
                EXPECT_LE(bus.accesses, (uint32_t)cycles)
                    << std::hex << "opcode $" << op << " mode " << mode << " round " << round;
                interp_free(cpu);
            }
        }
    }
}

// The bridge reads the operand bytes of an instruction whose opcode lies well
// inside a cached code page straight from that page, which counts on every
// handler fetching all its operand bytes before it makes any other access
// (a data access may drop the page). Every opcode, in emulation mode and in
// all four widths, from random state: no fetch after a read or a write.
namespace {
// Bus given to the core as a template argument. Its functions receive the interpreter but no user
// pointer, so the state has to be static and the test must reset it before every step.
struct OrderBus {
    static inline bool data_seen = false;
    static inline bool late_fetch = false;
    static inline uint32_t seed = 0;
    // Depends on address and seed alone, so fetches and data reads of one address agree.
    static uint8_t byte(uint32_t address) { return (uint8_t)(((address ^ seed) * 0x9E3779B1u) >> 24); }
    static uint8_t read8(Interp65816*, uint32_t address) {
        data_seen = true;
        return byte(address);
    }
    static uint8_t fetch8(Interp65816*, uint32_t address) {
        // Accumulates, so one late fetch stays recorded whatever follows. A fetch does not set
        // data_seen, so several fetches in a row are in order.
        late_fetch |= data_seen;
        return byte(address);
    }
    // The two addresses arrive separately, so the caller decides how the second one wraps; the
    // first is the low byte of the result.
    static uint16_t fetch16(Interp65816*, uint32_t low, uint32_t high) {
        late_fetch |= data_seen;
        return (uint16_t)(byte(low) | byte(high) << 8);
    }
    static void write8(Interp65816*, uint32_t, uint8_t) { data_seen = true; }
    // Returns 0, leaves the output unfilled and does not set data_seen, so only the bytewise read8
    // can mark a read. The same holds for write16 and write8.
    static int read16(Interp65816*, uint32_t, uint32_t, uint16_t*) { return 0; }
    static int write16(Interp65816*, uint32_t, uint32_t, uint16_t, int) { return 0; }
};
} // namespace

// Runs the core template directly and needs no callbacks. Results and cycles are not looked at;
// only the order of fetches against data accesses counts.
TEST(Interp65816Opcodes, EveryOperandByteIsFetchedBeforeAnyOtherAccess) {
    uint32_t rng = 777;
    auto next = [&] {
        rng = rng * 1664525u + 1013904223u;
        return rng >> 8;
    };
    for (int op = 0; op < 256; op++) {
        for (int mode = 0; mode < 5; mode++) {
            for (int round = 0; round < 8; round++) {
                // Cleared as a whole because random_state sets only the registers and flags, and
                // no interp_create call prepares the rest.
                Interp65816 cpu{};
                // Bit 0 of the round chooses whether BRK is ignored and bit 1 the direct page
                // alignment, so the eight rounds go through each of the four combinations twice.
                cpu.brk_ignored = (uint8_t)(round & 1);
                random_state(&cpu, mode, round & 2, next);
                OrderBus::seed = next();
                // Both flags are static and would otherwise carry over from the previous opcode,
                // making its data accesses look as if they came before this one's fetches.
                OrderBus::data_seen = OrderBus::late_fetch = false;
                // The opcode is passed in as already fetched, so the fetch functions see only what
                // the step itself asks for beyond it.
                interp_core::Core<OrderBus>::step_prefetched(&cpu, (uint8_t)op, (uint32_t)cpu.pb << 16 | cpu.pc);
                EXPECT_FALSE(OrderBus::late_fetch) << std::hex << "opcode $" << op << " mode " << mode;
            }
        }
    }
}
