/*
 * Checks the JSON handler in both directions: a model with nested entries is written as exact text
 * and read back, and faulty input is read with defaults or refused with a null pointer.
 */
#include "game/managements/handlers/DefaultJsonHandler.h"

#include "engine/json/Json.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

using Managements::Handlers::DefaultJsonHandler;

namespace {

enum class ECurrencyKind
{
    Coin = 1,
    Crystal = 2,
};

struct CurrencyEntry
{
    ECurrencyKind CurrencyType = ECurrencyKind::Coin;
    std::int64_t Amount = 0;
    MORVESSA_JSON_FIELDS(CurrencyType, Amount)
};

struct CurrencyText
{
    std::vector<CurrencyEntry> _currencies;
    // The default is not zero, so the tolerant read can show that a value of the wrong type leaves
    // the field as it was.
    float _ratio = 1.0f;
    MORVESSA_JSON_FIELDS(_currencies, _ratio)
};

} // namespace

TEST(DefaultJsonHandler, WritesCompactFieldsInDeclaredOrderAndReadsThemBack)
{
    DefaultJsonHandler handler;
    CurrencyText model;
    // The large amount lies above 2^53, so a detour through a double would change its digits.
    model._currencies = {{ECurrencyKind::Crystal, 5}, {ECurrencyKind::Coin, 3155378975999999999}};
    // Has to be written as 0.1, not as the longer digits the float has when widened to a double.
    model._ratio = 0.1f;
    const std::string text = handler.Serialize(model);
    EXPECT_EQ(
        text,
        R"({"_currencies":[{"CurrencyType":2,"Amount":5},{"CurrencyType":1,"Amount":3155378975999999999}],"_ratio":0.1})");

    std::shared_ptr<CurrencyText> read = handler.Deserialize<CurrencyText>(text);
    ASSERT_TRUE(read);
    // Compares through a second write, as the structs define no equality.
    EXPECT_EQ(handler.Serialize(*read), text);
}

TEST(DefaultJsonHandler, ReadsTolerantlyAndRejectsWhatIsNoObject)
{
    DefaultJsonHandler handler;
    auto partial = handler.Deserialize<CurrencyText>(R"({"_ratio":"text","unknown":1})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->_ratio, 1.0f);
    EXPECT_TRUE(partial->_currencies.empty());

    // An array, a bare number, a cut-off object and plain text each give a null pointer, not an
    // exception that would end the loop.
    for (const char* text : {"", "[]", "42", "{\"_ratio\":", "not json"}) {
        EXPECT_FALSE(handler.Deserialize<CurrencyText>(text)) << text;
    }
}
