// Fakes for the bars' logic: a view over a test document, recorded prompts,
// and in-memory stand-ins for the layer combo, the layers list and the tree.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "editor/ui/bars/BarView.h"
#include "editor/ui/bars/InfoBarControls.h"
#include "editor/ui/bars/LayersWindowControls.h"
#include "editor/ui/bars/ProjectTreeControls.h"

namespace quor::test {

// Records calls instead of acting on them; SetActiveLayer both stores the z that GetActiveZ
// returns and logs it, so a test can tell a call from a value it wrote into activeZ directly.
class FakeBarView : public BarView {
 public:
  // Keeps a reference, so the document must outlive the fake.
  explicit FakeBarView(ProjectDocument& document) : m_document(document) {}

  ProjectDocument& GetProjectDocument() const override { return m_document; }
  double GetActiveZ() const override { return activeZ; }
  // Commands are only logged in call order, never run.
  void RunViewCommand(int id) override { commands.push_back(id); }
  void SetActiveLayer(double z) override {
    activeZ = z;
    activeLayerCalls.push_back(z);
  }
  void ClearSelection() override { selection.clear(); }
  // Stores a pointer, so the shape must stay alive while the selection is inspected.
  void AddToSelection(CShape& shape) override { selection.push_back(&shape); }
  void Repaint() override { ++repaints; }

  double activeZ = 0.0;
  std::vector<double> activeLayerCalls;
  std::vector<CShape*> selection;
  std::vector<int> commands;
  int repaints = 0;

 private:
  ProjectDocument& m_document;
};

class FakeInfoBarControls : public InfoBarControls {
 public:
  // Drops the text and keeps only the layer; the returned index is the new entry's position, so
  // the first entry is 0.
  int AddEntry(const std::string&, CLayer* layer) override {
    entries.push_back(layer);
    return static_cast<int>(entries.size()) - 1;
  }
  // No range check; tests read entries.at(selected), which throws on -1 or a stale index.
  void SetSelection(int index) override { selected = index; }
  void SetCoordinateTexts(const std::string& xText, const std::string& yText) override {
    x = xText;
    y = yText;
  }
  // -1 stands for no selected entry.
  void ResetContent() override {
    entries.clear();
    selected = -1;
  }
  void RedrawList() override { ++redraws; }

  std::vector<CLayer*> entries;
  int selected = -1;
  std::string x;
  std::string y;
  int redraws = 0;
};

class FakeLayersControls : public LayersWindowControls {
 public:
  // texts and images are indexed by column, as the logic's column constants use them.
  struct Row {
    CLayer* layer;
    std::vector<std::string> texts;
    std::vector<int> images;
  };

  int InsertRow(int row, const std::string& text, int image, CLayer* layer) override;
  void SetCell(int row, int column, const std::string& text, int image) override;
  void SelectRow(int row) override { selected = row; }
  void DeleteAllRows() override {
    rows.clear();
    selected = kNoRow;
  }
  int FindRow(const CLayer* layer) const override;
  CLayer* RowLayer(int row) const override;
  // Reports whatever selected holds, so a test picks a row by writing selected directly.
  int FirstSelectedRow() const override { return selected; }
  void RedrawRow(int row) override { redrawn.push_back(row); }
  void EnableWindow(bool enable) override { enabled.push_back(enable); }
  // Notes the colour offered, runs whilePicking as if during the open dialog, then returns
  // pickedColour; an empty value acts as a cancelled dialog.
  std::optional<COLORREF> PickColour(COLORREF colour) override {
    offeredColour = colour;
    if (whilePicking) whilePicking();
    return pickedColour;
  }

  std::vector<Row> rows;
  int selected = kNoRow;
  std::vector<int> redrawn;
  std::vector<bool> enabled;
  COLORREF offeredColour = 0;
  // Empty by default, so colour clicks are cancelled unless a test sets it.
  std::optional<COLORREF> pickedColour;
  // What happens while the colour dialog is open.
  std::function<void()> whilePicking;
};

// Keeps a tree in memory: items are numbers handed out from m_next, nodes live in a map keyed by
// item, and the at calls throw std::out_of_range for any item the map lacks.
class FakeTree : public ProjectTreeControls {
 public:
  Item InsertItem(const std::string& text, int image, int selectedImage, Object object, Item parent,
                  Item insertAfter) override;
  void DeleteAllItems() override;
  void DeleteItem(Item item) override;
  // kNoItem when there are no roots.
  Item GetFirstRoot() const override { return m_roots.empty() ? kNoItem : m_roots.front(); }
  Item GetFirstChild(Item item) const override;
  Item GetNextSibling(Item item) const override;
  Item GetParent(Item item) const override { return m_nodes.at(item).parent; }
  Object GetObject(Item item) const override { return m_nodes.at(item).object; }
  int GetImage(Item item) const override { return m_nodes.at(item).image; }
  Item GetSelection() const override { return selection; }
  void SelectItem(Item item) override { selection = item; }
  void ClearSelection() override { selection = kNoItem; }
  bool IsExpanded(Item item) const override { return m_nodes.at(item).expanded; }
  void Expand(Item item) override { m_nodes.at(item).expanded = true; }
  void Repaint() override { ++repaints; }

  void Collapse(Item item) { m_nodes.at(item).expanded = false; }
  std::string Text(Item item) const { return m_nodes.at(item).text; }
  // One line per item in display order, indented two blanks per level.
  std::vector<std::string> Lines() const;
  // The item with this text, or kNoItem.
  Item Find(const std::string& text) const;

  Item selection = kNoItem;
  int repaints = 0;

 private:
  struct Node {
    std::string text;
    int image;
    Object object;
    Item parent;
    std::vector<Item> children;
    bool expanded = false;
  };
  // kNoItem as parent selects the top-level list, so roots and children share one insertion path.
  std::vector<Item>& Siblings(Item parent) {
    return parent == kNoItem ? m_roots : m_nodes.at(parent).children;
  }
  const std::vector<Item>& Siblings(Item parent) const {
    return parent == kNoItem ? m_roots : m_nodes.at(parent).children;
  }
  void AddLines(Item item, int depth, std::vector<std::string>& lines) const;
  void Erase(Item item);

  std::map<Item, Node> m_nodes;
  std::vector<Item> m_roots;
  // Numbering starts at 1.
  Item m_next = 1;
};

}  // namespace quor::test
