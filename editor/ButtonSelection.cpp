/*
 * Keeps the selected button, its outline and the last pointer position between mouse events, and
 * turns each event into a step for the caller to carry out. Abandon, Delete and Move leave the
 * selection as it was, so ending it falls to the caller through Clear or a new Press.
 */
#include "editor/ButtonSelection.h"

namespace quillo {

void ButtonSelection::Press(int index, const Rect& cell) {
    state_ = SelectionState::Pressed;
    selectedIndex_ = index;
    outline_ = cell;
    dragPoint_ = {};
}

void ButtonSelection::StartNew(int index, const Rect& cell) {
    Press(index, cell);
    state_ = SelectionState::Editing;
}

void ButtonSelection::Follow(const Rect& cell) {
    if (Exists()) outline_ = cell;
}

void ButtonSelection::Clear() { *this = ButtonSelection(); }

DragStep ButtonSelection::Move(Point p, bool leftHeld, const Rect& frame) {
    if (state_ != SelectionState::Pressed) return {};
    // The first move of a drag only says where it starts.
    if (dragPoint_ == Point{} || !leftHeld) {
        // With the button up the start point just follows the pointer, so the outline does not
        // jump when dragging begins.
        dragPoint_ = p;
        return {};
    }
    if (!frame.Contains(p.x, p.y)) return {DragStep::Kind::Abandon, {}, {}};
    const Rect before = outline_;
    // From (10,10) to (14,9) the outline shifts by 4 and -1; the step is relative to the last
    // move, not to the press.
    const int dx = p.x - dragPoint_.x;
    const int dy = p.y - dragPoint_.y;
    outline_ = {outline_.left + dx, outline_.top + dy, outline_.right + dx, outline_.bottom + dy};
    dragPoint_ = p;
    return {DragStep::Kind::Track, before, outline_};
}

ReleaseStep ButtonSelection::Release(Point p, const PreviewLayout& layout,
                                     std::uint32_t buttonCount) {
    // The index is tested before the cast, which would turn -1 into a huge unsigned number.
    if (!Exists() || selectedIndex_ < 0) return {};
    const auto from = static_cast<std::uint32_t>(selectedIndex_);
    // Where the button lands is where the pointer is, not where the outline got to.
    if (!layout.gridRect.Contains(p.x, p.y)) return {ReleaseStep::Kind::Delete, from, from};
    const int target = ButtonAtPoint(layout, buttonCount, p);
    if (target < 0) return {};
    if (static_cast<std::uint32_t>(target) == from) {
        state_ = SelectionState::Editing;
        return {ReleaseStep::Kind::StartEditing, from, from};
    }
    return {ReleaseStep::Kind::Move, from, static_cast<std::uint32_t>(target)};
}

}  // namespace quillo
