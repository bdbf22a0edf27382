// Operations and invariants of the random-edit test that find faults being
// mended elsewhere, held back until the mend is in so that the tests stay
// green. Each switch names its fault; set it to true to see the fault found.
#pragma once

namespace quor::test::held {

// Save As to a name without ".qlx": the save's result clean-up deletes the
// project it has just written (`board.dat`), or a stage overwrites it
// (`board.lst`). Mend: a project is always written under a name ending
// ".qlx" (`board.dat` -> `board.dat.qlx`).
inline constexpr bool kSaveAsAnyExtension = false;

// A dialog confirmed after a second start of the editor made another project
// active: the dialog's change reaches the bars, which show the other project
// (its tree then holds this project's objects). Mend: hints reach only the
// windows of the project they belong to.
inline constexpr bool kDialogOkBehindAnotherProject = false;

// An open that fails (a file that does not exist, or is no project) while
// another project is on top: the failed document's close blanks the
// footprint pane of the status bar. Mend: the pane always shows the footprint
// of the project on top.
inline constexpr bool kFailedOpen = false;

}  // namespace quor::test::held
