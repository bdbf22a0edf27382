// What must hold after every operation of the random-edit test: the project
// tree, the info bar, the Layers window and the status bar show exactly the
// model of the project on top; every project's view selects only its own
// model's objects and can paint, and whatever the project file's writer
// writes of each model its reader reads back to the same bytes.
#pragma once

#include <string>
#include <vector>

namespace quor::test {

class MonkeyEditor;
class MonkeyProject;

// The faults found; empty when everything holds.
std::vector<std::string> CheckFrame(const MonkeyEditor& editor);
std::vector<std::string> CheckProject(MonkeyProject& project);

}  // namespace quor::test
