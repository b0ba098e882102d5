// Block definitions written as tables: lines, circles and attribute
// definitions about the base point (0, 0, 0), each part on a given layer.
// The program's own blocks (block_set.h) and the result blocks of the
// annotation commands are made from such tables.
#pragma once

#include "platform/cad/point.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace cad {

class Document;

struct DefLine {
    Point from;
    Point to;
};
struct DefCircle {
    Point center;
    double radius = 0;
};
struct DefAttribute {
    double height = 0;
    std::int32_t mode = 0; // 0 visible, 1 invisible
    const char* prompt = "";
    Point at;
    const char* tag = "";
    const char* value = "";
};
using DefPart = std::variant<DefLine, DefCircle, DefAttribute>;

struct BlockDefinition {
    const char* name = "";
    std::vector<DefPart> parts; // in drawing order
    const char* layer = "0";    // layer of every part
    bool colourByBlock = false; // parts coloured by block (else by layer)
};

// Makes the definition unless the drawing holds a block of that name (any
// letter case): a user's definition is never added to. True when it was
// made. Throws cad::Error when the drawing fails.
bool defineBlock(Document& doc, const BlockDefinition& def);

} // namespace cad
