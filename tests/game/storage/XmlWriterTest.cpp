// The exact bytes of saved records.
#include "game/storage/XmlWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "TestRecords.h"
#include "game/audio/AudioData.h"
#include "game/progression/LeaguageData.h"
#include "game/progression/MatchBase.h"
#include "game/progression/PlayerData.h"
#include "game/storage/TimeData.h"

namespace ringside {
namespace {

// Pins the exact text XmlWriter produces, so a change in indentation, element order or number form
// fails a test. Most tests fill a record, write it and compare the whole string with a literal or
// with the frame that file() builds around an expected body; the last two cover escaping and
// values the writer refuses. Throughout, an absent optional leaves no element, while a present but
// empty one leaves a self-closing element. The constant starts with a space because it directly
// follows the root name.
constexpr const char* kRootAttributes =
    R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema")";

// The body must begin with a line feed and end without one, since the break before the closing tag
// is added here. It suits only utf-8 output whose root has children.
std::string file(const std::string& root, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + root + kRootAttributes + ">" + body +
           "\n</" + root + ">";
}

TEST(XmlWriter, AudioSettingsAreSixLines) {
    AudioData audio;
    audio.sound = 1.0f;
    audio.music = 1.0f;
    // Spells out the root attributes instead of using kRootAttributes, so a slip in that constant
    // cannot hide here.
    EXPECT_EQ(XmlWriter::Write(audio, XmlEncoding::Utf8),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<AudioData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <isSound>true</isSound>\n"
              "  <isMusic>true</isMusic>\n"
              "  <sound>1</sound>\n"
              "  <music>1</music>\n"
              "</AudioData>");
}

TEST(XmlWriter, PreferenceTextNamesUtf16) {
    AudioData audio;
    audio.isMusic = false;
    audio.sound = 0.25f;
    // Apart from the encoding name, the layout is the same as for Utf8. The music value was never
    // set and is still written, as 0.
    EXPECT_EQ(XmlWriter::Write(audio, XmlEncoding::Utf16),
              "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
              "<AudioData" +
                  std::string(kRootAttributes) +
                  ">\n  <isSound>true</isSound>\n  <isMusic>false</isMusic>\n"
                  "  <sound>0.25</sound>\n  <music>0</music>\n</AudioData>");
}

TEST(XmlWriter, PlayerWithSlotsNestsListsAndLeavesAbsentOut) {
    PlayerData player;
    player.name = "Player";
    player.critPrice = 100;
    player.stunPrice = 337.5;
    player.critRate = 10;
    player.stunRate = -3;
    player.face = 2;
    player.hair = EquiptmentData{{0, 3}, 3};
    player.shirt = EquiptmentData{{0}, 0};
    // A slot that is present is written in full, so equipted appears as 0 even though nothing was
    // assigned.
    player.pant = EquiptmentData{};  // empty list: an empty wrapper element
    // sprNational, glove and shoe stay absent: no element at all.
    EXPECT_EQ(XmlWriter::Write(player, XmlEncoding::Utf8), file("PlayerData", R"(
  <name>Player</name>
  <critPrice>100</critPrice>
  <stunPrice>337.5</stunPrice>
  <critRate>10</critRate>
  <stunRate>-3</stunRate>
  <skin>0</skin>
  <face>2</face>
  <hair>
    <unlockeds>
      <int>0</int>
      <int>3</int>
    </unlockeds>
    <equipted>3</equipted>
  </hair>
  <shirt>
    <unlockeds>
      <int>0</int>
    </unlockeds>
    <equipted>0</equipted>
  </shirt>
  <pant>
    <unlockeds />
    <equipted>0</equipted>
  </pant>)"));
}

TEST(XmlWriter, FreshPlayerHasOnlyItsNumbers) {
    EXPECT_EQ(XmlWriter::Write(PlayerData{}, XmlEncoding::Utf8), file("PlayerData", R"(
  <critPrice>0</critPrice>
  <stunPrice>0</stunPrice>
  <critRate>0</critRate>
  <stunRate>0</stunRate>
  <skin>0</skin>
  <face>0</face>)"));
}

TEST(XmlWriter, RecordListItemsAreNamedByTheirClass) {
    LeaguageData league;
    // The items take the element name LeagueBase from their type, whereas player, a single record
    // of that same type, is named after its field.
    league.bases = std::vector<LeagueBase>{{"Ali", 1, 2, 0, 6}, {"", 0, 0, 0, 0}};
    league.player = LeagueBase{"PLAYER", 0, 0, 0, 0};
    // Turns the second row's empty champion into an absent one. Left as "", it would add a
    // self-closing <champion /> to the expected text.
    league.bases->at(1).champion.reset();
    league.match = 2;
    EXPECT_EQ(XmlWriter::Write(league, XmlEncoding::Utf8), file("LeaguageData", R"(
  <bases>
    <LeagueBase>
      <champion>Ali</champion>
      <rank>1</rank>
      <win>2</win>
      <lose>0</lose>
      <point>6</point>
    </LeagueBase>
    <LeagueBase>
      <rank>0</rank>
      <win>0</win>
      <lose>0</lose>
      <point>0</point>
    </LeagueBase>
  </bases>
  <player>
    <champion>PLAYER</champion>
    <rank>0</rank>
    <win>0</win>
    <lose>0</lose>
    <point>0</point>
  </player>
  <match>2</match>)"));
}

TEST(XmlWriter, RecordWithNothingToWriteIsSelfClosing) {
    // With no children the root closes itself on the same line, so file(), which adds a separate
    // closing tag, cannot build this text.
    EXPECT_EQ(XmlWriter::Write(storagetest::QuestData{}, XmlEncoding::Utf8),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<QuestData" +
                  std::string(kRootAttributes) + " />");
    storagetest::QuestData empty;
    // One present but empty list is enough to give the root a child, and with it a normal closing
    // tag.
    empty.saveds.emplace();
    EXPECT_EQ(XmlWriter::Write(empty, XmlEncoding::Utf8), file("QuestData", "\n  <saveds />"));
}

TEST(XmlWriter, EnumByNameAndNestedRecords) {
    MatchBase match;
    match.side = RoundSide::right;
    match.name = "";  // present but empty
    EXPECT_EQ(XmlWriter::Write(match, XmlEncoding::Utf8),
              file("MatchBase", "\n  <side>right</side>\n  <name />"));

    TimeData time;
    // The values are given in the order day, month, year, the same order in which the elements
    // appear.
    time.timeOfYear = {31, 12, 2024};
    EXPECT_EQ(XmlWriter::Write(time, XmlEncoding::Utf8), file("TimeData", R"(
  <timeOfDay>
    <hour>0</hour>
    <minute>0</minute>
    <second>0</second>
  </timeOfDay>
  <timeOfYear>
    <day>31</day>
    <month>12</month>
    <year>2024</year>
  </timeOfYear>)"));
}

TEST(XmlWriter, TextIsEscaped) {
    PlayerData player;
    // Only &, < and > are replaced by entities; quotes, tab and line feed stay as they are in
    // element text. The carriage return becomes &#xD;, because a parser would turn a raw one into
    // a line feed.
    player.name = "A&B <C> \"q\" 'a'\tx\ny\r";
    const std::string xml = XmlWriter::Write(player, XmlEncoding::Utf8);
    EXPECT_NE(xml.find("<name>A&amp;B &lt;C&gt; \"q\" 'a'\tx\ny&#xD;</name>"), std::string::npos)
        << xml;
}

TEST(XmlWriter, UnwritableValuesAreRefused) {
    PlayerData player;
    // XML 1.0 has no way to hold this control character, not even as a reference, so the write
    // must throw instead of leaving a file that cannot be read back.
    player.name = std::string("bell\x07");
    EXPECT_THROW(XmlWriter::Write(player, XmlEncoding::Utf8), std::invalid_argument);

    MatchBase match;
    // RoundSide has no member with this value, so there is no name to write.
    match.side = static_cast<RoundSide>(7);
    EXPECT_THROW(XmlWriter::Write(match, XmlEncoding::Utf8), std::invalid_argument);
}

}  // namespace
}  // namespace ringside
