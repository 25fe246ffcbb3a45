#pragma once

#include "framework/game.h"

// The records of a bitmap font, as a data asset holds them. All measures are pixels.
namespace game {

// One glyph: its rectangle on the picture, where it is drawn, and how far the pen moves on.
struct SpriteFontVector {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;

    void Describe(Fields& fields);
};

// What the advance gains between two character codes.
struct KerningFontVector {
    int first = 0;
    int second = 0;
    int amount = 0;

    void Describe(Fields& fields);
};

struct SpriteFontComponent {
    std::string name;
    Sprite sprite;
    int fontBase = 0;
    int fontSize = 1;
    int lineSpacing = 1;
    // In the order of `vector`; T does stand before S.
    std::string characters = R"( !"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRTSUVWXYZ[\]^_`)"
                             "abcdefghijklmnopqrstuvwxyz{|}~";
    List<SpriteFontVector> vector;
    List<KerningFontVector> kernings;

    void Describe(Fields& fields);
};

}  // namespace game
