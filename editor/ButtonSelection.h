// The preview's selection as a small state machine with no window: a press on a button
// selects it, a release on the same button edits it, a release on another button moves
// it there, a release outside the grid deletes it, and a drag that leaves the preview
// frame is abandoned. The dialog applies what each step returns.
#pragma once

#include <cstdint>

#include "editor/PreviewLayout.h"
#include "platform/Types.h"

namespace quillo {

enum class SelectionState { None, Pressed, Editing };

struct DragStep {
    enum class Kind { Nothing, Track, Abandon } kind = Kind::Nothing;
    Rect before;  // for Track: where the outline was and where it is now
    Rect after;
};

struct ReleaseStep {
    enum class Kind { Nothing, StartEditing, Move, Delete } kind = Kind::Nothing;
    std::uint32_t from = 0;  // the selected button
    std::uint32_t to = 0;    // for Move: the button released on
};

class ButtonSelection {
public:
    SelectionState State() const { return state_; }
    bool Exists() const { return state_ != SelectionState::None; }
    int selectedIndex() const { return selectedIndex_; }
    bool editing() const { return state_ == SelectionState::Editing; }
    // The outline's rectangle: the button's cell, moved along by a drag.
    const Rect& Outline() const { return outline_; }
    Point dragPoint() const { return dragPoint_; }

    // A press on button `index` whose cell is `cell`.
    void Press(int index, const Rect& cell);
    // A button added by New: selected and edited at once.
    void StartNew(int index, const Rect& cell);
    // The grid changed under the selection: the outline goes to the button's new cell.
    void Follow(const Rect& cell);
    void Clear();

    // The pointer at `p`; `leftHeld` whether the left button is down.
    DragStep Move(Point p, bool leftHeld, const Rect& frame);
    // The left button released at `p`.
    ReleaseStep Release(Point p, const PreviewLayout& layout, std::uint32_t buttonCount);

private:
    SelectionState state_ = SelectionState::None;
    int selectedIndex_ = -1;
    Rect outline_;
    Point dragPoint_;
};

}  // namespace quillo
