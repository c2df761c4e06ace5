// Shared set-up of the DSP-1 tests: a temporary working directory (the
// firmware search looks there), firmware images assembled from the four
// instruction kinds, and a clock helper that advances the chip by an exact
// number of DSP cycles.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "snes/coproc/dsp1/dsp1.h"
#include "snes/coproc/dsp1/dsp1_internal.h"
#include "util/env.h"
#include "tests/support/scratch_folder.h"

namespace dsp1_test {

// Instruction encoders.
inline uint32_t op(uint32_t psel, uint32_t alu, uint32_t acc, uint32_t dpl, uint32_t dph,
                   uint32_t rpdec, uint32_t src, uint32_t dst) {
    return psel << 20 | alu << 16 | acc << 15 | dpl << 13 | dph << 9 | rpdec << 8 | src << 4 | dst;
}
inline uint32_t rt(uint32_t op_word) { return 1u << 22 | op_word; }
inline uint32_t jp(uint32_t cond, uint32_t target) { return 2u << 22 | cond << 13 | target << 2; }
inline uint32_t ld(uint16_t imm, uint32_t dst) { return 3u << 22 | (uint32_t)imm << 6 | dst; }

// An 8192-byte image in little-endian ("ares") order.
inline std::vector<uint8_t> image(const std::vector<uint32_t>& program,
                                  const std::vector<uint16_t>& data = {}) {
    std::vector<uint8_t> img(kDsp1FirmwareSize, 0);
    for (size_t i = 0; i < program.size() && i < 2048; i++) {
        img[i * 3] = (uint8_t)program[i];
        img[i * 3 + 1] = (uint8_t)(program[i] >> 8);
        img[i * 3 + 2] = (uint8_t)(program[i] >> 16);
    }
    for (size_t i = 0; i < data.size() && i < 1024; i++) {
        img[6144 + i * 2] = (uint8_t)data[i];
        img[6144 + i * 2 + 1] = (uint8_t)(data[i] >> 8);
    }
    return img;
}

inline void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path().empty()
                                            ? std::filesystem::path(".")
                                            : std::filesystem::path(path).parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// Runs the chip forward by exactly n DSP cycles from *clock.
inline void advance(Dsp1State* d, uint64_t* clock, uint64_t n) {
    if (n == 0) return;
    uint64_t need = n * kDsp1MasterHz - d->remainder;
    uint64_t delta = (need + kDsp1CyclesHz - 1) / kDsp1CyclesHz;
    *clock += delta;
    dsp1_run(d, *clock);
}

// Each test runs in a fresh temporary working directory with no firmware
// variable set.
class Dsp1Dir : public ::testing::Test {
protected:
    std::string dir, old_cwd;
    void SetUp() override {
        const std::string tmpl = scratch_folder_make("dsp1_test_");
        ASSERT_FALSE(tmpl.empty());
        dir = tmpl;
        old_cwd = std::filesystem::current_path().string();
        ASSERT_EQ(chdir(dir.c_str()), 0);
        env_set("KESTRUN_DSP1_ROM", nullptr);
        env_set("KESTRUN_DSP1_TIMING_TRACE", nullptr);
    }
    void TearDown() override {
        ASSERT_EQ(chdir(old_cwd.c_str()), 0);
        std::filesystem::remove_all(dir);
        env_set("KESTRUN_DSP1_ROM", nullptr);
        env_set("KESTRUN_DSP1_TIMING_TRACE", nullptr);
    }
    // A DSP-1 in the firmware-free mode (no firmware anywhere).
    static Dsp1State* firmware_free() {
        Dsp1State* d = dsp1_create();
        ::testing::internal::CaptureStderr();
        dsp1_load_firmware(d, nullptr);
        ::testing::internal::GetCapturedStderr();
        return d;
    }
    // A DSP-1 running the given program, loaded from a file.
    static Dsp1State* with_program(const std::vector<uint32_t>& program,
                                   const std::vector<uint16_t>& data = {}) {
        write_file("dsp1.rom", image(program, data));
        Dsp1State* d = dsp1_create();
        ::testing::internal::CaptureStderr();
        dsp1_load_firmware(d, nullptr);
        ::testing::internal::GetCapturedStderr();
        std::filesystem::remove("dsp1.rom");
        return d;
    }
};

} // namespace dsp1_test
