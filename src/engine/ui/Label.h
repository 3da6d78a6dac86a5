// Label: a line or block of text drawn in its rect.
//
// Text may carry rich-text tags (RichText.h) unless rich text is switched off; Runs() gives the text cut
// into styled runs for drawing and PlainText() the text without tags. The label's colour is the base
// colour of every run; with the gradient switched on, the four corner colours of the gradient multiply
// into it across the rect. Alignment places the text in the rect.
//
// There are no fonts here: PreferredSize estimates the space the text takes (glyphs 0.55 of the font size
// wide, lines 1.2 of it tall), which layout groups and content fitters use. The window backend draws with
// a real font and may differ slightly.
//
// Unlike other graphics a label is not a raycast target unless set to be: text on a button lets the tap
// through to the button, and captions do not block what lies under them.
//
// What a renderer reads: Runs (or Text and RichText), FontSize, Alignment, Tint, GradientEnabled and
// Gradient, WordWrap, with the rect of Graphic.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

#include <string>
#include <vector>

namespace Engine {

enum class TextAlignment
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct ColorGradient
{
    Color topLeft = Color::White();
    Color topRight = Color::White();
    Color bottomLeft = Color::White();
    Color bottomRight = Color::White();
};

class Label : public Graphic
{
public:
    Label();

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    bool RichText() const { return _richText; }
    void SetRichText(bool value);
    bool WordWrap() const { return _wordWrap; }
    void SetWordWrap(bool value) { _wordWrap = value; }

    bool GradientEnabled() const { return _gradientEnabled; }
    void SetGradientEnabled(bool value) { _gradientEnabled = value; }
    const ColorGradient& Gradient() const { return _gradient; }
    void SetGradient(const ColorGradient& gradient) { _gradient = gradient; }

    std::vector<TextRun> Runs() const;
    std::string PlainText() const;
    // Estimated width and height of the text at its font size.
    Vector2 PreferredSize() const;

private:
    std::string _text;
    float _fontSize = 36.0f;
    TextAlignment _alignment = TextAlignment::MiddleCenter;
    bool _richText = true;
    bool _wordWrap = true;
    bool _gradientEnabled = false;
    ColorGradient _gradient;
};

} // namespace Engine
