// The interface font's characters: every character beyond ASCII that the
// program's own texts use (the string literals of its sources) is in the
// font's ranges, and the loaded font has a glyph for each, so no text of the
// program is drawn with a "?" in place of a character.
#include <gtest/gtest.h>

#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>
#include <utf8proc.h>

#include "ui/menu.h"
#include "ui/shown_text.h"
#include "ui/ui_draw.h"
#include "ui/ui_host.h"
#include "ui_test_support.h"

namespace fs = std::filesystem;

namespace {

// The code points beyond ASCII inside the string literals of one source
// (comments and character literals are passed over, raw strings are read as
// strings), each with the first line it is on. A byte that is not valid
// UTF-8 counts as U+FFFD.
void literal_code_points(const std::string& text, std::map<uint32_t, int>* found) {
    enum { kCode, kLineComment, kBlockComment, kString, kChar, kRaw } state = kCode;
    std::string raw_end;   // )delimiter" of the raw string being read
    int line = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') ++line;
        switch (state) {
        case kCode:
            if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') state = kLineComment;
            else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') state = kBlockComment, ++i;
            else if (c == '\'' && !(i > 0 && text[i - 1] >= '0' && text[i - 1] <= '9')) state = kChar;   // not a digit separator
            else if (c == '"' && i > 0 && text[i - 1] == 'R') {
                const size_t open = text.find('(', i);
                if (open == std::string::npos) return;
                raw_end = ")" + text.substr(i + 1, open - i - 1) + "\"";
                state = kRaw;
                i = open;
            } else if (c == '"') state = kString;
            break;
        case kLineComment:
            if (c == '\n') state = kCode;
            break;
        case kBlockComment:
            if (c == '*' && i + 1 < text.size() && text[i + 1] == '/') state = kCode, ++i;
            break;
        case kChar:
            if (c == '\\') ++i;
            else if (c == '\'') state = kCode;
            break;
        case kRaw:
        case kString:
            if (state == kString && c == '\\') {
                ++i;
                break;
            }
            if (state == kString && c == '"') {
                state = kCode;
                break;
            }
            if (state == kRaw && text.compare(i, raw_end.size(), raw_end) == 0) {
                i += raw_end.size() - 1;
                state = kCode;
                break;
            }
            if (c >= 0x80) {
                const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
                uint32_t cp = extra == 3 ? c & 0x07u : extra == 2 ? c & 0x0Fu : c & 0x1Fu;
                bool valid = extra > 0 && i + extra < text.size();
                for (int k = 1; valid && k <= extra; ++k) {
                    const unsigned char next = static_cast<unsigned char>(text[i + k]);
                    valid = (next & 0xC0) == 0x80;
                    cp = cp << 6 | (next & 0x3Fu);
                }
                if (!valid) cp = 0xFFFD;
                else i += extra;
                found->emplace(cp, line);
            }
            break;
        }
    }
}

bool in_ranges(const ImWchar* ranges, uint32_t cp) {
    for (; ranges[0]; ranges += 2)
        if (cp >= ranges[0] && cp <= ranges[1]) return true;
    return false;
}

struct FoundCharacter {
    uint32_t code_point;
    std::string where;   // file:line, or what draws it
};

// The characters beyond ASCII of the program's own texts: those in the
// string literals of the sources that make the program (its tests left out),
// and the menus' check mark, which is written as bytes.
std::vector<FoundCharacter> program_characters() {
    const fs::path root = fs::path(QVR1_TEST_DATA_DIR).parent_path().parent_path().parent_path();
    std::vector<FoundCharacter> out = {{0x2713, "the menus' check mark (ui/menu.cpp)"}};
    for (const char* dir : {"frontend", "host", "runner/src"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
            const fs::path& path = entry.path();
            const std::string ext = path.extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".c")) continue;
            if (path.string().find("/tests/") != std::string::npos) continue;
            std::ifstream in(path, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::map<uint32_t, int> found;
            literal_code_points(text, &found);
            for (const auto& [cp, line] : found)
                out.push_back({cp, fs::relative(path, root).string() + ":" + std::to_string(line)});
        }
    }
    return out;
}

std::string hex(uint32_t cp) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(cp));
    return text;
}

// The interface's font as the UI loads it, in a hidden window; unloaded
// again at the end of the test (or by unload(), before a skip).
struct LoadedUiFont {
    SDL_Window* window = nullptr;
    void load() {
        ASSERT_TRUE(ui_test_sdl_video()) << SDL_GetError();
        window = SDL_CreateWindow("font test", 0, 0, 400, 300, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        menu_reset_for_test();
        menu_platform_init(window);
        ImFontAtlas* atlas = ImGui::GetIO().Fonts;
        ASSERT_TRUE(atlas->Build());
        ASSERT_FALSE(atlas->Fonts.empty());
    }
    void unload() {
        if (!window) return;
        menu_platform_shutdown();
        menu_reset_for_test();
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    ~LoadedUiFont() { unload(); }
};

}  // namespace

TEST(UiFont, ScannerFindsTheCharactersOfStringLiteralsOnly) {
    const std::string text = "// comment \xC3\xA9\n"
                             "/* block \xE2\x80\xA6 */ const char* a = \"x \xE2\x80\x94 \\\" \xC2\xB0\";\n"
                             "char q = '\"'; const char* b = \"\xF0\x9F\x98\x80\";\n"
                             "const char* r = R\"d(\" \xE2\x84\xA2)d\"; // \xC3\xB1\n"
                             "const char* bad = \"\xE2\x80\";\n";
    std::map<uint32_t, int> found;
    literal_code_points(text, &found);
    const std::map<uint32_t, int> expected = {{0x2014, 2}, {0x00B0, 2}, {0x1F600, 3}, {0x2122, 4}, {0xFFFD, 5}};
    EXPECT_EQ(found, expected);
}

TEST(UiFont, CarriesEveryCharacterOfTheProgramsTexts) {
    const std::vector<FoundCharacter> characters = program_characters();
    // The HD textures status (frame_loop.cpp) is among them.
    bool dash = false;
    for (const FoundCharacter& c : characters) dash = dash || c.code_point == 0x2014;
    EXPECT_TRUE(dash) << "the scan of the sources did not find the HD status's dash";
    for (const FoundCharacter& c : characters)
        EXPECT_TRUE(in_ranges(ui_host_font_ranges(), c.code_point))
            << hex(c.code_point) << " of " << c.where << " is not in the interface font's ranges";

    // The font the UI loads has a glyph for each (where its font file is
    // installed; the built-in fallback has Latin-1 alone).
    LoadedUiFont loaded;
    ASSERT_NO_FATAL_FAILURE(loaded.load());
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    ImFont* font = atlas->Fonts[0];
    const std::string name = font->GetDebugName();
    if (name.find("DejaVuSans") != std::string::npos) {
        for (const FoundCharacter& c : characters) {
            if (c.code_point == 0xFFFD) continue;
            EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c.code_point)), nullptr)
                << hex(c.code_point) << " of " << c.where << " has no glyph in " << name;
        }
    }
    loaded.unload();
    if (name.find("DejaVuSans") == std::string::npos) GTEST_SKIP() << "the UI's font file is not installed: " << name;
}

// Names from the user's system: Latin Extended-A and -B, Greek and Cyrillic
// are drawn with their own glyphs (two such names stay apart), and a
// character the font does not carry (here CJK) is drawn as a box that reads
// as no letter, not as "?".
TEST(UiFont, NamesOfTheUsersFilesAreDrawnAsWritten) {
    const ImWchar* ranges = ui_host_font_ranges();
    for (uint32_t cp = 0x0100; cp <= 0x04FF; ++cp)
        EXPECT_TRUE(in_ranges(ranges, cp)) << hex(cp) << " is not in the interface font's ranges";
    EXPECT_TRUE(in_ranges(ranges, kUiMissingGlyphChar)) << "the missing character's box";
    EXPECT_TRUE(in_ranges(ranges, 0xFFFD)) << "the replacement character of bytes that are not UTF-8";

    LoadedUiFont loaded;
    ASSERT_NO_FATAL_FAILURE(loaded.load());
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    ImFont* font = atlas->Fonts[0];
    const std::string name = font->GetDebugName();
    const bool installed = name.find("DejaVuSans") != std::string::npos;
    if (installed) {
        std::printf("interface font atlas: %d x %d pixels, %d glyphs\n", atlas->TexWidth, atlas->TexHeight,
                    font->Glyphs.Size);
        // Łódź, Привет, Ωμέγα, Ǆ (Latin Extended-B).
        for (const ImWchar c : {0x0141, 0x00F3, 0x0064, 0x017A, 0x041F, 0x0440, 0x0438, 0x0432, 0x0435, 0x0442,
                                0x03A9, 0x03BC, 0x03AD, 0x03B3, 0x03B1, 0x01C4})
            EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << hex(c) << " has no glyph in " << name;
        ASSERT_NE(font->FindGlyphNoFallback(kUiMissingGlyphChar), nullptr);
        EXPECT_EQ(font->FallbackChar, kUiMissingGlyphChar);
        // 日 is not in the font: the box stands in for it, and it is not "?".
        const ImFontGlyph* missing = font->FindGlyph(0x65E5);
        ASSERT_NE(missing, nullptr);
        EXPECT_EQ(missing->Codepoint, kUiMissingGlyphChar);
        EXPECT_NE(missing, font->FindGlyphNoFallback('?'));
    }
    loaded.unload();
    if (!installed) GTEST_SKIP() << "the UI's font file is not installed: " << name;
}

namespace {

// Whether the text is well-formed UTF-8, by the C library's own decoder
// (which refuses overlong forms, surrogates and code points past U+10FFFF).
bool well_formed_utf8(const std::string& text) {
    iconv_t cd = iconv_open("UTF-32LE", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::vector<char> wide(text.size() * 4 + 4);
    char* in = const_cast<char*>(text.data());
    size_t in_left = text.size();
    char* out = wide.data();
    size_t out_left = wide.size();
    const size_t r = iconv(cd, &in, &in_left, &out, &out_left);
    iconv_close(cd);
    return r != static_cast<size_t>(-1) && in_left == 0;
}

// What ImGui decodes from the text, character by character.
std::vector<unsigned> imgui_decoded(const std::string& text) {
    std::vector<unsigned> out;
    const char* p = text.c_str();
    const char* end = p + text.size();
    while (p < end) {
        unsigned c = 0;
        p += ImTextCharFromUtf8(&c, p, end);
        out.push_back(c);
    }
    return out;
}

}  // namespace

// Text is mended before ImGui draws it. ImGui's characters are 16-bit: a
// character above U+FFFF would be drawn as U+FFFD, the sign of bytes that are
// not UTF-8, so each becomes the missing-glyph box. Bytes that are not UTF-8
// become U+FFFD, one for each maximal subpart of an ill-formed sequence (the
// lead byte and the continuation bytes that can follow it so far), and the
// byte that broke the sequence is read afresh: ImGui's own decoder takes the
// lead byte's declared length whatever follows, so unmended, a name cut
// short would lose the character after it ("game\xE2\x82.sfc" drawn as
// "game?sfc").
TEST(UiFont, TextIsDrawnAsValidCharactersOneReplacementPerMaximalSubpart) {
    const std::string box = "\xE2\x96\xA1";
    const std::string r = "\xEF\xBF\xBD";   // U+FFFD
    struct Case {
        const char* text;
        std::string drawn;
    };
    const Case cases[] = {
        // Characters above U+FFFF: the box.
        {"game\xF0\x9F\x8E\xAE.sfc", "game" + box + ".sfc"},                    // U+1F3AE
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", box + box},                        // U+10000, U+10FFFF
        {"a\xF0\x9F\x98\x80\xF0\x9F\x98\x80z", "a" + box + box + "z"},           // two in a row
        // Valid one- to three-byte characters as they are, the edges of each
        // second byte's range among them.
        {"\xC3\xA9\xE2\x82\xAC\xE6\x97\xA5", "\xC3\xA9\xE2\x82\xAC\xE6\x97\xA5"},  // é € 日
        // (U+0080, the lowest, is a control character: a sign, below.)
        {"\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF",       // U+0080 U+07FF U+0800
         r + "\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF"},           // U+D7FF U+E000 U+FFFF
        {"\xC2\xA0\xC2\x9F", "\xC2\xA0" + r},                                    // U+00A0, U+009F
        {"\xEF\xBF\xBD", r},                                                    // U+FFFD itself
        // Sequences cut short: one U+FFFD, then what follows as it is.
        {"game\xE2\x82.sfc", "game" + r + ".sfc"},
        {"game\xF0\x9F\x8E.sfc", "game" + r + ".sfc"},
        {"a\xC3.sfc", "a" + r + ".sfc"},
        {"\xF0" "ab.sfc", r + "ab.sfc"},
        {"[d\xE2\x82.x]", "[d" + r + ".x]"},                                    // a folder's row
        {"\xE2\x82\xC3\xA9", r + "\xC3\xA9"},                                   // cut by a whole character
        {"\xF0\x9F\x8E\xF0\x9F\x8E\xAE", r + box},                              // cut by a lead byte
        {"\xC3\xC3\xA9", r + "\xC3\xA9"},
        // Cut at the string's end.
        {"cut\xF0\x9F\x8E", "cut" + r},
        {"cut\xE2\x82", "cut" + r},
        {"cut\xC3", "cut" + r},
        // Bytes that lead no sequence, and stray continuation bytes: one each.
        {"\xFF\xFE", r + r},
        {"bad\xFF.sfc", "bad" + r + ".sfc"},
        {"\xF5\x80\x80\x80", r + r + r + r},
        {"\xF8\x88\x80\x80\x80", r + r + r + r + r},
        {"a\x80z", "a" + r + "z"},
        {"\x80\xBF\x80", r + r + r},
        {"\xC3\xA9\xA9", "\xC3\xA9" + r},                                       // one too many
        // Overlong forms: the second byte is out of the lead's range, so each
        // byte is a subpart of its own.
        {"\xC0\x80", r + r},
        {"\xC1\xBF", r + r},
        {"\xE0\x80\x80", r + r + r},
        {"\xE0\x9F\xBF", r + r + r},
        {"\xF0\x8F\xBF\xBF", r + r + r + r},
        // Surrogates (ED A0 to ED BF), a pair of them too.
        {"\xED\xA0\x80", r + r + r},
        {"\xED\xBF\xBF", r + r + r},
        {"\xED\xA0\xBD\xED\xB8\x80", r + r + r + r + r + r},
        // Above U+10FFFF.
        {"\xF4\x90\x80\x80", r + r + r + r},
        {"\xF7\xBF\xBF\xBF", r + r + r + r},
        // The Unicode standard's own example (61 F1 80 80 E1 80 C2 62 80 63
        // 80 BF 64): a, three subparts, b, one, c, two, d.
        {"a\xF1\x80\x80\xE1\x80\xC2" "b\x80" "c\x80\xBF" "d", "a" + r + r + r + "b" + r + "c" + r + r + "d"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::string drawn = ui_font_text(c.text);
        EXPECT_EQ(drawn, c.drawn) << "for " << ::testing::PrintToString(std::string(c.text));
        // ImGui reads it back character for character: what is drawn is the
        // text above, no byte of it taken by a neighbour.
        std::vector<ImWchar> wide(drawn.size() + 1);
        ImTextStrFromUtf8(wide.data(), static_cast<int>(wide.size()), drawn.c_str(), nullptr);
        std::string again(drawn.size() + 1, '\0');
        again.resize(static_cast<size_t>(
            ImTextStrToUtf8(again.data(), static_cast<int>(again.size()), wide.data(), nullptr)));
        EXPECT_EQ(again, drawn) << "ImGui does not read back " << ::testing::PrintToString(std::string(c.text));
    }
    EXPECT_EQ(ui_font_text(nullptr), "");

    // Any two bytes before ".sfc": what is drawn is valid UTF-8 and still
    // ends with ".sfc".
    int faults = 0;
    for (int x = 1; x < 256 && faults < 10; ++x) {
        for (int y = 1; y < 256 && faults < 10; ++y) {
            const std::string text = {static_cast<char>(x), static_cast<char>(y), '.', 's', 'f', 'c'};
            const std::string drawn = ui_font_text(text.c_str());
            const bool kept = drawn.size() >= 4 && drawn.compare(drawn.size() - 4, 4, ".sfc") == 0;
            if (!kept || !well_formed_utf8(drawn)) {
                ADD_FAILURE() << ::testing::PrintToString(text) << " is drawn as " << ::testing::PrintToString(drawn);
                ++faults;
            }
        }
    }

    // What ImGui decodes: the box for the emoji, U+FFFD for the byte $FF and
    // for the cut-short sequence, and the dot after it.
    EXPECT_EQ(imgui_decoded(ui_font_text("g\xF0\x9F\x8E\xAE")), (std::vector<unsigned>{'g', kUiMissingGlyphChar}));
    EXPECT_EQ(imgui_decoded(ui_font_text("g\xFF")), (std::vector<unsigned>{'g', 0xFFFD}));
    EXPECT_EQ(imgui_decoded(ui_font_text("g\xE2\x82.")), (std::vector<unsigned>{'g', 0xFFFD, '.'}));
    EXPECT_EQ(imgui_decoded("g\xF0\x9F\x8E\xAE"), (std::vector<unsigned>{'g', 0xFFFD})) << "ImGui's own decoding changed";
}

// A control character is one sign in its place: a name or a path (a row of
// a picker, the name field, the folder line, the status line) stays one row,
// and a carriage return, which ImGui would skip, is seen. The program's own
// texts keep their line breaks (a box's paragraphs).
TEST(UiFont, ControlCharactersAreOneSignAndOnlyTheProgramsTextsBreakLines) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        const char* text;
        std::string name;   // ui_font_name
        std::string text_;  // ui_font_text
    };
    const Case cases[] = {
        {"nl\nname.sfc", "nl" + r + "name.sfc", "nl\nname.sfc"},
        {"cr\rname.sfc", "cr" + r + "name.sfc", "cr" + r + "name.sfc"},
        {"crlf\r\n.sfc", "crlf" + r + r + ".sfc", "crlf" + r + "\n.sfc"},
        {"t\tx\x01\x1F\x7F.sfc", "t" + r + "x" + r + r + r + ".sfc", "t" + r + "x" + r + r + r + ".sfc"},
        {"c1\xC2\x85\xC2\x9F.sfc", "c1" + r + r + ".sfc", "c1" + r + r + ".sfc"},
        {"bad\xE2\x82\n.sfc", "bad" + r + r + ".sfc", "bad" + r + "\n.sfc"},   // a cut-short sequence, then LF
        {"Unsupported\n\nQVR1Recomp runs", "Unsupported" + r + r + "QVR1Recomp runs", "Unsupported\n\nQVR1Recomp runs"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui_font_name(c.text), c.name) << ::testing::PrintToString(std::string(c.text));
        EXPECT_EQ(ui_font_text(c.text), c.text_) << ::testing::PrintToString(std::string(c.text));
    }
    EXPECT_EQ(ui_font_name(nullptr), "");
}

namespace {

std::string utf8(uint32_t code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

}  // namespace

// A character that shows nothing or turns the text around it (the line and
// paragraph separators, the format characters: soft hyphen, zero-width
// space and joiners, direction marks, embeddings, overrides and isolates,
// the byte order mark, the tags) is one sign in its place, in names and in
// the program's texts alike, so b<U+2028>x.sfc is not drawn as bx.sfc; its
// neighbours in the code charts and the combining accents, which the font
// draws, stay as they are.
TEST(UiFont, SeparatorsAndFormatCharactersAreOneSignAndAccentsStay) {
    const std::string r = "\xEF\xBF\xBD";
    const uint32_t signed_codes[] = {0x00AD, 0x0600, 0x061C, 0x180E, 0x200B, 0x200D, 0x200E, 0x200F, 0x2028,
                                     0x2029, 0x202A, 0x202E, 0x2060, 0x2064, 0x2066, 0x2069, 0x206F, 0xFEFF,
                                     0xFFF9, 0xFFFB, 0x110BD, 0x13439, 0x1D173, 0xE0001, 0xE0041, 0xE007F};
    for (const uint32_t code : signed_codes) {
        const std::string name = "b" + utf8(code) + "x.sfc";
        SCOPED_TRACE(::testing::PrintToString(name));
        EXPECT_EQ(ui_font_name(name.c_str()), "b" + r + "x.sfc");
        EXPECT_EQ(ui_font_text(name.c_str()), "b" + r + "x.sfc");
        EXPECT_NE(ui_font_name(name.c_str()), ui_font_name("bx.sfc"));
    }
    // Kept: the neighbours of those ranges (signs, spaces, a letter, a code
    // point not assigned), combining accents, a character above U+FFFF that
    // is no format character (the box).
    const uint32_t kept_codes[] = {0x00AC, 0x00AE, 0x0301, 0x0308, 0x0606, 0x200A, 0x2010, 0x2027, 0x202F,
                                   0x2030, 0x205F, 0x2065, 0x2070, 0xFEFE, 0xFFFC};
    for (const uint32_t code : kept_codes) {
        const std::string name = "b" + utf8(code) + "x.sfc";
        SCOPED_TRACE(::testing::PrintToString(name));
        EXPECT_EQ(ui_font_name(name.c_str()), name);
        EXPECT_EQ(ui_font_text(name.c_str()), name);
    }
    const std::string box = utf8(kUiMissingGlyphChar);
    for (const uint32_t code : {0x110BCu, 0x1D17Bu, 0xE0000u, 0xE0080u, 0x1F3AEu}) {
        const std::string name = "b" + utf8(code) + "x.sfc";
        SCOPED_TRACE(::testing::PrintToString(name));
        EXPECT_EQ(ui_font_name(name.c_str()), "b" + box + "x.sfc");
    }
}

// A letter and the accents after it, as a system that stores names
// decomposed gives them, are drawn as the character they compose, as the
// name written composed is ("E" + U+0301 as É): a font draws a combining
// accent over a small letter's height, into a capital or over nothing. A
// letter and marks that compose nothing stay as written; the marks compose
// in their canonical order, whatever their written one; no letter takes a
// mark across the sign of a stray byte, a control or a format character, a
// line feed or a U+FFFD of the name's own; a character Unicode maps to
// another alone (the Angstrom, Ohm and Kelvin signs) is drawn as that one.
TEST(UiFont, LettersWrittenDecomposedAreDrawnComposed) {
    const std::string r = "\xEF\xBF\xBD";
    const std::string box = utf8(kUiMissingGlyphChar);
    const std::string acute = utf8(0x0301), tilde = utf8(0x0303), ring = utf8(0x030A);
    const std::string circumflex = utf8(0x0302), dot_below = utf8(0x0323);
    struct Case {
        std::string text;
        std::string name;   // ui_font_name
        std::string text_;  // ui_font_text, where it differs
        std::string plain;  // shown_text without the box above U+FFFF, where it differs
    };
    const Case cases[] = {
        {"E" + acute + "cole.sfc", "\xC3\x89" "cole.sfc", "", ""},
        {"N" + tilde + "andu.sfc", "\xC3\x91" "andu.sfc", "", ""},
        {"A" + ring + "ngstr\xC3\xB6m.sfc", "\xC3\x85" "ngstr\xC3\xB6m.sfc", "", ""},
        {"e" + acute + "cole.sfc", "\xC3\xA9" "cole.sfc", "", ""},
        {"[E" + acute + "sdir]", "[\xC3\x89sdir]", "", ""},
        {"\xC3\x89" "cole.sfc", "\xC3\x89" "cole.sfc", "", ""},             // written composed: as it is
        // No composed form: as written.
        {"Q" + acute + ".sfc", "Q" + acute + ".sfc", "", ""},
        {"\xD0\x90" + acute + ".sfc", "\xD0\x90" + acute + ".sfc", "", ""},  // Cyrillic A
        {acute + "cole.sfc", acute + "cole.sfc", "", ""},                      // a mark first
        // Marks in canonical order and out of it: E + dot below + circumflex
        // is U+1EC6 either way; a + acute + dot below is U+1EA1 and the acute.
        {"E" + dot_below + circumflex, utf8(0x1EC6), "", ""},
        {"E" + circumflex + dot_below, utf8(0x1EC6), "", ""},
        {"a" + dot_below + acute, utf8(0x1EA1) + acute, "", ""},
        {"a" + acute + dot_below, utf8(0x1EA1) + acute, "", ""},
        // A sign between the letter and its mark: the mark stays alone.
        {"E\xFF" + acute, "E" + r + acute, "", ""},                            // a stray byte
        {"E\xC3" + acute, "E" + r + acute, "", ""},                            // a sequence cut short
        {"E\x01" + acute, "E" + r + acute, "", ""},                            // a control character
        {"E\xC2\x85" + acute, "E" + r + acute, "", ""},                        // a C1 control
        {"E" + utf8(0x200B) + acute, "E" + r + acute, "", ""},                  // a format character
        {"E" + utf8(0x2028) + acute, "E" + r + acute, "", ""},                  // the line separator
        {"E\n" + acute, "E" + r + acute, "E\n" + acute, ""},                   // a line break
        {"E" + r + acute, "E" + r + acute, "", ""},                             // the name's own U+FFFD
        {"E\xFF" "E" + acute + "\xFF", "E" + r + "\xC3\x89" + r, "", ""},     // a run between two signs
        // Characters NFC maps to another alone.
        {"\xE2\x84\xAB.sfc", "\xC3\x85.sfc", "", ""},                          // Angstrom sign: Å
        {"\xE2\x84\xA6.sfc", "\xCE\xA9.sfc", "", ""},                          // Ohm sign: Ω
        {"\xE2\x84\xAA.sfc", "K.sfc", "", ""},                                 // Kelvin sign: K
        // Composition beyond accents: Hangul jamo, and two characters above
        // U+FFFF that compose one (one box, as the name written composed).
        {utf8(0x1100) + utf8(0x1161), utf8(0xAC00), "", ""},
        {"k" + utf8(0x11099) + utf8(0x110BA) + "x", "k" + box + "x", "", "k" + utf8(0x1109A) + "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        const std::string name = ui_font_name(c.text.c_str());
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(ui_font_text(c.text.c_str()), c.text_.empty() ? c.name : c.text_);
        EXPECT_EQ(shown_text(c.text.c_str(), 0), c.plain.empty() ? c.name : c.plain);
        // What is drawn is drawn so again: the name field's text, a box's
        // names laid out once more.
        EXPECT_EQ(ui_font_name(name.c_str()), name);
    }
}

// A run of characters below U+0300 is drawn as written without asking
// Unicode's tables: each such character is its own composed form, and
// none composes with the one after it (a pair is all it takes, since
// every one of them is a starter), by utf8proc's NFC.
TEST(UiFont, CharactersBelowTheCombiningMarksAreTheirOwnComposedForm) {
    std::vector<std::string> characters;
    for (uint32_t cp = 0x20; cp < 0x300; ++cp)
        if ((cp < 0x7F || cp >= 0xA0) && !shown_text_detail::unseen(cp)) characters.push_back(utf8(cp));
    int faults = 0;
    auto nfc = [](const std::string& text) {
        utf8proc_uint8_t* out = utf8proc_NFC(reinterpret_cast<const utf8proc_uint8_t*>(text.c_str()));
        const std::string composed = out ? reinterpret_cast<const char*>(out) : "";
        std::free(out);
        return composed;
    };
    for (const std::string& a : characters) {
        for (const std::string& b : characters) {
            if (faults >= 10) break;
            const std::string pair = a + b;
            if (nfc(pair) != pair || ui_font_name(pair.c_str()) != pair) {
                ADD_FAILURE() << ::testing::PrintToString(pair) << " is not its own composed form";
                ++faults;
            }
        }
    }
}

// What a letter of the interface font and accents of it compose is a
// character of the font too: composing never turns a letter drawn with its
// accents into the box (Vietnamese letters with two marks, polytonic Greek,
// = and the long solidus overlay as U+2260).
TEST(UiFont, WhatTheFontsLettersAndAccentsComposeIsInTheFont) {
    const ImWchar* ranges = ui_host_font_ranges();
    std::vector<uint32_t> composed;
    for (uint32_t cp = 0x80; cp < 0x110000; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        utf8proc_int32_t parts[8];
        int boundary = 0;
        const utf8proc_ssize_t n = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(cp), parts, 8,
                                                           UTF8PROC_DECOMPOSE, &boundary);
        if (n < 2 || n > 8) continue;
        bool drawn = true;
        for (utf8proc_ssize_t k = 0; k < n; ++k) drawn = drawn && in_ranges(ranges, static_cast<uint32_t>(parts[k]));
        // Only a character that NFC gives (not one it maps to another).
        if (!drawn || ui_font_name(utf8(cp).c_str()) != utf8(cp)) continue;
        composed.push_back(cp);
        EXPECT_TRUE(in_ranges(ranges, cp)) << hex(cp) << " composes of the font's characters but is not in its ranges";
    }
    EXPECT_GT(composed.size(), 400u) << "the scan found too few composed characters";

    LoadedUiFont loaded;
    ASSERT_NO_FATAL_FAILURE(loaded.load());
    ImFont* font = ImGui::GetIO().Fonts->Fonts[0];
    const std::string name = font->GetDebugName();
    const bool installed = name.find("DejaVuSans") != std::string::npos;
    if (installed) {
        for (const uint32_t cp : composed)
            EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(cp)), nullptr) << hex(cp) << " has no glyph in " << name;
    }
    loaded.unload();
    if (!installed) GTEST_SKIP() << "the UI's font file is not installed: " << name;
}
