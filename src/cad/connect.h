// The connection to the drawing: attaches the program to the running drawing
// host (never starts one), keeps the references to it, its active drawing and
// that drawing's spaces, and prepares the drawing for the program: working
// layers, the project carriers (found, giving P0, or made), the block set and
// the "Lastdate" stamp. "Start" and "Draw Plan" call it.
#pragma once

namespace model {
struct State;
}

namespace cad {

class Document;

// Points the drawing references at `doc`, its model space and its paper space.
void bindDocument(model::State& st, Document& doc);

// Connects and prepares the active drawing; logs what it does. Sets
// st.cad.acad, doc, MdlSpace and PSpace, P0 (x and y), LastDate.
//
// Returns false when it ended through its error trap, after the message box
// the failure calls for (cad/messages.h): the drawing window closed
// (kOpenDrawingWindow), no drawing open in it (the error's description with
// kOpenFile, then kOpenDrawing), any other drawing failure (its description
// with kOpenFile). What was made before the failure stays in the drawing.
//
// The block set is defined outside the trap: a failure while defining it
// throws cad::Error to the caller.
bool ConnectAcad(model::State& st);

// Whether a connection has set the drawing references. Without one, a box
// says that "Start" must connect to the drawing first (kStartFirst) and the
// answer is false: the caller then does nothing else.
bool drawingConnected(model::State& st);

// Whether the line tables may be written out beside the connected drawing:
// they were filled with it connected (or with the same file open before it
// was closed and opened again), or with none (or no drawing is connected:
// the caller's own check says so). Tables of another drawing (its "Get
// Data", then "Start" on this one) are said to be so in a box
// (noTableForDrawing) and the answer is false: the caller writes nothing.
bool tablesOfThisDrawing(model::State& st);

} // namespace cad
