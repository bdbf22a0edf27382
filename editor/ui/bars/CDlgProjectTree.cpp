/*
 * Presents the project as a wx tree under a hidden root, beside a title and a close button, and
 * serves as the TreeControl through which ProjectTreeLogic builds, walks and selects items, with
 * Item handles turned into tree ids by IdOf and ItemOf. Programmatic inserts, deletes and
 * selections set m_changing so that the selection events they raise are not taken as the user's.
 * Clicks, keys, context menus and drags become calls on the logic, and menu commands go either to
 * its layer actions or on to the view. Layer items show a colour swatch kept in the image list
 * after the five item pictures.
 */
#include "editor/ui/bars/CDlgProjectTree.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/dcmemory.h>
#include <wx/generic/dragimgg.h>
#include <wx/menu.h>
#include <wx/stattext.h>

#include "editor/grid/MainBlockKey.h"
#include "editor/model/CLayer.h"
#include "editor/ui/CommandIds.h"
#include "editor/ui/bars/BarArt.h"
#include "editor/ui/bars/ObjectMenus.h"
#include "editor/ui/bars/ProjectTreeItemData.h"

namespace quor {

namespace {

constexpr int kTreeId = 1055;
constexpr int kImageSize = 16;
// Item pictures occupy indices 0 to 4; layer swatches are added after them.
constexpr int kItemImages = 5;
constexpr TreeControl::Item kNone = TreeControl::kNoItem;

// The commands of the object menus that the view carries out.
constexpr int kForwarded[] = {cmd::kArrangeSendToBack, cmd::kArrangeBringToFront,
                              cmd::kPolygonProperties, cmd::kObjectIndex,
                              cmd::kEditDelete,        cmd::kEditCut,
                              cmd::kViaProperties,     cmd::kEditCopy};

constexpr int kUnhandled[] = {cmd::kEditPaste, cmd::kEditPasteOriginal};

}  // namespace

CDlgProjectTree::CDlgProjectTree(wxWindow* parent, MainFrameLink& frame, int closeCommand)
    : wxPanel(parent, wxID_ANY), m_logic(*this, frame, m_prompts), m_images(kImageSize, kImageSize, true) {
  m_label = new wxStaticText(this, wxID_ANY, "Project");
  m_close = new wxBitmapButton(this, closeCommand,
                               wxArtProvider::GetBitmap(wxART_CLOSE, wxART_BUTTON, wxSize(12, 12)),
                               wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
  // The root is hidden, so the project's top items appear as roots, and the logic never sees the
  // real one.
  m_tree = new wxTreeCtrl(this, kTreeId, wxDefaultPosition, wxDefaultSize,
                          wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE);
  m_tree->SetImageList(&m_images);
  ResetImages();
  m_hiddenRoot = m_tree->AddRoot("");

  Bind(wxEVT_SIZE, &CDlgProjectTree::OnSize, this);
  m_tree->Bind(wxEVT_TREE_SEL_CHANGED, &CDlgProjectTree::OnSelChanged, this);
  m_tree->Bind(wxEVT_LEFT_DOWN, &CDlgProjectTree::OnLeftDown, this);
  m_tree->Bind(wxEVT_TREE_ITEM_RIGHT_CLICK, &CDlgProjectTree::OnRightClick, this);
  m_tree->Bind(wxEVT_TREE_KEY_DOWN, &CDlgProjectTree::OnKeyDown, this);
  m_tree->Bind(wxEVT_TREE_BEGIN_DRAG, &CDlgProjectTree::OnBeginDrag, this);
  m_tree->Bind(wxEVT_MOTION, &CDlgProjectTree::OnMotion, this);
  m_tree->Bind(wxEVT_LEFT_UP, &CDlgProjectTree::OnLeftUp, this);
  for (const int id : {cmd::kLayerDelete, cmd::kLayerProperties})
    Bind(wxEVT_MENU, &CDlgProjectTree::OnCommand, this, id);
  for (const int id : kForwarded) Bind(wxEVT_MENU, &CDlgProjectTree::OnCommand, this, id);
  // The object menus' Paste items are the view's, not the tree's: here they
  // are disabled and, should one still be chosen, go no further.
  for (const int id : kUnhandled) {
    Bind(
        wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(false); }, id);
    Bind(
        wxEVT_MENU, [](wxCommandEvent&) {}, id);
  }
  // Queued to the top-level window rather than handled here, so it runs after this click has been
  // processed.
  m_close->Bind(wxEVT_BUTTON, [this, closeCommand](wxCommandEvent&) {
    wxGetTopLevelParent(this)->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, closeCommand));
  });
  LayOut();
}

CDlgProjectTree::~CDlgProjectTree() {
  // A drag in progress still holds the mouse capture, which must not outlive the tree.
  if (m_tree->HasCapture()) m_tree->ReleaseMouse();
}

void CDlgProjectTree::LayOut() {
  const wxSize size = GetClientSize();
  m_label->SetPosition(wxPoint(4, 4));
  // For a client area of 200 by 100, the 20-pixel close button goes at x 175, and the tree gets
  // 192 by 72 at 4, 24.
  m_close->SetSize(size.x - 25, 2, 20, 20);
  // Sizes never drop below 1, even when the panel is smaller than its margins.
  m_tree->SetSize(4, 24, std::max(size.x - 8, 1), std::max(size.y - 28, 1));
}

void CDlgProjectTree::OnSize(wxSizeEvent& event) {
  LayOut();
  event.Skip();
}

void CDlgProjectTree::ResetImages() {
  m_images.RemoveAll();
  for (int image = 0; image < kItemImages; ++image) m_images.Add(TreeItemBitmap(image));
}

int CDlgProjectTree::LayerSwatchImage(const CLayer& layer, int image) {
  const wxBitmap swatch = SwatchBitmap(layer.colour, WindowColour(), kImageSize, kImageSize);
  // An index of 5 or more is an existing swatch, replaced in place; a lower one is an item
  // picture, so the swatch is appended as a new image.
  if (image >= kItemImages) {
    m_images.Replace(image, swatch);
    return image;
  }
  return m_images.Add(swatch);
}

void CDlgProjectTree::OnHint(const Hint& hint) {
  m_logic.OnHint(hint);
}

TreeControl::Item CDlgProjectTree::InsertItem(const std::string& text, int image, int, Object object,
                                              Item parent, Item insertAfter) {
  const wxTreeItemId parentId = parent == kRoot ? m_hiddenRoot : IdOf(parent);
  // A layer item shows its colour in place of the layer picture.
  const auto* layer = std::get_if<CLayer*>(&object);
  const int shown = layer != nullptr ? LayerSwatchImage(**layer, image) : image;
  // The data keeps the logic's image, not the swatch index, so GetImage returns what the logic
  // passed in.
  auto* data = new ProjectTreeItemData(object, image);
  const wxString label = wxString::FromUTF8(text);
  const wxTreeItemId after = IdOf(insertAfter);
  // Inserting after a given item needs it to be a child of the parent; otherwise, and for kLast,
  // the item is appended.
  const bool afterIsChild =
      insertAfter != kLast && insertAfter != kFirst && m_tree->GetItemParent(after) == parentId;
  // Any selection event raised while inserting is kept from the logic by m_changing.
  m_changing = true;
  wxTreeItemId id;
  if (insertAfter == kFirst) {
    id = m_tree->PrependItem(parentId, label, shown, shown, data);
  } else if (afterIsChild) {
    id = m_tree->InsertItem(parentId, after, label, shown, shown, data);
  } else {
    id = m_tree->AppendItem(parentId, label, shown, shown, data);
  }
  m_changing = false;
  return ItemOf(id);
}

void CDlgProjectTree::DeleteAllItems() {
  m_changing = true;
  // Only the root's children go, so the hidden root stays for later inserts.
  m_tree->DeleteChildren(m_hiddenRoot);
  m_changing = false;
  // Swatches of the removed layers are dropped, and swatch indices restart at 5.
  ResetImages();
}

void CDlgProjectTree::DeleteItem(Item item) {
  m_changing = true;
  m_tree->Delete(IdOf(item));
  m_changing = false;
}

TreeControl::Item CDlgProjectTree::GetFirstRoot() const {
  wxTreeItemIdValue cookie;
  return ItemOf(m_tree->GetFirstChild(m_hiddenRoot, cookie));
}

TreeControl::Item CDlgProjectTree::GetFirstChild(Item item) const {
  wxTreeItemIdValue cookie;
  return ItemOf(m_tree->GetFirstChild(IdOf(item), cookie));
}

TreeControl::Item CDlgProjectTree::GetNextSibling(Item item) const {
  return ItemOf(m_tree->GetNextSibling(IdOf(item)));
}

TreeControl::Item CDlgProjectTree::GetParent(Item item) const {
  const wxTreeItemId parent = m_tree->GetItemParent(IdOf(item));
  // Top-level items report no parent instead of the hidden root.
  return parent == m_hiddenRoot ? kNone : ItemOf(parent);
}

TreeControl::Object CDlgProjectTree::GetObject(Item item) const {
  const auto* data = static_cast<ProjectTreeItemData*>(m_tree->GetItemData(IdOf(item)));
  // Items without data, such as the hidden root, give an empty Object, and GetImage gives -1 for
  // them.
  return data != nullptr ? data->GetObject() : Object{};
}

int CDlgProjectTree::GetImage(Item item) const {
  const auto* data = static_cast<ProjectTreeItemData*>(m_tree->GetItemData(IdOf(item)));
  return data != nullptr ? data->GetImage() : -1;
}

TreeControl::Item CDlgProjectTree::GetSelection() const {
  return ItemOf(m_tree->GetSelection());
}

void CDlgProjectTree::SelectItem(Item item) {
  m_changing = true;
  m_tree->SelectItem(IdOf(item));
  // EnsureVisible expands the parents and scrolls so that the item shows.
  m_tree->EnsureVisible(IdOf(item));
  m_changing = false;
}

void CDlgProjectTree::ClearSelection() {
  m_changing = true;
  m_tree->UnselectAll();
  m_changing = false;
}

bool CDlgProjectTree::IsExpanded(Item item) const {
  return m_tree->IsExpanded(IdOf(item));
}

void CDlgProjectTree::Expand(Item item) {
  m_tree->Expand(IdOf(item));
}

// Visits only the direct children of `item` that hold a layer.
void CDlgProjectTree::ForEachLayerItem(Item item, const std::function<void(const wxTreeItemId&)>& action) {
  for (Item child = GetFirstChild(item); child != kNone; child = GetNextSibling(child)) {
    if (std::holds_alternative<CLayer*>(GetObject(child))) action(IdOf(child));
  }
}

void CDlgProjectTree::Repaint() {
  // The layer swatches follow the layers' colours.
  ForEachLayerItem(m_logic.GetLayersRoot(), [this](const wxTreeItemId& id) {
    const CLayer& layer = *std::get<CLayer*>(GetObject(ItemOf(id)));
    // The item's shown image is its swatch slot, so the swatch is replaced in place with the
    // layer's current colour.
    LayerSwatchImage(layer, m_tree->GetItemImage(id));
  });
  m_tree->Refresh();
  m_tree->Update();
}

void CDlgProjectTree::OnSelChanged(wxTreeEvent& event) {
  // Only selection changes made by the user reach the logic.
  if (!m_changing) m_logic.OnSelChanged(ItemOf(event.GetItem()));
}

void CDlgProjectTree::OnLeftDown(wxMouseEvent& event) {
  int flags = 0;
  const wxTreeItemId hit = m_tree->HitTest(event.GetPosition(), flags);
  // A click on empty space reaches the logic only while the logic has a document.
  if (!hit.IsOk() && m_logic.HasDocument()) m_logic.OnClickEmpty();
  event.Skip();
}

void CDlgProjectTree::OnRightClick(wxTreeEvent& event) {
  // Selecting the clicked item here is not the user's selection change.
  m_changing = true;
  const ProjectTreeLogic::ContextMenu which = m_logic.OnRightClick(ItemOf(event.GetItem()));
  m_changing = false;
  wxMenu menu;
  switch (which) {
    case ProjectTreeLogic::ContextMenu::None:
      return;
    case ProjectTreeLogic::ContextMenu::Polygon:
      AppendPolygonMenu(menu);
      break;
    case ProjectTreeLogic::ContextMenu::Via:
      AppendViaMenu(menu);
      break;
    case ProjectTreeLogic::ContextMenu::Layer:
      menu.Append(cmd::kLayerDelete, "&Delete");
      menu.Append(cmd::kLayerProperties, "&Properties");
      break;
  }
  PopupMenu(&menu, ScreenToClient(wxGetMousePosition()));
}

void CDlgProjectTree::OnKeyDown(wxTreeEvent& event) {
  const int key = MainBlockKey(event.GetKeyCode());
  // Delete goes to the logic and not to the tree.
  if (key == WXK_DELETE) {
    m_logic.OnDeleteKey();
    return;
  }
  // With no item current (a click below the items) the tree would collapse
  // its hidden root, which wx refuses as a programming error.
  const wxTreeItemId current = m_tree->GetFocusedItem();
  // Minus in both key blocks and the left arrow are the keys taken as collapsing.
  const bool collapses = key == '-' || key == WXK_SUBTRACT || key == WXK_NUMPAD_SUBTRACT || key == WXK_LEFT;
  if (collapses && (!current.IsOk() || current == m_hiddenRoot)) return;
  event.Skip();
}

void CDlgProjectTree::OnCommand(wxCommandEvent& event) {
  if (event.GetId() == cmd::kLayerDelete) {
    m_logic.LayerDelete();
  } else if (event.GetId() == cmd::kLayerProperties) {
    m_logic.LayerProperties();
  } else {
    // Every other id bound to this handler is one of kForwarded, which the view carries out.
    m_logic.ForwardToView(event.GetId());
  }
}

void CDlgProjectTree::OnBeginDrag(wxTreeEvent& event) {
  const wxTreeItemId item = event.GetItem();
  // As in OnRightClick, selection events during BeginDrag are kept from the logic.
  m_changing = true;
  const bool started = m_logic.BeginDrag(ItemOf(item));
  m_changing = false;
  if (!started) return;
  // Our own drag, not the tree's: the tree would highlight every item.
  m_dragImage = std::make_unique<wxGenericDragImage>(*m_tree, const_cast<wxTreeItemId&>(item));
  m_dragImage->BeginDrag(wxPoint(0, 0), m_tree);
  m_dragImage->Show();
  m_dragImage->Move(event.GetPoint());
  // Capturing keeps motion and release events coming to the tree, so the release reaches OnLeftUp.
  if (!m_tree->HasCapture()) m_tree->CaptureMouse();
}

void CDlgProjectTree::OnMotion(wxMouseEvent& event) {
  if (!m_logic.IsDragging() || m_dragImage == nullptr) {
    event.Skip();
    return;
  }
  int flags = 0;
  const wxTreeItemId hit = m_tree->HitTest(event.GetPosition(), flags);
  // The logic maps the item under the pointer to the item a drop there would go to, or to kNone.
  const Item target = hit.IsOk() ? m_logic.DropTargetFor(ItemOf(hit)) : kNone;
  m_tree->SetCursor(target != kNone ? wxNullCursor : wxCursor(wxCURSOR_NO_ENTRY));
  // The drag image is hidden while the highlight moves and the tree repaints, then shown again at
  // the new position.
  m_dragImage->Hide();
  if (m_dropTarget.IsOk()) m_tree->SetItemDropHighlight(m_dropTarget, false);
  // The highlight marks the item under the pointer, and only while the logic accepts a drop there.
  m_dropTarget = target != kNone ? hit : wxTreeItemId();
  if (m_dropTarget.IsOk()) m_tree->SetItemDropHighlight(m_dropTarget, true);
  m_tree->Update();
  m_dragImage->Move(event.GetPosition());
  m_dragImage->Show();
}

void CDlgProjectTree::EndDrag() {
  if (m_dragImage != nullptr) {
    m_dragImage->Hide();
    m_dragImage->EndDrag();
    m_dragImage.reset();
  }
  if (m_tree->HasCapture()) m_tree->ReleaseMouse();
  m_tree->SetCursor(wxNullCursor);
  if (m_dropTarget.IsOk()) m_tree->SetItemDropHighlight(m_dropTarget, false);
  m_dropTarget = wxTreeItemId();
}

void CDlgProjectTree::OnLeftUp(wxMouseEvent& event) {
  if (!m_logic.IsDragging()) {
    event.Skip();
    return;
  }
  int flags = 0;
  const wxTreeItemId hit = m_tree->HitTest(event.GetPosition(), flags);
  // The target is found before EndDrag clears the highlight and the capture, and the logic acts on
  // the drop last.
  const Item target = hit.IsOk() ? m_logic.DropTargetFor(ItemOf(hit)) : kNone;
  EndDrag();
  m_logic.Drop(target);
}

}  // namespace quor
