// The graphics set-up handlers of an entrance and their shared sequences
// (bank $B9): a fixture whose services answer as stubs, each stub keeping
// the return address its call pushed, and the expectations of one routine
// (its calls with their register arguments, in order, and the block
// addresses it runs through).
#pragma once

#include "routine_harness.h"
#include "wram/level_setup.h"
#include "wram/tilemap_stream.h"

#include <string>
#include <vector>

namespace level_handlers_i {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubBehaviour;
using routine_test::StubReturn;

// One expected call: the callee and its register arguments (-1: not an
// argument, any value).
struct Call {
    std::string name;
    int a = -1, x = -1, y = -1;
};

inline Call preset(int n) { return {"CODE_B9A4DC", n}; }
inline Call layout(int n) { return {"Level_SetTilemapPointers", n}; }
inline Call upload(int n) { return {"GFX_ProcessUploadList", n}; }
inline Call clear(int vram) { return {"CODE_B999CA", vram}; }
inline Call palette(int a, int x, int y) { return {"Palette_DMAUploadFromBankB9", a, x, y}; }
inline Call call(const char* name) { return {name}; }
inline const Call kSharedLists{"CODE_B9906B"};

// The two word stores of zero at $2112 that the scroll reset makes.
inline const std::vector<IoWrite> kScrollResetIo = {{0x2112, 0x00}, {0x2113, 0x00}, {0x2112, 0x00}, {0x2113, 0x00}};

// One list after another (calls, block addresses, I/O writes).
template <class T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class LevelHandlersTest : public routine_test::RoutineTest {
protected:
    // Where the caller's JSL returns to: the wait after the call at $B9:FF00.
    static constexpr uint32_t kCallerReturn = 0xB9FF04;

    void SetUp() override {
        RoutineTest::SetUp();
        io_init(0x2115, 0x80); // one-word VRAM increment, as the upload lists leave it
        auto db_b9 = [](RecompCpu* cpu) { cpu->db = 0xB9; };
        if (!real_preset_)
            near(lbl::CODE_B9A4DC, [](RecompCpu* cpu) {
                cpu->db = 0xB9;
                cpu->wram[wram::RegisterPresetNumber] = static_cast<uint8_t>(cpu->a);
            });
        far(lbl::Level_SetTilemapPointers);
        near(lbl::CODE_B999CA);
        near(lbl::GFX_ProcessUploadList, db_b9);
        near(lbl::CODE_B9906B, db_b9);
        // The initial tilemap builders leave the camera moved, as the real ones
        // do at the end of their column loops.
        auto moved = [](RecompCpu* cpu) {
            cpu->wram[wram::CameraX] = 0xF8;
            cpu->wram[wram::CameraX + 1] = 0xFF;
            cpu->wram[wram::CameraY] = 0x00;
            cpu->wram[wram::CameraY + 1] = 0x01;
        };
        for (const KitLabel* l : {&lbl::CODE_B99412, &lbl::CODE_B991BC, &lbl::CODE_B99100, &lbl::CODE_B9921D,
                                  &lbl::CODE_B992B2, &lbl::CODE_B99362, &lbl::CODE_B993BA})
            near(*l, moved);
        if (!real_palette_upload_) far(lbl::Palette_DMAUploadFromBankB9, [](RecompCpu* cpu) { cpu->a = 0x2201; });
        for (const KitLabel* l : {&lbl::CODE_81992F, &lbl::CODE_8198D8, &lbl::CODE_819A07, &lbl::CODE_819A72,
                                  &lbl::CODE_819AF2, &lbl::CODE_8198B9, &lbl::GFX_DecompressToWRAM})
            far(*l);
        far(lbl::CODE_81D302, [](RecompCpu* cpu) { cpu->db = 0x81; });
        for (uint16_t w : {wram::CameraXCompanion, wram::CameraX, wram::CameraY, wram::CameraYCompanion})
            wram_word(w, 0x5555);
    }

    // A stub that returns by RTS (near) or RTL (far) and keeps the address
    // its caller pushed plus 1: where the caller goes on.
    void near(const KitLabel& l, StubBehaviour also = nullptr) {
        stub(l, StubReturn::kRts, [this, also](RecompCpu* cpu) {
            const uint8_t* s = &cpu->wram[cpu->s];
            resumes_.push_back(((cpu->pb << 16) | (s[1] | s[2] << 8)) + 1);
            if (also) also(cpu);
        });
    }
    void far(const KitLabel& l, StubBehaviour also = nullptr) {
        stub(l, StubReturn::kRtl, [this, also](RecompCpu* cpu) {
            const uint8_t* s = &cpu->wram[cpu->s];
            resumes_.push_back((s[3] << 16 | s[1] | s[2] << 8) + 1);
            if (also) also(cpu);
        });
    }

    // The calls of a run against the expected ones, names and arguments.
    static void expect_calls(const Outcome& o, const std::vector<Call>& expected) {
        std::vector<std::string> names;
        for (const Call& c : expected) names.push_back(c.name);
        ASSERT_EQ(call_names(o), names);
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "call " << i << " (" << expected[i].name << ")");
            if (expected[i].a >= 0) {
                EXPECT_EQ(o.calls[i].a, expected[i].a) << "A";
            }
            if (expected[i].x >= 0) {
                EXPECT_EQ(o.calls[i].x, expected[i].x) << "X";
            }
            if (expected[i].y >= 0) {
                EXPECT_EQ(o.calls[i].y, expected[i].y) << "Y";
            }
        }
    }

    // The translated run's stops inside the routines of this family (block
    // heads of bank $B9 from $8590 to $900A; the stubs lie elsewhere) are the
    // documented blocks in their order, and every call pushed the address of
    // a later documented block minus 1 (a tail jump's callee finds the
    // caller's return on top instead).
    void expect_blocks_and_returns(const KitLabel& routine, const Entry& e, const std::vector<uint16_t>& blocks) {
        std::vector<uint32_t> stops;
        for (const routine_test::YieldPoint& p : yield_points(routine, e))
            if (p.block >= 0xB98590 && p.block < 0xB9900B) stops.push_back(p.block);
        std::vector<uint32_t> want;
        for (uint16_t b : blocks) want.push_back(0xB90000 | b);
        EXPECT_EQ(stops, want) << "block heads";
        resumes_.clear();
        run_translated(routine, e);
        size_t at = 0;
        for (size_t i = 0; i < resumes_.size(); ++i) {
            if (resumes_[i] == kCallerReturn) {
                EXPECT_EQ(i + 1, resumes_.size()) << "only the final tail jump finds the caller's return";
                continue;
            }
            while (at < want.size() && want[at] != resumes_[i]) ++at;
            EXPECT_LT(at, want.size()) << std::hex << "call " << i << " returns to $" << resumes_[i]
                                       << ", not a later documented block";
        }
    }

    // Entered as the dispatcher enters a handler: its jump, inside the level
    // load chain's JSL, with A = X = twice the entrance.
    static Entry dispatched() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = 0x0012;
        e.y = 0x3333;
        return e;
    }

    std::vector<uint32_t> resumes_;
    // Set before SetUp: the palette upload, the register preset run for real.
    bool real_palette_upload_ = false;
    bool real_preset_ = false;
};

} // namespace level_handlers_i
