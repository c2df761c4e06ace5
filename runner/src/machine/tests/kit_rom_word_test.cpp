// The kit's word accesses on the console's system bus: its reads of plain
// cartridge ROM pages against the bus's word read (its general path): value,
// bus address and open bus, for data reads (kit_rd16) and program-bank table
// reads (kit_rd16_pb), at the pages' edges and inside them; and every word
// whose first byte is a region's last, read, stored and read-modify-written
// in every addressing form, against the interpreter.
#include "runtime_fixture.h"

#include "bus.h"
#include "interp/interp65816.h"
#include "recomp_kit.h"
#include "snes/cart/cart.h"
#include "synthetic_image.h"

#include <cstring>
#include <iomanip>
#include <string>

namespace {

struct KitRomWordTest : RuntimeTest {};

TEST_F(KitRomWordTest, RomPageWordsReadAsTheBusWordRead) {
    std::vector<uint8_t> code(0x7FC0);
    for (size_t i = 0; i < code.size(); ++i) code[i] = static_cast<uint8_t>(i * 13 + (i >> 8));
    boot(code);
    RecompCpu* cpu = &g_cpu;
    const uint8_t saved_pb = cpu->pb;
    int pages = 0;
    for (uint32_t page = 0; page < 2048; ++page) {
        if (!g_bus_rom_pages[page]) continue;
        pages++;
        for (uint32_t off : {0x0000u, 0x0001u, 0x0ABCu, 0x1FFDu, 0x1FFEu, 0x1FFFu}) {
            const uint32_t addr24 = page << 13 | off;
            const uint8_t bank = static_cast<uint8_t>(addr24 >> 16);
            const uint16_t addr = static_cast<uint16_t>(addr24);
            SCOPED_TRACE(testing::Message() << "addr $" << std::hex << addr24);
            for (int form = 0; form < 2; ++form) {
                // A data word at the end of a bank carries into the next bank;
                // a program-bank word wraps within its bank.
                cpu->open_bus = 0x5A;
                g_bus_address = 0;
                uint16_t want;
                if (form == 0 && kit_word_splits(addr24)) {
                    const uint8_t lo = kit_rd8(cpu, addr24);
                    want = static_cast<uint16_t>(lo | kit_rd8(cpu, (addr24 + 1) & 0xFFFFFF) << 8);
                } else {
                    want = bus_read16(cpu, bank, addr);
                }
                const uint32_t want_slot = g_bus_address;
                const uint8_t want_open = cpu->open_bus;
                cpu->open_bus = 0x5A;
                g_bus_address = 0;
                cpu->pb = bank;
                uint16_t got = form == 0 ? kit_rd16(cpu, addr24) : kit_rd16_pb(cpu, addr);
                EXPECT_EQ(got, want) << "form " << form;
                EXPECT_EQ(g_bus_address, want_slot) << "form " << form;
                EXPECT_EQ(cpu->open_bus, want_open) << "form " << form;
            }
        }
    }
    cpu->pb = saved_pb;
    EXPECT_GT(pages, 0);
}

} // namespace

// ---------------------------------------------------------------------------
// Words at the last byte of every region, translated against interpreted.
//
// A HiROM machine as the game's: WRAM and its mirror, the I/O window, the
// battery RAM at $6000-$7FFF of the system banks, ROM. Every case is one
// 16-bit read (LDA), store (STA) or read-modify-write (INC) of the word whose
// first byte is a region's last ($xx:1FFF, $xx:5FFF, $xx:7FFF, $xx:FFFF), in
// each addressing form that reaches it: the kit's helpers on one side, the
// instruction's bytes run by the interpreter on the other, whose two byte
// accesses at the 65816's addresses (direct page and stack wrap in bank $00,
// every other form carries into the next bank) go through the same bus. Both
// must read the same value and leave the same WRAM, battery RAM, open bus,
// I/O touches and reads that nothing answers. (The bus address that a word
// leaves follows the bus's word access in translated code and is not
// compared.)
namespace {

enum class WordOp { kRead, kWrite, kRmw };
enum class WordForm { kAbs, kAbsX, kLong, kLongX, kDp, kSr, kDpIndY, kDpIndLongY };

const char* word_form_name(WordForm f) {
    switch (f) {
    case WordForm::kAbs: return "abs";
    case WordForm::kAbsX: return "abs,X";
    case WordForm::kLong: return "long";
    case WordForm::kLongX: return "long,X";
    case WordForm::kDp: return "dp";
    case WordForm::kSr: return "sr,S";
    case WordForm::kDpIndY: return "(dp),Y";
    case WordForm::kDpIndLongY: return "[dp],Y";
    }
    return "?";
}

// The instruction's opcode for the operation in the form; 0 where the 65816
// has none (read-modify-write has only abs, abs,X and dp).
uint8_t word_opcode(WordOp op, WordForm f) {
    static const uint8_t kRead[] = {0xAD, 0xBD, 0xAF, 0xBF, 0xA5, 0xA3, 0xB1, 0xB7};
    static const uint8_t kWrite[] = {0x8D, 0x9D, 0x8F, 0x9F, 0x85, 0x83, 0x91, 0x97};
    static const uint8_t kRmw[] = {0xEE, 0xFE, 0, 0, 0xE6, 0, 0, 0};
    const int i = static_cast<int>(f);
    return op == WordOp::kRead ? kRead[i] : op == WordOp::kWrite ? kWrite[i] : kRmw[i];
}

// Registers and operand of one case: the form reaches `target`.
struct WordSetup {
    uint16_t x = 0, y = 0, d = 0, s = 0x01F0;
    uint8_t db = 0;
    uint32_t operand = 0; // abs/long operand, or the direct-page/stack offset
    uint32_t pointer = 0; // the (dp),Y / [dp],Y pointer at $00:0040 (D = 0)
};
constexpr uint8_t kPointerDp = 0x40;

WordSetup word_setup(WordForm f, uint32_t target) {
    WordSetup s;
    const uint8_t bank = static_cast<uint8_t>(target >> 16);
    const uint16_t off = static_cast<uint16_t>(target);
    // Base and index whose 24-bit sum is the target, carrying into its bank
    // (for $xx:FFFF the base is the bank's $0000 and the word's second byte
    // carries).
    const uint32_t base = (target - 0xFFFF) & 0xFFFFFF;
    switch (f) {
    case WordForm::kAbs: s.db = bank; s.operand = off; break;
    case WordForm::kAbsX:
        s.db = static_cast<uint8_t>(base >> 16);
        s.operand = base & 0xFFFF;
        s.x = 0xFFFF;
        break;
    case WordForm::kLong: s.operand = target; break;
    case WordForm::kLongX: s.operand = base; s.x = 0xFFFF; break;
    case WordForm::kDp: s.operand = 0x10; s.d = static_cast<uint16_t>(off - 0x10); break;
    case WordForm::kSr: s.operand = 0x03; s.s = static_cast<uint16_t>(off - 0x03); break;
    case WordForm::kDpIndY:
        s.operand = kPointerDp;
        s.db = static_cast<uint8_t>(base >> 16);
        s.pointer = base & 0xFFFF;
        s.y = 0xFFFF;
        break;
    case WordForm::kDpIndLongY: s.operand = kPointerDp; s.pointer = base; s.y = 0xFFFF; break;
    }
    return s;
}

// The kit's side: the helpers a generated body uses for the instruction.
void word_kit_run(RecompCpu* cpu, WordOp op, WordForm f, const WordSetup& s) {
    uint32_t ea = 0;
    switch (f) {
    case WordForm::kAbs: ea = kit_abs(cpu, static_cast<uint16_t>(s.operand)); break;
    case WordForm::kAbsX: ea = kit_abs_x(cpu, static_cast<uint16_t>(s.operand)); break;
    case WordForm::kLong: ea = kit_long(cpu, s.operand); break;
    case WordForm::kLongX: ea = kit_long_x(cpu, s.operand); break;
    case WordForm::kDp: ea = kit_dp(cpu, static_cast<uint8_t>(s.operand)); break;
    case WordForm::kSr: ea = kit_sr(cpu, static_cast<uint8_t>(s.operand)); break;
    case WordForm::kDpIndY: ea = kit_dp_ind_y(cpu, static_cast<uint8_t>(s.operand)); break;
    case WordForm::kDpIndLongY: ea = kit_dp_ind_long_y(cpu, static_cast<uint8_t>(s.operand)); break;
    }
    switch (op) {
    case WordOp::kRead: kit_lda16(cpu, kit_rd16(cpu, ea)); break;
    case WordOp::kWrite: kit_wr16(cpu, ea, cpu->a); break;
    case WordOp::kRmw: kit_inc16(cpu, ea); break;
    }
}

// The interpreter's side: plain byte callbacks onto the bus, so every word is
// the interpreter's two byte accesses.
uint8_t word_interp_read(void* user, uint32_t a) {
    return bus_read8(static_cast<RecompCpu*>(user), static_cast<uint8_t>(a >> 16), static_cast<uint16_t>(a));
}
void word_interp_write(void* user, uint32_t a, uint8_t v) {
    bus_write8(static_cast<RecompCpu*>(user), static_cast<uint8_t>(a >> 16), static_cast<uint16_t>(a), v);
}

// The instruction's bytes run from WRAM at $7F:9000 (no case's word lies there).
constexpr uint32_t kWordCode = 0x7F9000;

std::vector<uint32_t> g_word_unanswered;
void word_note_unanswered(uint32_t addr24) { g_word_unanswered.push_back(addr24); }

struct WordSeen {
    uint16_t a;
    uint8_t flag_n, flag_z, open_bus;
    uint64_t io_touch, apu_touch;
    std::vector<uint32_t> unanswered;
    std::vector<uint8_t> wram, sram;
};

struct KitRomWordHiromTest : RuntimeTest {
    std::vector<uint8_t> wram_start, sram_start;

    void boot_hirom() {
        SyntheticImage spec;
        spec.map = SyntheticMap::kHirom;
        spec.size = 0x400000;
        spec.sram_size = 2048;
        spec.title = "KIT WORD TEST CART";
        std::vector<uint8_t> rom(0x400000);
        for (size_t i = 0; i < rom.size(); ++i) rom[i] = static_cast<uint8_t>(i * 29 + (i >> 11) + 3);
        spec.bytes = {{0, std::move(rom)}};
        image = synthetic_image(spec);
        runtime_set_game_hooks(generic_hooks_get());
        ASSERT_NE(recomp_runtime_init(image.data(), static_cast<uint32_t>(image.size())), nullptr);
        ASSERT_EQ(g_bus.map_type, kMapHirom);
        ASSERT_EQ(g_bus.sram_size, 2048u);
        wram_start.resize(0x20000);
        for (size_t i = 0; i < wram_start.size(); ++i) wram_start[i] = static_cast<uint8_t>(i * 7 + (i >> 9) + 1);
        sram_start.resize(g_bus.sram_size);
        for (size_t i = 0; i < sram_start.size(); ++i) sram_start[i] = static_cast<uint8_t>(i * 11 + 0x40);
    }
    // Both sides start from here: memory (the instruction's bytes and the
    // pointer in WRAM on both), counters, the registers of the case.
    void reset_side(WordOp op, WordForm f, const WordSetup& s) {
        std::memcpy(g_cpu.wram, wram_start.data(), wram_start.size());
        std::memcpy(g_bus.sram, sram_start.data(), sram_start.size());
        g_bus.io_touch = g_bus.apu_touch = 0;
        g_word_unanswered.clear();
        g_cpu.a = 0x12FF; // INC carries into the high byte
        g_cpu.x = s.x;
        g_cpu.y = s.y;
        g_cpu.d = s.d;
        g_cpu.s = s.s;
        g_cpu.db = s.db;
        g_cpu.pb = static_cast<uint8_t>(kWordCode >> 16);
        g_cpu.flag_e = g_cpu.flag_m = g_cpu.flag_x = 0;
        g_cpu.flag_n = g_cpu.flag_z = 0;
        g_cpu.open_bus = 0x5A;
        g_cpu.wram[kPointerDp] = static_cast<uint8_t>(s.pointer);
        g_cpu.wram[kPointerDp + 1] = static_cast<uint8_t>(s.pointer >> 8);
        g_cpu.wram[kPointerDp + 2] = static_cast<uint8_t>(s.pointer >> 16);
        uint8_t* code = g_cpu.wram + 0x10000 + (kWordCode & 0xFFFF);
        code[0] = word_opcode(op, f);
        code[1] = static_cast<uint8_t>(s.operand);
        code[2] = static_cast<uint8_t>(s.operand >> 8);
        code[3] = static_cast<uint8_t>(s.operand >> 16);
    }
    WordSeen seen() const {
        return WordSeen{g_cpu.a, g_cpu.flag_n, g_cpu.flag_z, g_cpu.open_bus, g_bus.io_touch, g_bus.apu_touch,
                        g_word_unanswered, std::vector<uint8_t>(g_cpu.wram, g_cpu.wram + 0x20000),
                        std::vector<uint8_t>(g_bus.sram, g_bus.sram + g_bus.sram_size)};
    }
    // One interpreter step of the instruction.
    WordSeen interpreted(WordOp op, WordForm f, const WordSetup& s) {
        reset_side(op, f, s);
        Interp65816* in = interp_create(&g_cpu, word_interp_read, word_interp_write);
        in->a = g_cpu.a;
        in->x = s.x;
        in->y = s.y;
        in->d = s.d;
        in->s = s.s;
        in->db = s.db;
        in->pb = static_cast<uint8_t>(kWordCode >> 16);
        in->pc = static_cast<uint16_t>(kWordCode);
        in->flag_e = in->flag_m = in->flag_x = 0;
        in->flag_i = 1;
        interp_step(in);
        WordSeen w = seen();
        w.a = in->a;
        w.flag_n = in->flag_n;
        w.flag_z = in->flag_z;
        interp_free(in);
        return w;
    }
    WordSeen translated(WordOp op, WordForm f, const WordSetup& s) {
        reset_side(op, f, s);
        word_kit_run(&g_cpu, op, f, s);
        return seen();
    }
};

// The first differing byte of two memories, as text.
std::string first_difference(const std::vector<uint8_t>& want, const std::vector<uint8_t>& got) {
    for (size_t i = 0; i < want.size() && i < got.size(); ++i)
        if (want[i] != got[i])
            return testing::PrintToString(testing::Message() << "offset $" << std::hex << i << ": interpreted $"
                                                             << int(want[i]) << ", translated $" << int(got[i]));
    return "";
}

} // namespace

TEST_F(KitRomWordHiromTest, WordsAtEveryRegionsLastByteAreTheInterpretersTwoByteAccesses) {
    boot_hirom();
    g_bus_unanswered_read = word_note_unanswered;
    const uint8_t banks[] = {0x00, 0x3F, 0x40, 0x7D, 0x7E, 0x7F, 0x80, 0xBF, 0xC0, 0xFF};
    const uint16_t offsets[] = {0x1FFF, 0x5FFF, 0x7FFF, 0xFFFF};
    const WordForm forms[] = {WordForm::kAbs, WordForm::kAbsX, WordForm::kLong,   WordForm::kLongX,
                              WordForm::kDp,  WordForm::kSr,   WordForm::kDpIndY, WordForm::kDpIndLongY};
    const WordOp ops[] = {WordOp::kRead, WordOp::kWrite, WordOp::kRmw};
    int compared = 0;
    for (uint8_t bank : banks) {
        for (uint16_t off : offsets) {
            const uint32_t target = static_cast<uint32_t>(bank) << 16 | off;
            for (WordForm f : forms) {
                // Direct page and stack lie in bank $00.
                if ((f == WordForm::kDp || f == WordForm::kSr) && bank != 0x00) continue;
                const WordSetup s = word_setup(f, target);
                for (WordOp op : ops) {
                    if (!word_opcode(op, f)) continue;
                    static const char* const kOpNames[] = {"read", "write", "read-modify-write"};
                    SCOPED_TRACE(testing::Message() << kOpNames[static_cast<int>(op)] << " " << word_form_name(f)
                                                    << " at $" << std::hex << std::uppercase << std::setfill('0')
                                                    << std::setw(2) << int(bank) << ":" << std::setw(4) << off);
                    const WordSeen want = interpreted(op, f, s);
                    const WordSeen got = translated(op, f, s);
                    EXPECT_EQ(got.a, want.a) << "A";
                    EXPECT_EQ(got.flag_n, want.flag_n) << "N";
                    EXPECT_EQ(got.flag_z, want.flag_z) << "Z";
                    EXPECT_EQ(got.open_bus, want.open_bus) << "open bus";
                    EXPECT_EQ(got.io_touch, want.io_touch) << "I/O touches";
                    EXPECT_EQ(got.apu_touch, want.apu_touch) << "APU-port touches";
                    EXPECT_EQ(got.unanswered, want.unanswered) << "reads nothing answers";
                    EXPECT_EQ(first_difference(want.wram, got.wram), "") << "WRAM";
                    EXPECT_EQ(first_difference(want.sram, got.sram), "") << "battery RAM";
                    ++compared;
                }
            }
        }
    }
    g_bus_unanswered_read = nullptr;
    // 40 words in six forms (read, write; read-modify-write in two), 4 in bank
    // $00 through direct page (three) and stack (two).
    EXPECT_EQ(compared, 40 * 14 + 4 * 5);
}
