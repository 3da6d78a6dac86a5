/*
 * Writes small structs to JSON text and reads them back, checking exact text, exact values and
 * what a damaged or mismatched input leaves behind. Each type lists its fields with
 * MORVESSA_JSON_FIELDS, and that list alone decides the names and the order in the output. Read
 * returns a new object inside a result, while ReadInto fills an object that already has values, so
 * the tests for tolerance set those values first. Both report failure for text that is not a JSON
 * object, but not for a field of the wrong type.
 */
#include "engine/json/Json.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

// Gem is 2 rather than 1, so a written 2 shows that the enumerator's value is stored and not its
// position.
enum class CurrencyType
{
    Coin = 0,
    Gem = 2,
};

struct CurrencyItem
{
    MORVESSA_JSON_FIELDS(CurrencyType, Amount)
    Engine::Json::Value Extra; // not declared: never written
    ::CurrencyType CurrencyType = ::CurrencyType::Coin;
    int Amount = 0;
};

class Wallet
{
public:
    // The accessors return references, so a test can both set and check the private members.
    std::vector<CurrencyItem>& Currencies() { return _currencies; }
    std::int64_t& Big() { return _big; }
    float& Ratio() { return _ratio; }
    std::string& Name() { return _name; }
    bool& Flag() { return _flag; }
    std::vector<int>& Numbers() { return _numbers; }

private:
    // Declared in a private section, and in an order different from the members.
    MORVESSA_JSON_FIELDS(_name, _currencies, _big, _ratio, _flag, _numbers)
    std::vector<CurrencyItem> _currencies;
    std::int64_t _big = 0;
    float _ratio = 0.0f;
    std::string _name;
    bool _flag = false;
    std::vector<int> _numbers;
};

struct Numbers
{
    MORVESSA_JSON_FIELDS(f, d, u8, i16, u64)
    float f = 0.0f;
    double d = 0.0;
    std::uint8_t u8 = 0;
    std::int16_t i16 = 0;
    std::uint64_t u64 = 0;
};

struct Empty
{
    MORVESSA_JSON_FIELDS()
};

TEST(Json, WritesDeclaredFieldsCompactInDeclaredOrder)
{
    Wallet wallet;
    wallet.Name() = "Ünï ✓";
    // The first pair of braces fills Extra, because aggregate initialisation follows the order of
    // the members.
    wallet.Currencies().push_back({{}, CurrencyType::Gem, 5});
    // This is far above 2^53, so a trip through a double would change its last digits.
    wallet.Big() = 3155378975999999999;
    // The expected text is 0.1; widening the float to double first would give 0.10000000149011612.
    wallet.Ratio() = 0.1f;
    wallet.Flag() = true;
    wallet.Numbers() = {1, -2};
    EXPECT_EQ(Engine::Json::Write(wallet),
              R"({"_name":"Ünï ✓","_currencies":[{"CurrencyType":2,"Amount":5}],"_big":3155378975999999999,)"
              R"("_ratio":0.1,"_flag":true,"_numbers":[1,-2]})");
    EXPECT_EQ(Engine::Json::Write(Empty{}), "{}");

    Wallet read;
    ASSERT_TRUE(Engine::Json::ReadInto(R"({"_big":3155378975999999999})", read).Ok());
    EXPECT_EQ(read.Big(), 3155378975999999999);
}

TEST(Json, RoundTripsEveryFieldExactly)
{
    Wallet wallet;
    wallet.Name() = "name";
    wallet.Currencies() = {{{}, CurrencyType::Gem, 5}, {{}, CurrencyType::Coin, -7}};
    // The smallest int64 has no positive counterpart, so a reader that parses the digits as a
    // signed number and then negates would overflow.
    wallet.Big() = std::numeric_limits<std::int64_t>::min();
    wallet.Ratio() = 1e-7f;
    wallet.Numbers() = {3};

    auto back = Engine::Json::Read<Wallet>(Engine::Json::Write(wallet));
    ASSERT_TRUE(back.Ok()) << back.ErrorMessage();
    EXPECT_EQ(back->Name(), "name");
    ASSERT_EQ(back->Currencies().size(), 2u);
    EXPECT_EQ(back->Currencies()[1].CurrencyType, CurrencyType::Coin);
    EXPECT_EQ(back->Currencies()[1].Amount, -7);
    EXPECT_EQ(back->Big(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(back->Ratio(), 1e-7f);
    EXPECT_EQ(back->Numbers(), std::vector<int>{3});
}

TEST(Json, FloatsAndDoublesReadBackExactly)
{
    const float floats[] = {0.1f,
                            1e-7f,
                            3.4e38f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            -0.3333333f,
                            16777217.0f,
                            0.0f};
    for (const float f : floats) {
        Numbers n;
        n.f = f;
        // Dividing by 3 as a double gives digits beyond float precision, so d would not survive
        // being handled as a float.
        n.d = static_cast<double>(f) / 3.0;
        auto back = Engine::Json::Read<Numbers>(Engine::Json::Write(n));
        ASSERT_TRUE(back.Ok());
        EXPECT_EQ(back->f, f) << Engine::Json::Write(n);
        EXPECT_EQ(back->d, n.d) << Engine::Json::Write(n);
    }
    Numbers n;
    // The default d is written as 0.0, so a whole floating value keeps its decimal point.
    n.f = 3.4e38f;
    EXPECT_EQ(Engine::Json::Write(n), R"({"f":3.4e+38,"d":0.0,"u8":0,"i16":0,"u64":0})");
}

TEST(Json, MissingOrWronglyTypedFieldsKeepTheirValues)
{
    struct Case
    {
        const char* text;
        float f;
        std::uint8_t u8;
        std::int16_t i16;
        std::uint64_t u64;
    };
    // Defaults before reading: f 9.5, u8 7, i16 -3, u64 11.
    const Case cases[] = {
        {R"({})", 9.5f, 7, -3, 11},
        {R"({"unknown":[1,2],"u8":200})", 9.5f, 200, -3, 11},
        {R"({"f":"1.5","u8":256,"i16":40000,"u64":-1})", 9.5f, 7, -3, 11},
        {R"({"f":null,"u8":1.5,"i16":true,"u64":18446744073709551615})", 9.5f, 7, -3,
         18446744073709551615ull},
        {R"({"f":2,"u8":{},"i16":-32768,"u64":[]})", 2.0f, 7, -32768, 11},
        {R"({"f":1e300})", 9.5f, 7, -3, 11},
        {R"({"f":3.4028236e38})", 9.5f, 7, -3, 11},
    };
    // The cases sit at the edges: 256 is one past u8, 40000 is past the i16 limit of 32767, -1
    // cannot be unsigned, and 3.4028236e38 is just past the largest float. Whole 2 is accepted for
    // a float, but 1.5 is not accepted for an integer.
    for (const Case& c : cases) {
        // A fresh object for each case keeps one case's values from hiding a failure in the next.
        Numbers n;
        n.f = 9.5f;
        n.u8 = 7;
        n.i16 = -3;
        n.u64 = 11;
        ASSERT_TRUE(Engine::Json::ReadInto(c.text, n).Ok()) << c.text;
        EXPECT_EQ(n.f, c.f) << c.text;
        EXPECT_EQ(n.u8, c.u8) << c.text;
        EXPECT_EQ(n.i16, c.i16) << c.text;
        EXPECT_EQ(n.u64, c.u64) << c.text;
    }
}

TEST(Json, NestedValuesReadTolerantly)
{
    Wallet wallet;
    wallet.Name() = "kept";
    wallet.Numbers() = {9};
    // A wrongly typed element becomes a default element; a non-array keeps the whole vector.
    ASSERT_TRUE(
        Engine::Json::ReadInto(
            R"({"_currencies":[{"CurrencyType":2},"x",{"Amount":4}],"_numbers":{"a":1},"_name":5})", wallet)
            .Ok());
    // The wrongly typed "x" still takes a place, so the element with Amount 4 stays at index 2.
    ASSERT_EQ(wallet.Currencies().size(), 3u);
    EXPECT_EQ(wallet.Currencies()[0].CurrencyType, CurrencyType::Gem);
    EXPECT_EQ(wallet.Currencies()[0].Amount, 0);
    EXPECT_EQ(wallet.Currencies()[1].CurrencyType, CurrencyType::Coin);
    EXPECT_EQ(wallet.Currencies()[2].Amount, 4);
    EXPECT_EQ(wallet.Numbers(), std::vector<int>{9});
    EXPECT_EQ(wallet.Name(), "kept");
}

TEST(Json, TextThatIsNotAnObjectFails)
{
    // The list covers empty text, other JSON types, a cut-off object, text after the object and
    // single quotes.
    for (const char* text : {"", "[]", "5", "\"text\"", "null", "{\"a\":", "{} trailing", "{'a':1}"}) {
        Numbers n;
        n.u8 = 7;
        EXPECT_FALSE(Engine::Json::ReadInto(text, n).Ok()) << text;
        // A failed read must leave the target as it was, so 7 is still there.
        EXPECT_EQ(n.u8, 7) << text;
        EXPECT_FALSE(Engine::Json::Read<Numbers>(text).Ok()) << text;
    }
}

TEST(Json, InvalidUtf8IsReplacedWhenWritten)
{
    Wallet wallet;
    // The literal is split because a hex escape takes every hex digit that follows, and b would
    // become part of it.
    wallet.Name() = "a\xFF"
                    "b";
    // The 16 bytes are 10 up to the opening quote of the value, then a, the three bytes of U+FFFD,
    // b and the closing quote.
    EXPECT_EQ(Engine::Json::Write(wallet).substr(0, 16), "{\"_name\":\"a\xEF\xBF\xBD"
                                                         "b\"");
}

} // namespace
