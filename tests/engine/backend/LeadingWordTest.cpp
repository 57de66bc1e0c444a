/*
 * Checks texts made of a word and a number, such as "CRIT 6", which LeadingWord and GlyphRun draw
 * together. split cuts the text at its first space; the word is then prepared once for a font, and
 * any run can be added to it by size and write. The result has to match SDL_ttf's rendering of the
 * whole text exactly. Where size gives a width of 0 the pair has declined the text, and the test
 * skips it.
 */
#include "engine/backend/sdl/LeadingWord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/SystemFont.h"

using namespace eng;

namespace {

// Has to outlive the fonts, so the test declares it first: destruction runs backwards, closing
// them before TTF_Quit.
struct Ttf {
    Ttf() : ok(TTF_Init() == 0) {}
    ~Ttf() {
        if (ok) TTF_Quit();
    }
    bool ok;
};

// Expects 4 bytes a pixel and coordinates inside the surface; neither is checked here.
Uint32 pixelAt(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

}  // namespace

TEST(LeadingWordTest, SplitsAWordOfLettersFromTheRunAfterItsSpace) {
    // Just one space is taken out, so a second one stays at the front of the run: "CRIT  6" gives
    // " 6". The word must be plain ASCII letters, which rules out the colon in "RANK: 5" and the
    // accented last row, and neither part may be empty. "MEGA CRIT 6" fails because "CRIT 6" is
    // left as the run.
    const struct {
        const char* text;
        const char* word;  // null: not split
        const char* run;
    } cases[] = {{"CRIT 6", "CRIT", "6"},        {"CRIT 99", "CRIT", "99"},
                 {"ROUND 2", "ROUND", "2"},      {"Power 50%", "Power", "50%"},
                 {"x 1:05", "x", "1:05"},        {"CRIT  6", "CRIT", " 6"},
                 {"CRIT -3 ", "CRIT", "-3 "},    {"CRIT", nullptr, nullptr},
                 {"CRIT ", nullptr, nullptr},    {" 6", nullptr, nullptr},
                 {"6 CRIT", nullptr, nullptr},   {"CRIT 6a", nullptr, nullptr},
                 {"RANK: 5", nullptr, nullptr},  {"W: 3", nullptr, nullptr},
                 {"Lv.2 5", nullptr, nullptr},   {"CRIT\n6", nullptr, nullptr},
                 {"CRIT 6\n7", nullptr, nullptr}, {"MEGA CRIT 6", nullptr, nullptr},
                 {"\xc3\x89T\xc3\x89 2", nullptr, nullptr}};
    for (const auto& c : cases) {
        std::string_view word = "unset", run = "unset";
        const bool split = LeadingWord::split(c.text, word, run);
        EXPECT_EQ(split, c.word != nullptr) << c.text;
        // A row with a null word that is split by mistake has already failed above; testing c.word
        // as well keeps the null pointer out of the comparisons.
        if (split && c.word) {
            EXPECT_EQ(word, c.word) << c.text;
            EXPECT_EQ(run, c.run) << c.text;
        }
    }
}

// Put together, the word and the run are what the font renders for the whole text, size and
// every pixel: a critical hit's word with every number it can show, and a few other texts, in
// both weights, at every size from small print to past the largest a hit word grows to in a
// full HD window.
TEST(LeadingWordTest, WordAndRunComeOutAsTheFontRendersTheWholeText) {
    Ttf ttf;
    ASSERT_TRUE(ttf.ok);
    std::vector<std::string> texts;
    for (int n = 1; n <= 99; ++n) texts.push_back("CRIT " + std::to_string(n));
    for (const char* t : {"CRIT 0", "CRIT 100", "CRIT -7", "CRIT 2.5", "ROUND 1", "ROUND 12",
                          "Power 50%", "Power 100%", "Wavy 47", "AVAT 4", "fly 7", "TT 1:05",
                          "Jj 3", "LTV 11"})
        texts.push_back(t);
    std::vector<int> sizes;
    // Every size from 6 to 40, then every third from 44 to 200: 35 and 53 sizes, 88 for each
    // weight.
    for (int px = 6; px <= 40; ++px) sizes.push_back(px);
    for (int px = 44; px <= 200; px += 3) sizes.push_back(px);
    for (bool bold : {false, true}) {
        const std::string file = findSystemFont(bold);
        ASSERT_FALSE(file.empty()) << "install fonts-dejavu-core";
        for (int pixels : sizes) {
            sdl::FontPtr font(TTF_OpenFont(file.c_str(), pixels));
            ASSERT_TRUE(font);
            GlyphRun glyphs(font.get());
            std::string lastWord;
            std::vector<LeadingWord> words;
            // Counts the texts really compared. Without the lower bound on it after the loop, a
            // size that declined every text would pass unnoticed. The numbers 1 to 99 alone can
            // supply the 99 it asks for.
            int composed = 0;
            std::vector<Uint32> ours;
            for (const std::string& text : texts) {
                SCOPED_TRACE(text + " at " + std::to_string(pixels) + (bold ? " bold" : ""));
                std::string_view word, run;
                ASSERT_TRUE(LeadingWord::split(text, word, run));
                // Texts with the same word stand next to each other, so one LeadingWord serves
                // many runs. lastWord is a copy, because word merely points into the current text.
                if (word != lastWord) {
                    lastWord = word;
                    words.emplace_back(font.get(), word);
                }
                // Taken anew for each text, since growing the vector may move its elements.
                const LeadingWord& lead = words.back();
                const SDL_Point size = lead.size(glyphs, run);
                if (size.x == 0) continue;  // not provably the same: the drawer renders it whole
                ++composed;
                sdl::SurfacePtr whole(
                    TTF_RenderUTF8_Blended(font.get(), text.c_str(), SDL_Color{255, 255, 255, 255}));
                ASSERT_TRUE(whole);
                // Nothing is converted here, so the format is asserted before the pixels are read
                // as 32-bit values.
                ASSERT_EQ(whole->format->format, SDL_PIXELFORMAT_ARGB8888);
                ASSERT_EQ(size.x, whole->w);
                ASSERT_EQ(size.y, whole->h);
                // Refilled for each text, so that a pixel write leaves out shows the filler rather
                // than passing as blank or as left over from the text before.
                ours.assign(static_cast<std::size_t>(size.x) * size.y, 0x12345678u);
                // The rows are packed without padding, so the pitch is the width times 4 bytes.
                lead.write(glyphs, run, ours.data(), size.x * 4);
                int differ = 0;
                for (int y = 0; y < size.y; ++y)
                    for (int x = 0; x < size.x; ++x)
                        differ += ours[static_cast<std::size_t>(y) * size.x + x] !=
                                  pixelAt(whole.get(), x, y);
                EXPECT_EQ(differ, 0);
            }
            // The hit words at least are put together at every size, not rendered whole.
            EXPECT_GE(composed, 99) << pixels << (bold ? " bold" : "");
        }
    }
}
