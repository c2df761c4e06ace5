// The kit's word reads of plain cartridge ROM pages against the bus's word
// read (its general path) on the console's system bus: value, bus address and
// open bus, for data reads (kit_rd16) and program-bank table reads
// (kit_rd16_pb), at the pages' edges and inside them.
#include "runtime_fixture.h"

#include "bus.h"
#include "recomp_kit.h"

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
