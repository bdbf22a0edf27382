// Mouse clicks and column sizing by dragging a heading border.
#include <algorithm>

#include "editor/grid/GridControl.h"
#include "editor/grid/GridLayout.h"
#include "editor/grid/GridMessages.h"
#include "platform/win/WindowSystem.h"

namespace quor::grid {

using namespace win;

namespace {

// How near a heading border the mouse must be to grab it.
constexpr int kBorderReach = 10;
// These values are kept in m_slot.CursorShape so that the window's cursor is set only when the
// shape changes.
constexpr int kShapeArrow = 1;
constexpr int kShapeSizing = 2;

}  // namespace

// A border lies within kBorderReach when the column at x differs from the column 10 units to the
// right or left. During a drag the width follows the mouse: start width 80, start x 200 and x 230
// give 110, while x 100 gives 0 by the clamp.
void GridControl::OnMouseMove(int x, int y) {
  const int column = ColumnAt(m_slot, x);
  const int right = ColumnAt(m_slot, x + kBorderReach);
  const int left = ColumnAt(m_slot, x - kBorderReach);
  if (m_slot.SizingColumnActive) {
    SetColumnWidth(static_cast<WPARAM>(m_slot.SizingColumn),
                   std::max(0, m_slot.SizingStartWidth - m_slot.SizingStartX + x));
  }
  // Only row 0, the heading row, offers a border to grab.
  const bool nearBorder = RowAt(m_slot, y) == 0 && (right != column || left != column);
  if (nearBorder && !m_slot.SizingColumnActive) {
    if (m_slot.CursorShape == kShapeSizing || !m_slot.AllowColumnSizing) return;
    m_slot.CursorShape = kShapeSizing;
    m_window.SetCursor(CursorShape::SizeWestEast);
    return;
  }
  // While a drag runs, the sizing cursor stays even when the mouse is off the border.
  if (m_slot.CursorShape == kShapeArrow || m_slot.SizingColumnActive) return;
  m_slot.CursorShape = kShapeArrow;
  m_window.SetCursor(CursorShape::Arrow);
}

void GridControl::StartColumnDrag(int x) {
  const int column = ColumnAt(m_slot, x);
  const int right = ColumnAt(m_slot, x + kBorderReach);
  const int left = ColumnAt(m_slot, x - kBorderReach);
  // The column left of the border is sized. A border to the right sizes the column under x, and a
  // border to the left sizes the one before it; that test wins when both hold. Where ColumnAt
  // gives -1, the column numbered m_slot.Columns is sized. With no border near, the previous
  // SizingColumn stays.
  int sizing = m_slot.SizingColumn;
  if (right != column) sizing = column;
  if (left != column) sizing = column == -1 ? m_slot.Columns : column - 1;
  if (sizing < 0 || sizing > kMaxColumns) return;
  // WholeRows is saved only when no drag runs yet, so a repeated start cannot save the false set
  // below; OnLButtonUp restores it.
  if (!m_slot.SizingColumnActive) m_slot.SavedWholeRows = m_slot.WholeRows;
  m_slot.SizingColumnActive = true;
  m_slot.WholeRows = false;
  m_slot.SizingStartX = x;
  m_slot.SizingColumn = sizing;
  m_slot.SizingStartWidth = m_slot.ColumnWidth[sizing];
}

void GridControl::OnLButtonDown(int x, int y) {
  // The drag starts before the focus test, so a grid without the focus can still have a border
  // dragged.
  if (m_slot.CursorShape == kShapeSizing) StartColumnDrag(x);
  // A click into a grid without the focus only takes the focus; the cursor stays.
  if (!m_slot.HasFocus) {
    m_window.System().SetFocus(&m_window);
    return;
  }
  if (m_slot.Editing) Commit();
  ToggleFocusFrame();
  const int oldRow = m_slot.CursorRow;
  const int oldColumn = m_slot.CursorColumn;
  // A cell sends GRN_CELLCLICK before the row and column changes. A row or column below 1 sends
  // nothing and leaves the cursor where it was.
  if (SetCursorAtPoint(x, y)) {
    NotifyCursor(GRN_CELLCLICK);
    AnnounceCursorChange(oldRow, oldColumn);
  }
  ToggleFocusFrame();
  RefreshProtection();
  ScrollCursorIntoView();
  Refresh();
}

void GridControl::OnLButtonUp() {
  if (!m_slot.SizingColumnActive) return;
  m_slot.SizingColumnActive = false;
  m_slot.CursorShape = kShapeArrow;
  m_window.SetCursor(CursorShape::Arrow);
  m_slot.WholeRows = m_slot.SavedWholeRows;
  RerunSizeHandling();
}

void GridControl::OnLButtonDblClk(int x, int y) {
  // Unlike a single click, a double click both takes the focus and moves the cursor.
  m_window.System().SetFocus(&m_window);
  ToggleFocusFrame();
  const int oldRow = m_slot.CursorRow;
  const int oldColumn = m_slot.CursorColumn;
  const bool onCell = SetCursorAtPoint(x, y);
  if (onCell) AnnounceCursorChange(oldRow, oldColumn);
  ToggleFocusFrame();
  RefreshProtection();
  ScrollCursorIntoView();
  // GRN_CELLDOUBLECLICK is sent last, after scrolling.
  if (onCell) NotifyCursor(GRN_CELLDOUBLECLICK);
  Refresh();
}

// When both row and column change, GRN_CURSORMOVED is sent twice.
void GridControl::AnnounceCursorChange(int oldRow, int oldColumn) {
  if (m_slot.CursorRow != oldRow) {
    NotifyCursor(GRN_ROWCHANGED);
    NotifyCursor(GRN_CURSORMOVED);
  }
  if (m_slot.CursorColumn != oldColumn) {
    NotifyCursor(GRN_COLUMNCHANGED);
    NotifyCursor(GRN_CURSORMOVED);
  }
}

bool GridControl::SetCursorAtPoint(int x, int y) {
  const int row = RowAt(m_slot, y);
  const int column = ColumnAt(m_slot, x);
  if (row < 1 || column < 1) return false;
  m_slot.CursorRow = row;
  m_slot.CursorColumn = column;
  return true;
}

}  // namespace quor::grid
