// The editor shell with the build's computation library, on which a sample
// project is opened from a copy and shown in its editing view.
#pragma once

#include <wx/image.h>
#include <wx/treebase.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "editor/document/CSolverLibrary.h"
#include "editor/document/ComputeServices.h"
#include "editor/document/WxComputeWindows.h"
#include "editor/model/CConductorPolygon.h"
#include "platform/draw/DrawContext.h"

namespace quor {
class CCrtanjeDoc;
class CCrtanjeView;
class CStructure;
class ViewCanvas;
}  // namespace quor

class wxTreeCtrl;

namespace quor::test {

// Pixels of exactly that colour.
int CountColour(const wxImage& image, COLORREF colour);

// The tree item of that text below `parent`, searched depth first.
wxTreeItemId FindTreeItem(const wxTreeCtrl& tree, const wxTreeItemId& parent, const std::string& text);

// A closed square on the layer at z, lower left corner first, counter-clockwise.
CConductorPolygon Square(double left, double bottom, double side, double z);

class ViewFixture : public ShellFixture {
 protected:
  void SetUp() override;

  // A copy of the sample in the fixture's directory, so that the compute
  // road writes beside the copy; its view once painted at its laid-out size.
  CCrtanjeView* OpenCopy(const std::filesystem::path& sample);
  static wxImage Screen(const ViewCanvas& canvas);
  static CCrtanjeDoc& Document(const CCrtanjeView& view);

  using Lines = std::vector<std::string>;
  // The project tree, fully expanded, a line per item indented by level.
  Lines TreeLines() const;
  // The tree's lines as the model says they must be.
  static Lines ModelLines(const CStructure& model);
  // The tree, the Layers window and the info bar's layer list show the
  // model and nothing else.
  void ExpectBarsShow(const CStructure& model) const;
  // Clicks the project tree's item of that text.
  bool Choose(const std::string& text) const;

  CSolverLibrary library{QUOR_BIN_DIR "/libTessmor.so"};
  WxComputeWindows windows;
  std::unique_ptr<ComputeServices> compute;
};

}  // namespace quor::test
