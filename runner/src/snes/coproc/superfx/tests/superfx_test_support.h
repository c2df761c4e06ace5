// A small GSU assembler and a record fixture for the SuperFX tests. Programs
// are written as byte sequences through named emitters so each test reads
// like its listing.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "snes/coproc/superfx/superfx.h"

struct GsuAsm {
    std::vector<uint8_t> bytes;

    GsuAsm& b(uint8_t v) { bytes.push_back(v); return *this; }
    uint16_t here() const { return (uint16_t)bytes.size(); }

    GsuAsm& stop() { return b(0x00); }
    GsuAsm& nop() { return b(0x01); }
    GsuAsm& cache() { return b(0x02); }
    // Branch opcode $05-$0F to the byte offset target (relative to this program).
    GsuAsm& branch(uint8_t op, uint16_t target) {
        b(op);
        return b((uint8_t)(int8_t)(target - (here() + 1)));
    }
    GsuAsm& to(int r) { return b((uint8_t)(0x10 | r)); }
    GsuAsm& with(int r) { return b((uint8_t)(0x20 | r)); }
    GsuAsm& from(int r) { return b((uint8_t)(0xB0 | r)); }
    GsuAsm& move(int d, int s) { return with(s).to(d); }
    GsuAsm& alt1() { return b(0x3D); }
    GsuAsm& alt2() { return b(0x3E); }
    GsuAsm& alt3() { return b(0x3F); }
    GsuAsm& stw(int r) { return b((uint8_t)(0x30 | r)); }
    GsuAsm& ldw(int r) { return b((uint8_t)(0x40 | r)); }
    GsuAsm& plot() { return b(0x4C); }
    GsuAsm& rpix() { return alt1().b(0x4C); }
    GsuAsm& color() { return b(0x4E); }
    GsuAsm& cmode() { return alt1().b(0x4E); }
    GsuAsm& add(int r) { return b((uint8_t)(0x50 | r)); }
    GsuAsm& sub(int r) { return b((uint8_t)(0x60 | r)); }
    GsuAsm& cmp(int r) { return alt3().b((uint8_t)(0x60 | r)); }
    GsuAsm& inc(int r) { return b((uint8_t)(0xD0 | r)); }
    GsuAsm& dec(int r) { return b((uint8_t)(0xE0 | r)); }
    GsuAsm& getb() { return b(0xEF); }
    GsuAsm& loop() { return b(0x3C); }
    GsuAsm& ibt(int r, int8_t v) { return b((uint8_t)(0xA0 | r)).b((uint8_t)v); }
    GsuAsm& iwt(int r, uint16_t v) { return b((uint8_t)(0xF0 | r)).b((uint8_t)v).b((uint8_t)(v >> 8)); }
    GsuAsm& lm(int r, uint16_t a) { return alt1().b((uint8_t)(0xF0 | r)).b((uint8_t)a).b((uint8_t)(a >> 8)); }
    GsuAsm& sm(int r, uint16_t a) { return alt2().b((uint8_t)(0xF0 | r)).b((uint8_t)a).b((uint8_t)(a >> 8)); }
};

class GsuTest : public ::testing::Test {
protected:
    std::vector<uint8_t> rom = std::vector<uint8_t>(0x20000, 0);
    std::vector<uint8_t> ram = std::vector<uint8_t>(0x10000, 0);
    GsuState* g = nullptr;

    void SetUp() override {
        g = gsu_create(rom.data(), (uint32_t)rom.size(), ram.data(), (uint32_t)ram.size());
        ASSERT_NE(g, nullptr);
    }
    void TearDown() override { gsu_free(g); }

    // Places a program at ROM offset `at`, which bank 0 shows at $8000 + at.
    void load(const GsuAsm& a, uint32_t at = 0) {
        for (size_t i = 0; i < a.bytes.size(); ++i) rom[at + i] = a.bytes[i];
    }
    // Loads a program into the code cache through the register window (CBR
    // 0); whole lines, so they become valid.
    void load_cache(const GsuAsm& a) {
        const size_t lines = (a.bytes.size() + 15) / 16;
        for (size_t i = 0; i < lines * 16; ++i)
            gsu_write_register(g, (uint16_t)(0x3100 + i), i < a.bytes.size() ? a.bytes[i] : 0x01);
    }
    void set_reg(int n, uint16_t v) {
        gsu_write_register(g, (uint16_t)(0x3000 + 2 * n), (uint8_t)v);
        if (n != 15) gsu_write_register(g, (uint16_t)(0x3001 + 2 * n), (uint8_t)(v >> 8));
    }
    void start(uint16_t pc = 0x8000) {
        gsu_write_register(g, 0x301E, (uint8_t)pc);
        gsu_write_register(g, 0x301F, (uint8_t)(pc >> 8));
    }
    bool running() const { return (g->sfr & kGsuSfrGo) != 0; }
    // Steps until STOP; the number of steps, or -1 when it never stops.
    int run_to_stop(int limit = 1000000) {
        for (int n = 0; n < limit; ++n) {
            if (!running()) return n;
            gsu_step(g);
        }
        return -1;
    }
    // Clocks one step costs.
    int64_t step_cost() {
        const int64_t before = g->owed;
        gsu_step(g);
        return before - g->owed;
    }
};
