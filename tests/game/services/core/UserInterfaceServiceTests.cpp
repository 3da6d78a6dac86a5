/*
 * Checks that each {value} in a description becomes the number wrapped in size and colour tags,
 * and that text without this exact placeholder comes back unchanged.
 */
#include "game/services/core/UserInterfaceService.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Services::Core::UserInterfaceService;

TEST(UserInterfaceServiceTest, ReplacesEveryPlaceholderWithTheHighlightedValue)
{
    struct Case
    {
        const char* description;
        float value;
        std::string expected;
    };
    // Numbers appear in short form: 20.0 as 20 and 0.1 without the extra digits of a float. A near
    // miss such as {val} is left alone.
    const std::vector<Case> cases = {
        {"Deal {value} damage", 20.0f, "Deal <size=120%><color=#0D9200>20</color></size> damage"},
        {"x{value}", 1.5f, "x<size=120%><color=#0D9200>1.5</color></size>"},
        {"{value}/{value}", 0.1f,
         "<size=120%><color=#0D9200>0.1</color></size>/<size=120%><color=#0D9200>0.1</color></size>"},
        {"No placeholder {val}", 3.0f, "No placeholder {val}"},
        {"", 3.0f, ""},
    };
    const UserInterfaceService service;
    for (const Case& c : cases) {
        EXPECT_EQ(service.GetFormattedText(c.description, c.value), c.expected) << c.description;
    }
}

} // namespace
