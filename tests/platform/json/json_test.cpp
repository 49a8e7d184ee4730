/*
 * Pins down the JSON text that records are written to and how it is read back. DW_JSON_FIELDS
 * lists the members that take part; ToJson writes them in that order, and FromJson or Parse fills
 * an object that starts from its defaults, reporting failures with the path to the bad value.
 * Later tests cover types with their own conversion functions, reading from an already parsed
 * tree, and the limits on nesting and size. The exact strings matter: a change in number format,
 * key order or error wording fails here.
 */
#include "platform/json/json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "platform/json/json_dynamic.h"

namespace {

using eng::Json::FromJson;
using eng::Json::Parse;
using eng::Json::ToJson;

// Written as its number, so Blue appears as 7; the gap in the values shows that it is not the
// position in the list.
enum class Colour { Red = 0, Green = 1, Blue = 7 };

// The defaults are all non-empty, which lets a test tell a member that was left alone from one
// that was reset.
struct Reward {
  int amount = 10;
  float factor = 0.5f;
  std::string id = "x";
  std::vector<int> list{1, 2};
  DW_JSON_FIELDS(Reward, amount, factor, id, list)
};

struct Power {
  std::string id;
  int timer = 0;
  int multiplay = 0;
  DW_JSON_FIELDS(Power, id, timer, multiplay)
};

// A record holding just a list, the shape used to put an array under a named key.
struct Wrapper {
  std::vector<Power> Items;
  DW_JSON_FIELDS(Wrapper, Items)
};

// One member for each kind of value the reader and writer handle here, including nested records,
// lists of lists and the packed std::vector<bool>.
struct Everything {
  bool flag = true;
  std::int64_t big = 9007199254740993;  // not representable as a double
  std::uint8_t small = 200;
  double precise = 0.1;
  Colour colour = Colour::Blue;
  Reward reward;
  std::vector<Reward> rewards{Reward{}, Reward{3, 2.5f, "b", {}}};
  std::vector<bool> flags{true, false};
  std::vector<std::string> names{"a", ""};
  std::vector<std::vector<float>> grid{{0.1f}, {}};
  // Left out of the field list below, so it must not show up in the text.
  int notSaved = 99;
  DW_JSON_FIELDS(Everything, flag, big, small, precise, colour, reward, rewards, flags, names, grid)
};

TEST(JsonWrite, FieldsInDeclarationOrderCompact) {
  EXPECT_EQ(ToJson(Reward{}), R"({"amount":10,"factor":0.5,"id":"x","list":[1,2]})");
  EXPECT_EQ(ToJson(Wrapper{}), R"({"Items":[]})");
  // Braces fill the members in order: one Power inside the vector inside the Wrapper.
  EXPECT_EQ(ToJson(Wrapper{{Power{"x2", 300, 2}}}), R"({"Items":[{"id":"x2","timer":300,"multiplay":2}]})");
  EXPECT_EQ(
      ToJson(Everything{}),
      R"({"flag":true,"big":9007199254740993,"small":200,"precise":0.1,"colour":7,)"
      R"("reward":{"amount":10,"factor":0.5,"id":"x","list":[1,2]},)"
      R"("rewards":[{"amount":10,"factor":0.5,"id":"x","list":[1,2]},{"amount":3,"factor":2.5,"id":"b","list":[]}],)"
      R"("flags":[true,false],"names":["a",""],"grid":[[0.1],[]]})");
}

// The text is the shortest that still reads back to the same float, so 0.1f gives 0.1 and not the
// longer digits of its double value. 16777216 is 2 to the 24th and stays free of an exponent.
TEST(JsonWrite, FloatTextsAreShortestAndReadBackExactly) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.1f, "0.1"},
      {1.0f, "1"},
      {1e-7f, "1e-07"},
      {3.4e38f, "3.4e+38"},
      {-0.0f, "-0.0"},
      {16777216.0f, "16777216"},
      {-2.75f, "-2.75"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToJson(c.value), c.text);
    // 123 is not in the table, so a reader that reported success without writing the value would
    // be caught.
    float back = 123;
    ASSERT_TRUE(FromJson(c.text, back));
    // Bits are compared because -0.0 == 0.0 is true and would hide a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(c.value));
  }
}

TEST(JsonWrite, EveryFloatRoundTripsBitForBit) {
  // Random bit patterns cover every exponent, including subnormals, where a read through double rounds twice.
  std::mt19937 rng(12345);
  for (int i = 0; i < 200000; ++i) {
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
    // Patterns with the top exponent are infinities or NaNs, which are written as strings and have
    // their own test below.
    if (!std::isfinite(f)) continue;
    float back = 0;
    ASSERT_TRUE(FromJson(ToJson(f), back)) << ToJson(f);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(f)) << ToJson(f);
  }
}

TEST(JsonWrite, NonFiniteNumbersRoundTripThroughOurReader) {
  const std::vector<float> values{std::numeric_limits<float>::infinity(),
                                  -std::numeric_limits<float>::infinity(),
                                  std::numeric_limits<float>::quiet_NaN()};
  const std::string text = ToJson(values);
  // JSON has no number form for these values, so they are written as quoted words that the float
  // reader accepts.
  EXPECT_EQ(text, R"(["Infinity","-Infinity","NaN"])");
  auto back = Parse<std::vector<float>>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ((*back)[0], values[0]);
  EXPECT_EQ((*back)[1], values[1]);
  // NaN is not equal to itself, so EXPECT_EQ cannot be used here.
  EXPECT_TRUE(std::isnan((*back)[2]));
  EXPECT_EQ(ToJson(-std::numeric_limits<double>::infinity()), R"("-Infinity")");
}

TEST(JsonRead, RoundTripOfNestedRecordsAndLists) {
  Everything changed;
  changed.flag = false;
  changed.big = -42;
  changed.colour = Colour::Green;
  changed.reward.list = {7};
  changed.rewards = {Reward{5, 0.25f, "z", {9, 8}}};
  changed.flags = {false, false, true};
  changed.grid = {{}, {1e-7f, 3.4e38f}};
  auto back = Parse<Everything>(ToJson(changed));
  ASSERT_TRUE(back);
  // Comparing the two written texts covers every listed member at once.
  EXPECT_EQ(ToJson(*back), ToJson(changed));
  EXPECT_EQ(back->notSaved, 99);
}

TEST(JsonRead, AbsentKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  // Combines unknown keys at two levels, partly filled records, an empty list and many absent keys
  // in one text.
  auto r = Parse<Everything>(
      R"({"extra":{"deep":[1,{"x":null}]},"reward":{"id":"new","more":true},"rewards":[{"amount":1}],"names":[]})");
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->flag);
  EXPECT_EQ(r->reward.id, "new");
  EXPECT_EQ(r->reward.amount, 10);  // nested defaults survive too
  EXPECT_EQ(r->reward.list, (std::vector<int>{1, 2}));
  ASSERT_EQ(r->rewards.size(), 1u);  // a list is replaced, not appended to
  EXPECT_EQ(r->rewards[0].amount, 1);
  EXPECT_EQ(r->rewards[0].id, "x");  // each element starts from its own defaults
  EXPECT_TRUE(r->names.empty());
  EXPECT_EQ(r->flags, (std::vector<bool>{true, false}));
}

// Rejections cover broken syntax, wrong types and values out of range. Numbers are judged by
// value, so 10.0 and 1e2 are fine for an int while 1.5 is not. 2147483648 is one more than a
// 32-bit int can hold.
TEST(JsonRead, AcceptsAndRejects) {
  struct Case {
    const char* text;
    bool ok;
    const char* error;  // part of the error text when rejected
  };
  const Case cases[] = {
      {R"({})", true, ""},
      {R"({"amount":10.0,"factor":3})", true, ""},  // an integral number reads as an int, an int as a float
      {R"({"amount":1e2})", true, ""},
      {R"({"amount":-2147483648})", true, ""},
      {"", false, "empty text"},
      {"   ", false, "syntax error"},
      {R"({"amount":10)", false, "syntax error"},
      {R"({"amount":10} x)", false, "syntax error"},
      {R"({"amount":10 /* note */})", false, "syntax error"},
      {R"({'amount':10})", false, "syntax error"},
      {R"([{"amount":10}])", false, "expected an object, found an array"},
      {R"({"amount":"10"})", false, "amount: expected an integer in range, found a string"},
      {R"({"amount":1.5})", false, "amount: expected an integer"},
      {R"({"amount":2147483648})", false, "amount: expected an integer in range"},
      {R"({"amount":null})", false, "amount: expected an integer in range, found null"},
      {R"({"amount":true})", false, "amount: expected an integer"},
      {R"({"factor":1e39})", false, "factor: expected a number in float range"},
      {R"({"factor":"0.5"})", false, "factor: expected a number"},
      {R"({"id":5})", false, "id: expected a string, found an integer"},
      {R"({"list":{}})", false, "list: expected an array, found an object"},
      {R"({"list":[1,"2"]})", false, "list[1]: expected an integer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A new record per case, so nothing read by an earlier case carries over.
    Reward r;
    eng::Json::ReadError error;
    EXPECT_EQ(FromJson(c.text, r, &error), c.ok);
    // Both entry points must agree on what is accepted.
    EXPECT_EQ(Parse<Reward>(c.text).has_value(), c.ok);
    if (!c.ok) {
      EXPECT_NE(error.Text().find(c.error), std::string::npos) << error.Text();
    }
  }
  eng::Json::ReadError error;
  EXPECT_FALSE(Parse<Everything>(R"({"rewards":[{},{"list":[0,0,"x"]}]})", &error));
  // The path counts from zero: second reward, third list entry.
  EXPECT_EQ(error.Text(), "rewards[1].list[2]: expected an integer in range, found a string");
  // A uint8 ends at 255, and both 256 and -1 must be refused rather than wrapped round.
  EXPECT_FALSE(Parse<Everything>(R"({"small":256})"));
  EXPECT_FALSE(Parse<Everything>(R"({"small":-1})"));
  EXPECT_FALSE(Parse<Everything>(R"({"flag":1})"));
  // This is 2 to the 63rd, one past the largest int64.
  EXPECT_FALSE(Parse<Everything>(R"({"big":9223372036854775808})"));
  EXPECT_EQ(Parse<Everything>(R"({"colour":1})")->colour, Colour::Green);
}

TEST(JsonWrite, StringsAreEscapedAndRoundTrip) {
  const std::string text = "say \"hi\"\\ \n\t\r\b\f\x01\x1f caf\xC3\xA9 \xE6\xBC\xA2 \xF0\x9F\x98\x80 /";
  const std::string json = ToJson(text);
  EXPECT_EQ(
      json,
      "\"say \\\"hi\\\"\\\\ \\n\\t\\r\\b\\f\\u0001\\u001f caf\xC3\xA9 \xE6\xBC\xA2 \xF0\x9F\x98\x80 /\"");
  EXPECT_EQ(Parse<std::string>(json), text);
  // The second and third escapes are a surrogate pair and must join into one four-byte character,
  // not two separate ones.
  EXPECT_EQ(Parse<std::string>(R"("\u00e9\ud83d\ude00")"), "\xC3\xA9\xF0\x9F\x98\x80");
  // A stray byte, a truncated sequence and an encoded surrogate are not UTF-8; the text stays readable.
  const std::string broken =
      ToJson(std::string("a\xFF"
                         "b\xE6\xBC"
                         "c\xED\xA0\x80"));
  // One replacement character, EF BF BD, stands in for each bad byte: one after a, two after b,
  // three after c. The literals are split because b and c are hex digits and would be taken into
  // the escape before them.
  EXPECT_EQ(Parse<std::string>(broken),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD\xEF\xBF\xBD"
            "c\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace

// A type that plugs in its own JSON form: an amount saved as text.
namespace money {
// Has no field list; the two free functions below define its form. They sit in the same namespace
// as the type, where argument-dependent lookup can find them.
struct Amount {
  long long cents = 0;
};
void ToJsonValue(eng::Json::Writer& w, const Amount& a) { w.String(std::to_string(a.cents)); }
// Returning false makes the reader report an unreadable value at the current path. out is assigned
// only after the conversion has succeeded, so a failure leaves it as it was.
bool FromJsonValue(eng::Json::ValueRef v, Amount& out) {
  std::string s;
  if (!v.ReadString(s) || s.empty()) return false;
  // std::stoll throws on text without a number and on values out of range; both become a plain
  // read failure.
  try {
    out.cents = std::stoll(s);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}
// Uses the custom type both as a direct member and as a list element, since the hooks must work in
// both places.
struct Wallet {
  Amount cash{250};
  std::vector<Amount> history;
  DW_JSON_FIELDS(Wallet, cash, history)
};
}  // namespace money

namespace {

TEST(JsonHooks, CustomTypesUseTheirOwnForm) {
  money::Wallet w;
  w.history = {{1}, {-2}};
  EXPECT_EQ(ToJson(w), R"({"cash":"250","history":["1","-2"]})");
  auto back = Parse<money::Wallet>(R"({"cash":"77","history":["5"]})");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->cash.cents, 77);
  ASSERT_EQ(back->history.size(), 1u);
  eng::Json::ReadError error;
  // The 3 is a JSON number, so ReadString refuses it, and the error names its index.
  EXPECT_FALSE(Parse<money::Wallet>(R"({"history":["5",3]})", &error));
  EXPECT_EQ(error.Text(), "history[1]: unreadable value");
}

TEST(JsonDynamic, RecordsReadOutOfAParsedTree) {
  const auto tree = eng::Json::Dynamic::parse(R"({"REWARD":{"amount":4},"other":1})");
  Reward r;
  // Reads just the part under REWARD; the sibling key plays no role.
  ASSERT_TRUE(eng::Json::Read(eng::Json::View(tree).Find("REWARD"), r));
  EXPECT_EQ(r.amount, 4);
  // Looking up an absent key gives a view that can be asked whether it exists, not an error.
  EXPECT_FALSE(eng::Json::View(tree).Find("missing").Exists());
  const auto members = eng::Json::View(tree).Members();
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[0].first, "REWARD");  // text order, not sorted
}

TEST(JsonLimits, NestingAndSizeAreBoundedWithAClearError) {
  // Depth 3 gives [[[]]].
  auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  eng::Json::Dynamic tree;
  std::string error;
  // The limit itself is still allowed; one level more is the first to fail.
  EXPECT_TRUE(eng::Json::ParseText(nested(eng::Json::kMaxNesting), tree, &error)) << error;
  EXPECT_EQ(eng::Json::NestingDepth(tree), eng::Json::kMaxNesting);
  // A depth far past the limit must end in the same error as one level too many.
  for (std::size_t depth : {eng::Json::kMaxNesting + 1, std::size_t{100000}}) {
    EXPECT_FALSE(eng::Json::ParseText(nested(depth), tree, &error));
    EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
    // A failed parse clears the result, so the tree from the earlier success does not linger.
    EXPECT_TRUE(tree.is_null());
  }
  // The quotes bring the text to two bytes over the limit.
  const std::string big = "\"" + std::string(eng::Json::kMaxTextBytes, 'x') + "\"";
  EXPECT_FALSE(eng::Json::ParseText(big, tree, &error));
  EXPECT_NE(error.find("over the limit"), std::string::npos) << error;
  // Records read through the same reader.
  eng::Json::ReadError readError;
  EXPECT_FALSE(Parse<Reward>("{\"amount\":" + nested(200) + "}", &readError));
  EXPECT_NE(readError.Text().find("nested deeper"), std::string::npos) << readError.Text();
}

// A repeated key keeps the place of its first appearance and takes the value of its last, so b
// stays in front with 3.
TEST(JsonLimits, ObjectsKeepTextOrderAndTheLastOfARepeatedKey) {
  eng::Json::Dynamic tree;
  ASSERT_TRUE(eng::Json::ParseText(R"({"b":1,"a":{"x":[1,{"y":2}]},"b":3,"c":null})", tree));
  EXPECT_EQ(tree.dump(), R"({"b":3,"a":{"x":[1,{"y":2}]},"c":null})");
  // Many keys: each member is placed once, not looked up among all the others.
  std::string text = "{";
  // Distinct keys k0 to k199999; the comma goes before every member except the first.
  for (int i = 0; i < 200000; ++i)
    text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  text += "}";
  ASSERT_TRUE(eng::Json::ParseText(text, tree));
  ASSERT_EQ(tree.size(), 200000u);
  // The last member sits at the last index, so order holds at this size too.
  EXPECT_EQ(eng::Json::View(tree).Members()[199999].first, "k199999");
  // Malformed texts must fail and also say why.
  for (const char* bad : {"", "{", "[1,]", "{\"a\":1} x", "nul", "{\"a\" 1}"}) {
    std::string why;
    EXPECT_FALSE(eng::Json::ParseText(bad, tree, &why)) << bad;
    EXPECT_FALSE(why.empty()) << bad;
  }
}

}  // namespace
