// Reading saved records back: round trips, the reading rules, and parse errors.
#include "game/storage/XmlReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TestRecords.h"
#include "game/audio/AudioData.h"
#include "game/fight/StoreData.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/LeaguageData.h"
#include "game/progression/MatchBase.h"
#include "game/progression/PlayerData.h"
#include "game/storage/XmlWriter.h"

namespace ringside {
namespace {

// Checks that saved records survive a trip through XmlWriter and XmlReader, and that hand-written
// XML is accepted, filled with defaults or refused by fixed rules. Tests take one of two paths:
// roundTrip writes a record and reads the text back, while read puts a declaration in front of a
// literal body. Tests about byte-order marks, a left-out declaration or error texts call
// XmlReader::Read directly. Its second argument is a source label, and error messages start with
// it. Refused input is expected to surface as XmlParseError.
constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// Exercises both halves at once, so a mistake that writer and reader make alike goes unnoticed
// here; only a comparison with literal text can catch that.
template <class T>
T roundTrip(const T& record, XmlEncoding encoding = XmlEncoding::Utf8) {
    return XmlReader::Read<T>(XmlWriter::Write(record, encoding), "test");
}

template <class T>
T read(const std::string& body) {
    return XmlReader::Read<T>(kDeclaration + body, "test");
}

// Holds the awkward cases in one record: markup characters that need escaping, a fraction (1.0 /
// 3.0) with no finite decimal form, a text left absent (sprNational), and a slot that is present
// while its list is empty (shirt). The round-trip test relies on the last two, so keep them when
// changing values.
PlayerData samplePlayer() {
    PlayerData p;
    p.name = "Kid <Dynamite> & co";
    p.critPrice = 337;
    p.stunPrice = 1.0 / 3.0;
    p.critRate = 100;
    p.stunRate = 11;
    p.skin = 2;
    p.face = 4;
    p.hair = EquiptmentData{{0, 3}, 3};
    p.shirt = EquiptmentData{{}, 0};
    p.glove = EquiptmentData{{0, 1, 2}, 1};
    p.pant = EquiptmentData{{0}, 0};
    p.shoe = EquiptmentData{{5}, 5};
    return p;
}

// Compares doubles with plain equality, not a tolerance: stored numbers must come back exactly.
void expectSamePlayer(const PlayerData& a, const PlayerData& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.sprNational, b.sprNational);
    EXPECT_EQ(a.critPrice, b.critPrice);
    EXPECT_EQ(a.stunPrice, b.stunPrice);
    EXPECT_EQ(a.critRate, b.critRate);
    EXPECT_EQ(a.stunRate, b.stunRate);
    EXPECT_EQ(a.skin, b.skin);
    EXPECT_EQ(a.face, b.face);
    // Pointers to members let one loop body check the five slots. A new slot in PlayerData has to
    // be added to this list or it goes unchecked.
    for (auto slot : {&PlayerData::hair, &PlayerData::shirt, &PlayerData::glove, &PlayerData::pant,
                      &PlayerData::shoe}) {
        // Presence is settled first, because the lines below dereference both optionals. A failed
        // ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ((a.*slot).has_value(), (b.*slot).has_value());
        if (!(a.*slot)) continue;
        EXPECT_EQ((a.*slot)->unlockeds, (b.*slot)->unlockeds);
        EXPECT_EQ((a.*slot)->equipted, (b.*slot)->equipted);
    }
}

TEST(XmlReader, PlayerRoundTripKeepsEveryValue) {
    const PlayerData p = samplePlayer();
    const PlayerData back = roundTrip(p);
    expectSamePlayer(back, p);
    EXPECT_FALSE(back.sprNational) << "an absent text stays absent";
    ASSERT_TRUE(back.shirt);
    EXPECT_TRUE(back.shirt->unlockeds.empty()) << "an empty list stays an empty list";
    // Utf16 changes the encoding named in the declaration, so this shows that the reader copes
    // with that name on text held in a std::string.
    expectSamePlayer(roundTrip(p, XmlEncoding::Utf16), p);
}

TEST(XmlReader, FreshPlayerRoundTripStaysEmpty) {
    const PlayerData back = roundTrip(PlayerData{});
    EXPECT_FALSE(back.name);
    EXPECT_FALSE(back.hair);
    EXPECT_FALSE(back.shoe);

    // An empty name is written as an element without content and must come back as a present,
    // empty string; an absent name has no element at all. The ASSERT guards the dereference after
    // it.
    PlayerData emptyName;
    emptyName.name = "";
    ASSERT_TRUE(roundTrip(emptyName).name) << "an empty text is not an absent one";
    EXPECT_EQ(*roundTrip(emptyName).name, "");
}

TEST(XmlReader, ConstructorListStaysWhileAbsentListStaysAbsent) {
    // EquiptmentData's constructor makes its list, so even without the element it is there.
    const auto equipment = read<EquiptmentData>(
        "<EquiptmentData><equipted>2</equipted>"
        "</EquiptmentData>");
    EXPECT_TRUE(equipment.unlockeds.empty());
    EXPECT_EQ(equipment.equipted, 2);
    // QuestData's list is absent unless stored.
    EXPECT_FALSE(roundTrip(storagetest::QuestData{}).saveds);
    storagetest::QuestData empty;
    // emplace() makes the list present with no items, which is stored as an empty wrapper element.
    // That element alone separates this case from the absent list above.
    empty.saveds.emplace();
    ASSERT_TRUE(roundTrip(empty).saveds);
    EXPECT_TRUE(roundTrip(empty).saveds->empty());
}

TEST(XmlReader, ListsAppendToWhatTheConstructorMade) {
    // The constructor supplies 7 and 8. The first <values> adds 1 and 2 while <junk> is passed
    // over, and the second <values> adds 3 instead of starting again, which gives 7, 8, 1, 2, 3. A
    // self-closing <string /> counts as an item with empty text, so words has two entries.
    const auto seeded = read<storagetest::Seeded>(R"(<Seeded>
  <values><int>1</int><junk>5</junk><int>2</int></values>
  <words><string>a b</string><string /></words>
  <ratios><double>0.5</double><double>1E-05</double></ratios>
  <flags><boolean>true</boolean><boolean>false</boolean></flags>
  <values><int>3</int></values>
</Seeded>)");
    EXPECT_EQ(seeded.values, (std::vector<int>{7, 8, 1, 2, 3}));
    EXPECT_EQ(seeded.words, (std::vector<std::string>{"a b", ""}));
    EXPECT_EQ(seeded.ratios, (std::vector<double>{0.5, 1e-5}));
    EXPECT_EQ(seeded.flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(seeded.motto, "none") << "a missing element keeps the constructor value";
}

TEST(XmlReader, AnyOrderUnknownElementsSkippedMissingKeepDefaults) {
    // An unknown element is skipped with everything inside it: the isSound within <nested> must
    // not reach the record, so isSound keeps its default of true. Here music also comes before
    // isMusic, the reverse of the order the writer uses.
    const auto audio = read<AudioData>(R"(<AudioData>
  <music>0.5</music>
  <volumeBoost>11</volumeBoost>
  <isMusic>false</isMusic>
  <nested><isSound>false</isSound></nested>
</AudioData>)");
    EXPECT_TRUE(audio.isSound);
    EXPECT_FALSE(audio.isMusic);
    EXPECT_EQ(audio.sound, 0.0f);
    EXPECT_EQ(audio.music, 0.5f);

    // A root with no children is a valid record, and rated keeps its constructor value of -1.
    EXPECT_EQ(read<StoreData>("<StoreData />").rated, -1);
}

TEST(XmlReader, EnumReadsFromMemberName) {
    EXPECT_EQ(read<MatchBase>("<MatchBase><side>left</side></MatchBase>").side, RoundSide::left);
    storagetest::QuestData quests;
    quests.saveds = std::vector<storagetest::QuestSaved>{
        {storagetest::QUEST_KIND::QUEST_B, 4, 10, 50}, {storagetest::QUEST_KIND::NONE, 0, 1, 2}};
    const auto back = roundTrip(quests);
    // Stops the test before the unchecked dereferences below if the list was lost; the size check
    // does the same for the indexes.
    ASSERT_TRUE(back.saveds);
    ASSERT_EQ(back.saveds->size(), 2u);
    EXPECT_EQ(back.saveds->at(0).kind, storagetest::QUEST_KIND::QUEST_B);
    EXPECT_EQ(back.saveds->at(0).pupose, 10);
    EXPECT_EQ(back.saveds->at(1).reward, 2);
}

TEST(XmlReader, NestedRecordIsReadAfresh) {
    LeaguageData league;
    // The rows agree with one another: win plus lose is 3 in each, equal to match, and point is
    // three times win (Joe: 2 wins, 6 points). The reader refuses league records whose figures
    // conflict, so edit these numbers together.
    league.bases =
        std::vector<LeagueBase>{{"Ali", 3, 1, 2, 3}, {"Joe", 0, 2, 1, 6}, {"Max", 2, 1, 2, 3}};
    league.player = LeagueBase{"PLAYER", 1, 1, 2, 3};
    league.match = 3;
    const auto back = roundTrip(league);
    ASSERT_TRUE(back.bases && back.player);
    ASSERT_EQ(back.bases->size(), 3u);
    // Checks the middle row, where values left over from the row before or taken from the row
    // after would show up.
    EXPECT_EQ(back.bases->at(1).champion, "Joe");
    EXPECT_EQ(back.bases->at(1).point, 6);
    EXPECT_EQ(back.player->champion, "PLAYER");
    EXPECT_EQ(back.match, 3);
}

TEST(XmlReader, TextSurvivesAsWritten) {
    PlayerData p;
    // An XML parser turns a raw carriage return and line feed into a single line feed, so this
    // text survives only because the writer stores the carriage return as a character reference.
    // The outer spaces must not be trimmed either.
    p.name = "  line one\r\nline two\ttab & <tag>  ";
    // Text made only of spaces must not be mistaken for layout between elements and dropped.
    p.sprNational = "   ";
    const auto back = roundTrip(p);
    EXPECT_EQ(back.name, p.name);
    EXPECT_EQ(back.sprNational, "   ");

    storagetest::Numbers n;
    n.f = -0.0f;
    n.d = std::numeric_limits<double>::infinity();
    const auto numbers = roundTrip(n);
    // Negative zero compares equal to zero, so only the sign bit shows whether the minus was kept.
    EXPECT_TRUE(std::signbit(numbers.f));
    EXPECT_EQ(numbers.d, n.d);
    n.d = std::numeric_limits<double>::quiet_NaN();
    // NaN is unequal to itself, so an equality check would fail even after a correct round trip.
    EXPECT_TRUE(std::isnan(roundTrip(n).d));
}

TEST(XmlReader, AcceptsByteOrderMarkAndNoDeclaration) {
    const std::string utf8 = XmlWriter::Write(samplePlayer(), XmlEncoding::Utf8);
    // The three mark bytes stand before the declaration, which otherwise has to be the very first
    // thing in an XML text.
    expectSamePlayer(XmlReader::Read<PlayerData>("\xEF\xBB\xBF" + utf8, "test"), samplePlayer());
    // A preference text says utf-16 but holds UTF-8 bytes; the bytes decide.
    const std::string pref = XmlWriter::Write(samplePlayer(), XmlEncoding::Utf16);
    expectSamePlayer(XmlReader::Read<PlayerData>("\xEF\xBB\xBF" + pref, "test"), samplePlayer());
    EXPECT_EQ(XmlReader::Read<StoreData>("<StoreData><rated>4</rated></StoreData>", "t").rated, 4);

    // A UTF-16 file with its byte-order mark, as another writer might leave it.
    std::string utf16 = "\xFF\xFE";
    // Builds little-endian UTF-16 by hand: each ASCII character is followed by a zero byte, so '<'
    // becomes 3C 00. This works only while the literal stays within ASCII.
    for (char c : std::string("<StoreData><rated>2</rated></StoreData>")) {
        utf16 += c;
        utf16 += '\0';
    }
    EXPECT_EQ(XmlReader::Read<StoreData>(utf16, "t").rated, 2);
}

TEST(XmlReader, BadTextIsAParseErrorNamingSourceAndProblem) {
    const struct {
        const char* text;
        const char* expected;  // part of the message
    } cases[] = {
        {"", "malformed XML: no root element"},
        {"   \n", "malformed XML: no root element"},
        {"<PlayerData><name>x</PlayerData>", "malformed XML at line 2"},
        {"<PlayerData>", "malformed XML"},
        {"not xml at all", "malformed XML: text outside the root element"},
        {"<PlayerData/><PlayerData/>", "second root element"},
        {"<PlayerData />trailing", "text outside the root element"},
        {"<!-- only a comment -->", "no root element"},
        {"<AudioData />", "the root element is <AudioData>, expected <PlayerData>"},
        {"<PlayerData xmlns=\"urn:other\" />", "namespace 'urn:other'"},
        {"<PlayerData><critRate>ten</critRate></PlayerData>",
         "PlayerData/critRate: 'ten' is not a whole number"},
        {"<PlayerData><critRate /></PlayerData>", "PlayerData/critRate: '' is not a whole number"},
        {"<PlayerData><critPrice>1,5</critPrice></PlayerData>", "'1,5' is not a number"},
        {"<PlayerData><hair><unlockeds><int>1</int><int>x</int></unlockeds></hair></PlayerData>",
         "PlayerData/hair/unlockeds/int[2]: 'x' is not a whole number"},
        {"<PlayerData><name><b>bold</b></name></PlayerData>",
         "PlayerData/name: expected text, found element <b>"},
    };
    for (const auto& c : cases) {
        try {
            XmlReader::Read<PlayerData>(std::string(kDeclaration) + c.text,
                                        "save file '/x/player_data.xml'");
            // ADD_FAILURE records the miss and lets the loop go on to the other rows. An exception
            // of another type is not caught here and fails the test.
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const XmlParseError& e) {
            const std::string message = e.what();
            // rfind with start position 0 can match only at the beginning, so this asks whether
            // the message starts with the source label.
            EXPECT_EQ(message.rfind("save file '/x/player_data.xml': ", 0), 0u) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
    try {
        XmlReader::Read<MatchBase>("<MatchBase><side>middle</side></MatchBase>", "preference 'm'");
        ADD_FAILURE() << "unknown enum name accepted";
    } catch (const XmlParseError& e) {
        // Compares the whole message, including the list of names, so adding or reordering
        // RoundSide members changes the expected text.
        EXPECT_STREQ(e.what(),
                     "preference 'm': MatchBase/side: 'middle' is not one of none, left, right");
    }
}

TEST(XmlReader, RefusesWhatTheWriterCouldNotWriteBack) {
    // A control character in a text (as a reference or a raw byte), or a document type
    // declaration: the record would read but never save again.
    for (const std::string& text :
         {std::string("<PlayerData><name>a&#1;b</name></PlayerData>"),
          std::string("<PlayerData><name>a\x01b</name></PlayerData>"),
          std::string("<PlayerData><name>&#x1F;</name></PlayerData>"),
          std::string("<!DOCTYPE PlayerData [<!ENTITY e "
                      "\"x\">]><PlayerData><name>&e;</name></PlayerData>")}) {
        EXPECT_THROW(XmlReader::Read<PlayerData>(text, "test"), XmlParseError) << text;
    }
    const auto kept =
        XmlReader::Read<PlayerData>("<PlayerData><name>a&#9;b&#xA;c</name></PlayerData>", "t");
    EXPECT_EQ(kept.name, "a\tb\nc") << "tab and line feed are text the writer keeps";
}

TEST(XmlReader, RefusesValuesTheGameCannotProduce) {
    const std::string league =
        "<LeaguageData><bases><LeagueBase><champion>Ace</champion><win>1</win><point>3</point>"
        "</LeagueBase></bases><player><champion>PLAYER</champion><lose>1</lose></player>"
        "<match>1</match></LeaguageData>";
    // The unedited text has to be accepted; otherwise the refusals below could come from something
    // other than the one edit each case makes.
    EXPECT_NO_THROW(XmlReader::Read<LeaguageData>(league, "t"));
    struct Case {
        const char* from;
        const char* to;
    };
    // Each case swaps a single fragment of the valid league. With match set to 2, for example, the
    // rows still show one game each, and with lose set to 0 the player has no game for match 1.
    for (const Case c :
         {Case{"<match>1</match>", "<match>-5</match>"},
          Case{"<match>1</match>", "<match>2</match>"},
          Case{"<point>3</point>", "<point>2147483647</point>"},
          Case{"<win>1</win>", "<win>2147483647</win>"}, Case{"<lose>1</lose>", "<lose>0</lose>"},
          Case{"<champion>PLAYER</champion>", "<champion>Bob</champion>"},
          Case{"<bases><LeagueBase><champion>Ace</champion><win>1</win><point>3</point></"
               "LeagueBase></bases>",
               "<bases />"}}) {
        std::string text = league;
        // The fragment must occur in the league text exactly as spelled: if find fails, replace
        // throws std::out_of_range outside the EXPECT_THROW and the test fails.
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        EXPECT_THROW(XmlReader::Read<LeaguageData>(text, "t"), XmlParseError) << c.to;
    }
    // -1 is a well-formed number, so its refusal rests on the value and not on the parse.
    for (const char* coin : {"-1", "NaN", "INF", "-INF"}) {
        EXPECT_THROW(
            XmlReader::Read<CurrencyData>(
                std::string("<CurrencyData><coin>") + coin + "</coin></CurrencyData>", "t"),
            XmlParseError)
            << coin;
    }
}

}  // namespace
}  // namespace ringside
