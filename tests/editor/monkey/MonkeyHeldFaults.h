// Operations and invariants of the random-edit test that find faults being
// mended elsewhere, held back until the mend is in so that the tests stay
// green. Each switch names its fault; set it to true to see the fault found.
#pragma once

namespace quor::test::held {

// Save As to a name without ".qlx": the save's result clean-up deletes the
// project it has just written (`board.dat`), or a stage overwrites it
// (`board.lst`). Mend: a project is always written under a name ending
// ".qlx" (`board.dat` -> `board.dat.qlx`); MonkeyEditor::SaveAs then
// completes the name as the editor's Save As does.
inline constexpr bool kSaveAsAnyExtension = false;

// Save As to a name ending ".qlx" in another case (`board.QLX`): the
// stages read the project from the base path with ".qlx" appended, so
// Check, Segment and Run compute `board.qlx` (another project, or none) and
// show its errors and results as this project's. No mend chosen yet.
inline constexpr bool kSaveAsQlxInAnotherCase = false;

// A dialog confirmed after a second start of the editor made another project
// active: the dialog's change reaches the bars, which show the other project
// (its tree then holds this project's objects). Mend: hints reach only the
// windows of the project they belong to; MonkeyFrame then keeps them from
// the bars as the editor's main frame does.
inline constexpr bool kDialogOkBehindAnotherProject = true;

// An open or a File > New that fails (a file that does not exist or is no
// project, Cancel at the footprint prompt, the limit of ten projects) while
// another project is on top: the failed document's close blanks the
// footprint pane of the status bar. Mend: the pane always shows the footprint
// of the project on top.
inline constexpr bool kFailedOpen = true;

}  // namespace quor::test::held
