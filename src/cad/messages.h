// Texts of the connection to the drawing, exactly as the user sees them: the
// log lines of the connection, its boxes, and what a command that needs the
// connected drawing says when "Start" has not made it. The drawing host is
// the program's own drawing window, and the texts name it so.
#pragma once

#include "platform/cad/errors.h"

#include <string>

namespace cad {

// The log of the connection, in this order; the version lines end in the
// drawing window's version.
inline constexpr const char* kConnecting = "Connect To the drawing window";
inline constexpr const char* kConnectedVersion = "Connect to drawing window version "; // + " is ok"
inline constexpr const char* kConnectedIsOk = " is ok";
inline constexpr const char* kConnectedOk = "Ok";
inline constexpr const char* kWindowVersion = "Drawing window version ";
inline constexpr const char* kActiveDocument = "ActiveDocument=";
inline constexpr const char* kCurrentLayer = "Curent layer set to ";
inline constexpr const char* kLastSetDate = "Last Set date : ";

// The connection's boxes: a failure's description is followed by
// kOpenFile; the drawing window closed, or open without a drawing.
inline constexpr const char* kOpenFile = "\n Please open exist or new file";
inline constexpr const char* kOpenDrawingWindow =
    "The drawing window is closed: start KULDO again to open it";
inline constexpr const char* kOpenDrawing =
    "Please open a drawing in the drawing window (File > Open or File > New), then click "
    "\"Start\"";

// A command that needs the connected drawing, used before "Start": the
// text of a drawing reference used before it was set (platform/cad/errors.h).
inline constexpr const char* kStartFirst = kObjectNotSetText;

// A command that writes the tables beside the connected drawing, when the
// tables hold another drawing's lines: "No table for this drawing (B.dxf):
// the tables hold the lines of A.dxf; run "Get Data" first".
inline std::string noTableForDrawing(const std::string& drawing, const std::string& tablesOf)
{
    return "No table for this drawing (" + drawing + "): the tables hold the lines of " + tablesOf
           + "; run \"Get Data\" first";
}

} // namespace cad
