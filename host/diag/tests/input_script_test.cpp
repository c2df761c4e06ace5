/*
 * Runs input scripts against a byte array that stands for WRAM and checks the masks, requests,
 * status and error texts. load() replaces the one script the module holds, and each next() call is
 * one frame. Within a call, a step whose predicate already holds is passed at once; an input step
 * yields its mask and a named step yields a request. Predicates read WRAM at call time, so a test
 * moves the script on by changing memory between calls. As the script outlives a test, the fixture
 * clears it afterwards.
 */
#include "input_script.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "diag_fixture.h"

namespace {

struct ScriptTest : ::testing::Test {
    std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
    void TearDown() override { input_script_clear(); }

    // The script goes through a real file so that the loader's own reading is tested too. The
    // message is copied out on success as well, and is then empty unless the loader wrote one.
    bool load(const std::string& text, std::string* error = nullptr) {
        std::string path = diag_write_file(diag_temp_dir() + "/script.txt", text);
        char buffer[256] = "";
        bool ok = input_script_load(path.c_str(), buffer, sizeof buffer);
        if (error) *error = buffer;
        return ok;
    }
    uint32_t next(ScriptRequests* requests = nullptr, bool* failed = nullptr) {
        return input_script_next(wram.data(), requests, failed);
    }
};

TEST_F(ScriptTest, ParseErrorsTable) {
    // Several rows probe one limit from both sides. 1FFFF is the last WRAM byte, so the default
    // two-byte read would run past the end while width 1 fits. Mask 100 needs nine bits and so
    // passes at the default width but not at width 1. A lone word after the predicate is a
    // dangling option, whereas an unknown word with a value gets the list of options. Path parts
    // such as ../ are refused for a checkpoint but accepted for state_save.
    struct Case {
        const char* line;
        const char* error; // null: valid
    } cases[] = {
        {"wait 32 == 1", nullptr},
        {"hold 80 1B25 >= 100 timeout 600", nullptr},
        {"pulse 80 2 3 base 1 30 == 2D", nullptr},
        {"wait 1FFFF == 0", "predicate value/mask/shift exceeds its WRAM width"},
        {"wait 1FFFF == 0 width 1", nullptr},
        {"wait 100 == 1FF width 1", "predicate value/mask/shift exceeds its WRAM width"},
        {"wait 100 == 1 mask 100 width 1", "predicate value/mask/shift exceeds its WRAM width"},
        {"wait 100 == 1 mask 100", nullptr},
        {"wait 100 == 0 shift 16", "predicate value/mask/shift exceeds its WRAM width"},
        {"wait 100 == 1 width", "dangling predicate option"},
        {"wait 100 == 1 bogus", "dangling predicate option"},
        {"wait 100 == 1 signed", nullptr},
        {"wait 100 == 1 bogus 3", "options: width 1|2|4, mask HEX, shift N, signed, timeout N"},
        {"wait 100 == 1 width 3", "options: width 1|2|4, mask HEX, shift N, signed, timeout N"},
        {"wait 100 == 1 timeout 0", "options: width 1|2|4, mask HEX, shift N, signed, timeout N"},
        {"wait 100 =< 1", "operator must be == != > >= < <= & !&"},
        {"wait 20000 == 1", "expected hex WRAM address"},
        {"wait 100 ==", "expected hex WRAM address"},
        {"wait 100 == +1", "expected hexadecimal comparison value"},
        {"1F * 3", nullptr},
        {"1F 0", "repeat count must be 1..1000000"},
        {"+1F", "expected hex input mask or directive"},
        {"1000000", "expected hex input mask or directive"},
        {"1F3x", "expected hex input mask or directive"},
        {"hold 80 100 ==", "hold needs MASK then a predicate"},
        {"pulse 80 0 3 100 == 1", "pulse needs MASK ON OFF then a predicate"},
        {"pulse 80 1 601 100 == 1", "pulse needs MASK ON OFF then a predicate"},
        {"checkpoint ../x", "checkpoint name must be a safe 1..64 character filename"},
        {"checkpoint a b", "directive needs exactly one argument"},
        {"checkpoint level_1.start", nullptr},
        {"state_save ../x", nullptr},
        {"state_load", "directive needs exactly one argument"},
        {"Wait 32 == 1", "expected hex input mask or directive"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The comment line in front puts the tested line at number 2, which shows that comments
        // are counted.
        bool ok = load(std::string("# first\n") + c.line + "\n", &error);
        if (!c.error) {
            EXPECT_TRUE(ok) << c.line << ": " << error;
        } else {
            EXPECT_FALSE(ok) << c.line;
            EXPECT_EQ(error, std::string("line 2: ") + c.error) << c.line;
            EXPECT_FALSE(input_script_active());
        }
    }
}

TEST_F(ScriptTest, InputStepsRepeatAndFinish) {
    ASSERT_TRUE(load("1F * 3\n20\n"));
    ScriptRequests req{};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(next(&req), 0x1Fu);
        EXPECT_TRUE(req.input);
    }
    char status[128];
    input_script_status(status, sizeof status);
    // The script moves on as soon as the third 1F has been handed out, so the status already names
    // step 2 with none of its frames used.
    EXPECT_STREQ(status, "step 2/2 input 020 (0/1)");
    EXPECT_EQ(next(), 0x20u);
    EXPECT_TRUE(input_script_done());
    // After the end the mask stays 0, and input turns false to tell this from a step that presses
    // nothing.
    EXPECT_EQ(next(&req), 0u);
    EXPECT_FALSE(req.input);
    input_script_status(status, sizeof status);
    EXPECT_STREQ(status, "complete (2 steps)");
}

TEST_F(ScriptTest, WaitThatAlreadyHoldsTakesNoFrame) {
    wram[0x32] = 1;
    ASSERT_TRUE(load("wait 32 == 1\n40\n"));
    // The same call passes the wait and returns the mask of the next step.
    EXPECT_EQ(next(), 0x40u);
    EXPECT_TRUE(input_script_done());
}

TEST_F(ScriptTest, HoldPressesUntilThePredicateHoldsThenTimesOut) {
    ASSERT_TRUE(load("hold 80 1B25 >= 100 timeout 3\n7\nwait 10 == 1 timeout 2\n"));
    ScriptRequests req{};
    EXPECT_EQ(next(&req), 0x80u);
    EXPECT_TRUE(req.input);
    // Sets the high byte of the word at 0x1B25, so the value read is 0x0100 and >= 100 holds. The
    // next call leaves the hold and returns 7 without a frame in between.
    wram[0x1B26] = 0x01; // $0100
    EXPECT_EQ(next(), 0x7u);
    EXPECT_EQ(next(), 0u);
    EXPECT_EQ(next(), 0u);
    char status[160];
    input_script_status(status, sizeof status);
    EXPECT_STREQ(status, "step 3/3 wait [00010] == 1 (2/2)");
    bool failed = false;
    // A timeout of 2 allows two frames of waiting; the third call is the one that fails. A failed
    // script is not done, and it keeps returning 0.
    EXPECT_EQ(next(&req, &failed), 0u);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(input_script_done());
    EXPECT_STREQ(input_script_error(), "line 3: wait timed out: [00010]&0000FFFF >> 0 == 00000001 after 2 frames");
    EXPECT_EQ(next(&req, &failed), 0u);
    EXPECT_FALSE(failed); // the flag out reports the failing call only
    input_script_status(status, sizeof status);
    EXPECT_EQ(std::string(status), std::string("FAILED: ") + input_script_error());
}

TEST_F(ScriptTest, PulseAlternatesOverItsBase) {
    ASSERT_TRUE(load("pulse 80 2 3 base 1 30 == 2D\n"));
    // The base is held throughout and the pulse is added to it: two frames of 80 | 1 = 81, three
    // of 1, then the cycle starts again.
    const uint32_t expected[] = {0x81, 0x81, 0x01, 0x01, 0x01, 0x81, 0x81, 0x01};
    for (uint32_t mask : expected) EXPECT_EQ(next(), mask);
    wram[0x30] = 0x2D;
    // With the predicate true the step ends at once, and the base goes with it: the result is 0,
    // not 1.
    EXPECT_EQ(next(), 0u);
    EXPECT_TRUE(input_script_done());
}

TEST_F(ScriptTest, SignedAndMaskedPredicates) {
    ASSERT_TRUE(load("wait 100 < 0 signed width 1\n"));
    ScriptStep step = {};
    std::string text = "100 < 0 signed width 1";
    char buf[64];
    snprintf(buf, sizeof buf, "%s", text.c_str());
    // The parser takes separate writable strings, so the text is cut up in place. The offsets are
    // the starts of the six words, and the spaces before them become terminators.
    char* tokens[] = {buf, buf + 4, buf + 6, buf + 8, buf + 15, buf + 21};
    buf[3] = buf[5] = buf[7] = buf[14] = buf[20] = '\0';
    ASSERT_TRUE(script_parse_predicate(tokens, 6, &step, 1));
    for (int b = 0; b < 256; ++b) {
        wram[0x100] = static_cast<uint8_t>(b);
        // With width 1 the bytes 80 to FF mean -128 to -1, so exactly these are below 0.
        EXPECT_EQ(script_predicate_holds(&step, wram.data()), b >= 0x80) << b;
    }
    // A field of bits 4..6: sign bit is bit 2 of the field.
    ScriptStep field = {};
    field.address = 0x200;
    field.width = 1;
    field.predicate_mask = 0x70;
    field.shift = 4;
    field.is_signed = 1;
    snprintf(field.op, sizeof field.op, "<");
    // (0x40 & 0x70) >> 4 is 4, binary 100. The top bit of the three-bit field is set, so the value
    // is 4 - 8 = -4.
    wram[0x200] = 0x40; // field 4 = -4
    EXPECT_TRUE(script_predicate_holds(&field, wram.data()));
    wram[0x200] = 0x30; // field 3
    EXPECT_FALSE(script_predicate_holds(&field, wram.data()));
    snprintf(field.op, sizeof field.op, "&");
    field.value = 1;
    // WRAM still holds 0x30, so the field is 3, and 3 & 1 is not zero.
    EXPECT_TRUE(script_predicate_holds(&field, wram.data()));
}

TEST_F(ScriptTest, NamedStepsBecomeRequestsOnePerCall) {
    ASSERT_TRUE(load("checkpoint start\nstate_save ../slot\nstate_load slot\n5\n"));
    ScriptRequests req{};
    EXPECT_EQ(next(&req), 0u);
    EXPECT_STREQ(req.checkpoint, "start");
    EXPECT_FALSE(req.input);
    char status[128];
    input_script_status(status, sizeof status);
    EXPECT_STREQ(status, "step 2/4 state save ../slot");
    EXPECT_EQ(next(&req), 0u);
    EXPECT_STREQ(req.state_save, "../slot");
    // Requests do not linger: the call that asks for the save has cleared the checkpoint name of
    // the call before.
    EXPECT_EQ(req.checkpoint, nullptr);
    EXPECT_EQ(next(&req), 0u);
    EXPECT_STREQ(req.state_load, "slot");
    EXPECT_EQ(next(&req), 5u);
    EXPECT_TRUE(req.input);
}

TEST_F(ScriptTest, StepLimitAndLoadReplacement) {
    std::string text;
    for (int i = 0; i < 4096; ++i) text += "1\n";
    EXPECT_TRUE(load(text));
    std::string error;
    // The failed load also drops the 4096 steps loaded just before, as the next checks show.
    EXPECT_FALSE(load(text + "2\n", &error));
    EXPECT_EQ(error, "line 4097: script has too many steps");
    EXPECT_TRUE(input_script_done()); // no script after a failed load
    // A script without steps loads successfully, yet counts as done and not active.
    EXPECT_TRUE(load("# only comments\n\n"));
    EXPECT_FALSE(input_script_active());
    EXPECT_TRUE(input_script_done());
    char buffer[64];
    EXPECT_FALSE(input_script_load((diag_temp_dir() + "/absent").c_str(), buffer, sizeof buffer));
    EXPECT_EQ(std::string(buffer), std::string("unable to open script: ") + std::strerror(ENOENT));
}

TEST_F(ScriptTest, FilesOverTheSizeCapAreRefusedUnread) {
    // One step, then comment lines of the longest length up to the cap.
    std::string text = "1F 3\n";
    const std::string comment = "#" + std::string(509, 'c') + "\n";
    while (text.size() + comment.size() <= kScriptMaxFileBytes) text += comment;
    // Fills up to exactly the cap and leaves one byte for the newline. With 5 bytes for the first
    // line and 511 for each comment, 11 bytes remain of the 4 MiB: ten spaces and the newline.
    text.append(kScriptMaxFileBytes - text.size() - 1, ' ');
    text += "\n";
    ASSERT_EQ(text.size(), kScriptMaxFileBytes);
    std::string error;
    EXPECT_TRUE(load(text, &error)) << error;
    EXPECT_EQ(next(), 0x1Fu);
    // One byte more is refused, and the script that was still running is gone as well.
    EXPECT_FALSE(load(text + "\n", &error));
    EXPECT_EQ(error, "script is larger than 4 MiB");
    EXPECT_FALSE(input_script_active());
}

TEST_F(ScriptTest, NumberRules) {
    uint32_t v = 0;
    EXPECT_TRUE(script_parse_number("0x1f", &v, 16));
    EXPECT_EQ(v, 0x1Fu);
    EXPECT_TRUE(script_parse_number("123456789ABCDEF", &v, 16));
    // A number too large for 32 bits is held at the maximum; cutting off the upper digits would
    // give 89ABCDEF.
    EXPECT_EQ(v, 0xFFFFFFFFu);
    // A sign, a trailing letter, an empty string or a digit outside the base makes the whole
    // number invalid; no leading part is accepted.
    EXPECT_FALSE(script_parse_number("-1", &v, 10));
    EXPECT_FALSE(script_parse_number("12x", &v, 10));
    EXPECT_FALSE(script_parse_number("", &v, 10));
    EXPECT_FALSE(script_parse_number("1f", &v, 10));
}

} // namespace
