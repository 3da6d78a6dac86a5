// The die's faces as the sprite descriptions draw them: a tumbling die shows its faces at every angle, so
// no face, read upside down, may pass for another number (a bare 6 reads as a 9).
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

// The text turned half a turn: the order reversed, 6 and 9 swapped; other characters as they are.
std::string UpsideDown(std::string text)
{
    std::reverse(text.begin(), text.end());
    for (char& c : text) {
        c = c == '6' ? '9' : c == '9' ? '6' : c;
    }
    return text;
}

TEST(DiceFacesContentTest, NoFaceReadUpsideDownPassesForAnotherNumber)
{
    for (int face = 1; face <= 6; ++face) {
        const std::string name = "DiceFace" + std::to_string(face);
        const Engine::Sprite* sprite = Engine::SpriteLibrary::Shared().Find(name);
        ASSERT_NE(sprite, nullptr) << name;
        ASSERT_NE(sprite->glyph.find(std::to_string(face)), std::string::npos) << name << " shows its number";
        const std::string turned = UpsideDown(sprite->glyph);
        for (int other = 1; other <= 9; ++other) {
            if (other != face) {
                EXPECT_NE(turned, std::to_string(other)) << name << " \"" << sprite->glyph << "\" reads as " << other;
            }
        }
    }
}

} // namespace
