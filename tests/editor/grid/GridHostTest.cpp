// The grid in a real wx window under X: typing, the screen, the XOR frame.
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <string>
#include <utility>

#include "GridDemoFrame.h"
#include "editor/grid/GridCellRef.h"
#include "editor/grid/GridHost.h"
#include "editor/grid/GridLayout.h"
#include "editor/grid/GridMessages.h"
#include "editor/grid/GridSlotTable.h"
#include "editor/grid/GridWndProc.h"
#include "platform/win/WindowSystem.h"
#include "support/ScreenProbe.h"
#include "support/ScreenSettle.h"
#include "support/WxTestPump.h"

namespace quor::grid {
namespace {

// Captures the whole window, frame included, in screen coordinates, so a test sees what the X
// server shows rather than what wx believes it drew.
wxImage CaptureScreen(const wxWindow& window) {
  return test::CaptureScreenArea(window.GetScreenRect());
}

bool SameImage(const wxImage& a, const wxImage& b) {
  if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize()) return false;
  // wxImage data is three bytes per pixel with no padding, so width * height * 3 covers every
  // pixel; invalid images or differing sizes never count as equal.
  return std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

int CountColour(const wxImage& image, unsigned char r, unsigned char g, unsigned char b) {
  // A failed capture gives 0, which the callers' comparisons then catch.
  if (!image.IsOk()) return 0;
  int count = 0;
  const unsigned char* p = image.GetData();
  for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i, p += 3)
    count += p[0] == r && p[1] == g && p[2] == b;
  return count;
}

// The grid's client area as the X server shows it.
wxImage CaptureClientArea(GridHost& grid) {
  const wxImage shot = CaptureScreen(grid);
  if (!shot.IsOk()) return shot;
  // The client area's origin within the window skips the border, so this sub-image lines up pixel
  // for pixel with the grid's buffer.
  return shot.GetSubImage(wxRect(grid.GetClientAreaOrigin(), grid.GetClientSize()));
}

// Whether the screen shows the grid's cursor row as its buffer has it.
bool ScreenShowsTheBuffer(GridHost& grid) {
  const int cursorPixels = CountColour(grid.Buffer().Image(), 0x00, 0x00, 0x80);
  // The buffer must hold some cursor pixels and the screen exactly as many; while a paint is
  // pending or the window is covered the counts differ.
  return cursorPixels > 0 && CountColour(CaptureClientArea(grid), 0x00, 0x00, 0x80) == cursorPixels;
}

std::string CellText(GridHost& grid, int row, int column) {
  GridCellRef ref{row, column};
  std::string text;
  // The grid writes the text through the LPARAM pointer; both pointers need only live through this
  // synchronous Send.
  grid.Send(GRM_GETCELLTEXT, reinterpret_cast<win::WPARAM>(&ref), reinterpret_cast<win::LPARAM>(&text));
  return text;
}

class GridHostTest : public ::testing::Test {
 protected:
  // Registers the grid window class once for the suite, before any frame creates a grid.
  static void SetUpTestSuite() { RegisterGridClass(win::ThreadWindowSystem()); }

  void SetUp() override {
    m_frame = new GridDemoFrame;
    m_frame->Show();
    m_frame->Raise();
    ASSERT_TRUE(test::PumpUntil([&] { return m_frame->IsShownOnScreen(); }));
    m_frame->Grid().SetFocus();
    ASSERT_TRUE(test::PumpUntil([&] { return wxWindow::FindFocus() == &m_frame->Grid(); }));
    // Each wait needs the one before it: the grid can take focus only once shown, and only a
    // focused grid paints its cursor row dark blue.
    ASSERT_TRUE(test::PumpUntil([&] { return ScreenShowsTheBuffer(m_frame->Grid()); }));
  }

  void TearDown() override {
    m_frame->Destroy();
    // wx destroys top-level windows lazily, so the events are pumped to finish the destruction
    // before the next test builds its frame.
    test::PumpEvents();
  }

  GridDemoFrame* m_frame = nullptr;
};

wxString ScreenshotPath(const wxString& name) {
  const wxString directory = wxString(QUOR_BIN_DIR) + "/../screenshots";
  // Creates the screenshots directory and any missing parents; an existing directory is no error.
  wxFileName::Mkdir(directory, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
  return directory + "/" + name;
}

TEST_F(GridHostTest, TypingThenEnterStoresTheTextAndMovesTheCursorDown) {
  GridHost& grid = m_frame->Grid();
  wxUIActionSimulator input;
  input.Text("12");
  // Typed characters go to the slot's edit text, not to the cell, until Enter commits them.
  ASSERT_TRUE(test::PumpUntil([&] { return FindGridSlot(grid.GetId())->EditText == "12"; }));
  // The caret stands at the right of the edited cell, on the screen too.
  const win::Caret& caret = win::ThreadWindowSystem().SystemCaret();
  ASSERT_TRUE(caret.Visible());
  const wxPoint origin = grid.GetClientAreaOrigin();
  // The caret's position is in client coordinates; adding the client origin maps it into the
  // window capture, and half its height picks a pixel in its middle.
  const wxPoint caretMiddle(origin.x + caret.X(), origin.y + caret.Y() + caret.Height() / 2);
  const auto caretDarkness = [&](const wxImage& shot) {
    if (!shot.IsOk()) return -1;
    // The sum of the three channels is 0 only for a black pixel; -1 marks a failed capture.
    return shot.GetRed(caretMiddle.x, caretMiddle.y) + shot.GetGreen(caretMiddle.x, caretMiddle.y) +
           shot.GetBlue(caretMiddle.x, caretMiddle.y);
  };
  wxImage editing;
  // The wait is not asserted: on timeout the last capture is still saved for inspection, and the
  // EXPECT below reports the failure.
  test::PumpUntil([&] {
    editing = CaptureScreen(grid);
    return caretDarkness(editing) == 0;
  });
  editing.SaveFile(ScreenshotPath("grid_editing.png"), wxBITMAP_TYPE_PNG);
  EXPECT_EQ(caretDarkness(editing), 0);
  input.Char(WXK_RETURN);
  // Enter commits the edit and moves the cursor from row 1 to row 2.
  ASSERT_TRUE(test::PumpUntil([&] { return grid.Send(GRM_GETCURSORROW) == 2; }));
  EXPECT_EQ(CellText(grid, 1, 1), "12");
  GridCellRef ref{1, 1};
  // The text "12" is stored as a number, not as plain text.
  EXPECT_EQ(grid.Send(GRM_GETCELLKIND, reinterpret_cast<win::WPARAM>(&ref)), kKindNumber);
  // The demo frame reports the grid's notification in its status bar, with the cursor's new
  // position.
  EXPECT_EQ(m_frame->GetStatusBar()->GetStatusText(), "Notification 5 at row 2, column 1");
}

TEST_F(GridHostTest, ScreenshotShowsHeadingsCellsAndTheCursorRow) {
  const wxImage shot = CaptureScreen(*m_frame);
  ASSERT_TRUE(shot.SaveFile(ScreenshotPath("grid_demo.png"), wxBITMAP_TYPE_PNG));
  // The focused cursor row is dark blue, headings and row headers button face.
  EXPECT_GT(CountColour(shot, 0x00, 0x00, 0x80), 100);
  EXPECT_GT(CountColour(shot, 0xF0, 0xF0, 0xF0), 500);
  // The screen shows exactly what the grid drew into its buffer.
  const wxImage buffer = m_frame->Grid().Buffer().Image();
  const wxImage onScreen = CaptureClientArea(m_frame->Grid());
  // The dark blue counts must match, which fails if the screen still shows an older or partial
  // paint.
  EXPECT_EQ(CountColour(onScreen, 0x00, 0x00, 0x80), CountColour(buffer, 0x00, 0x00, 0x80));
}

TEST_F(GridHostTest, FocusFrameDrawnTwiceRestoresThePixels) {
  GridHost& grid = m_frame->Grid();
  const wxImage before = grid.Buffer().Image();
  const wxImage screenBefore = CaptureScreen(grid);
  grid.Send(GRM_TOGGLEFOCUSFRAME);
  // Update paints at once, so the buffer is read after the XOR frame has been drawn into it.
  grid.Update();
  EXPECT_FALSE(SameImage(grid.Buffer().Image(), before));
  EXPECT_TRUE(test::PumpUntil([&] { return !SameImage(CaptureScreen(grid), screenBefore); }));
  grid.Send(GRM_TOGGLEFOCUSFRAME);
  grid.Update();
  // XOR twice over the same pixels restores each one, so the buffer must equal the original byte
  // for byte.
  EXPECT_TRUE(SameImage(grid.Buffer().Image(), before));
  EXPECT_TRUE(test::PumpUntil([&] { return SameImage(CaptureScreen(grid), screenBefore); }));
}

TEST_F(GridHostTest, TypingOverACellShowsNothingOfItsOldText) {
  GridHost& grid = m_frame->Grid();
  // The dialogs' row height: descenders come down to the cell's bottom line.
  grid.Send(GRM_SETROWHEIGHT, 18);
  const GridSlot& slot = *FindGridSlot(grid.GetId());
  const RECT cell = CellRect(slot, 1, 1);
  const wxRect inside(grid.ClientToScreen(wxPoint(cell.left + 1, cell.top + 1)),
                      wxSize(cell.right - cell.left - 2, cell.bottom - cell.top - 2));
  wxUIActionSimulator input;
  // The inside of the cell on screen, as stored and then with "7" typed over it.
  const auto typeOver = [&](const char* stored) {
    GridCellRef ref{1, 1};
    grid.Send(GRM_SETCELLTEXT, reinterpret_cast<win::WPARAM>(&ref), reinterpret_cast<win::LPARAM>(stored));
    EXPECT_TRUE(test::PumpUntilScreenSettles(inside));
    std::pair<wxImage, wxImage> shots{test::CaptureScreenArea(inside), {}};
    input.Char('7');
    EXPECT_TRUE(test::PumpUntil([&] { return slot.EditText == "7"; }));
    EXPECT_TRUE(test::PumpUntilScreenSettles(inside));
    shots.second = test::CaptureScreenArea(inside);
    // Escape cancels the edit, so the next call starts with no edit open and the stored text
    // unchanged.
    input.Char(WXK_ESCAPE);
    EXPECT_TRUE(test::PumpUntil([&] { return !slot.Editing; }));
    return shots;
  };
  // Typing over an empty cell gives the baseline image.
  const auto [empty, overEmpty] = typeOver("");
  const auto [descenders, overDescenders] = typeOver("gjpqy gjpqy gjpqy");
  // If the descenders had not shown in the cell, the next comparison would pass without proving
  // anything.
  ASSERT_FALSE(SameImage(descenders, empty));
  // Typing over the descender text must give exactly the pixels of typing over an empty cell, so
  // no trace of the old text is left at the bottom line.
  EXPECT_TRUE(SameImage(overDescenders, overEmpty));
  EXPECT_EQ(CountColour(overEmpty, 0x00, 0x00, 0x80), 0);  // nor the row's highlight
}

TEST_F(GridHostTest, TheFirstClickIntoAnUnfocusedGridOnlyTakesTheFocus) {
  GridHost& grid = m_frame->Grid();
  // A second focusable control, so the grid can start without the focus.
  auto* other = new wxTextCtrl(m_frame, wxID_ANY);
  m_frame->GetSizer()->Add(other, 0, wxEXPAND);
  m_frame->Layout();
  other->SetFocus();
  ASSERT_TRUE(test::PumpUntil([&] { return wxWindow::FindFocus() == other; }));
  int ups = 0;
  grid.Bind(wxEVT_LEFT_UP, [&](wxMouseEvent& event) {
    ++ups;
    // Skip lets the grid still handle the mouse-up after it is counted.
    event.Skip();
  });
  const GridSlot& slot = *FindGridSlot(grid.GetId());
  ASSERT_FALSE(slot.HasFocus);
  const RECT cell = CellRect(slot, 3, 2);
  wxUIActionSimulator input;
  // Moves to the centre of the cell at row 3, column 2.
  input.MouseMove(grid.ClientToScreen(wxPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2)));
  for (const int clicks : {1, 2}) {
    input.MouseClick();
    // Waiting for the count to reach clicks makes sure this click arrived before the state is
    // checked.
    ASSERT_TRUE(test::PumpUntil([&] { return ups == clicks; }));
    EXPECT_TRUE(slot.HasFocus);
    EXPECT_EQ(wxWindow::FindFocus(), &grid);
    // Only the second click moves the cursor.
    EXPECT_EQ(grid.Send(GRM_GETCURSORROW), clicks == 1 ? 1 : 3);
    EXPECT_EQ(grid.Send(GRM_GETCURSORCOLUMN), clicks == 1 ? 1 : 2);
  }
}

TEST_F(GridHostTest, KeypadArrowsWithNumLockOffMoveTheCursor) {
  GridHost& grid = m_frame->Grid();
  wxUIActionSimulator input;
  // NumLock is a toggle, so it is pressed only when on, and the new state is waited for before the
  // arrows are sent.
  if (wxGetKeyState(WXK_NUMLOCK)) input.Char(WXK_NUMLOCK);
  ASSERT_TRUE(test::PumpUntil([] { return !wxGetKeyState(WXK_NUMLOCK); }));
  input.Char(WXK_NUMPAD_DOWN);
  input.Char(WXK_NUMPAD_RIGHT);
  // From row 1, column 1, Down then Right must end at row 2, column 2, so the keypad keys act as
  // arrows.
  EXPECT_TRUE(test::PumpUntil(
      [&] { return grid.Send(GRM_GETCURSORROW) == 2 && grid.Send(GRM_GETCURSORCOLUMN) == 2; }));
}

}  // namespace
}  // namespace quor::grid
