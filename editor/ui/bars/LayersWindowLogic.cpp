/*
 * Keeps a layers list in step with the active project and view. Refill rebuilds every row from the
 * model, SelectActiveRow follows the view's active layer, and clicks on cells toggle visibility,
 * locking or colour through the document. The flag m_updating is raised around each selection the
 * code makes itself, so OnRowSelected passes on only selections the user makes. Editing commands
 * disable the window while they run and report a TextError through m_prompts.
 */
#include "editor/ui/bars/LayersWindowLogic.h"

#include "editor/document/MessageBoxes.h"
#include "editor/document/ProjectDocument.h"
#include "editor/model/CStructure.h"
#include "editor/ui/CommandIds.h"
#include "editor/ui/bars/BarView.h"
#include "editor/ui/bars/LayersWindowControls.h"
#include "platform/error/TextError.h"

namespace quor {

ProjectDocument& LayersWindowLogic::GetDocument() const {
  // Callers such as Properties catch this TextError and show its text.
  if (Document() == nullptr) throw TextError("No active document");
  return *Document();
}

void LayersWindowLogic::Refill(double z) {
  // The window's own selection of the row at z must pass AllowSelect, and
  // must not set the active layer again.
  m_updating = true;
  m_controls.DeleteAllRows();
  if (Document() != nullptr) Document()->GetModel().FillLayerList(m_controls, z, Document()->GetSettings());
  m_updating = false;
}

void LayersWindowLogic::SelectActiveRow() {
  if (View() == nullptr || Document() == nullptr) return;
  const CStructure& model = Document()->GetModel();
  const double z = View()->GetActiveZ();
  // FindLayerByZ is only called after HasLayerAtZ confirms that the height exists.
  if (!model.HasLayerAtZ(z)) return;
  const int row = m_controls.FindRow(&model.FindLayerByZ(z));
  if (row == LayersWindowControls::kNoRow) return;
  m_updating = true;
  m_controls.SelectRow(row);
  m_updating = false;
}

void LayersWindowLogic::OnAttached(double z) {
  Refill(z);
}

void LayersWindowLogic::ClearList() {
  m_controls.DeleteAllRows();
}

void LayersWindowLogic::OnOwnHint(const Hint& hint) {
  switch (hint.Code()) {
    case UpdateHint::HintReload:
      // A reload rebuilds the rows and reselects the layer at the view's active height.
      if (View() != nullptr) Refill(View()->GetActiveZ());
      break;
    case UpdateHint::HintActiveLayer:
      SelectActiveRow();
      break;
    default:
      break;
  }
}

void LayersWindowLogic::OnCellClick(int row, int column) {
  const CLayer* layer = m_controls.RowLayer(row);
  if (layer == nullptr || Document() == nullptr) return;
  // The height identifies the layer to the document, and the cell's image is switched to the new
  // state right away.
  const double z = layer->GetZ();
  switch (column) {
    case kVisibleColumn: {
      const bool visible = !layer->visible;
      Document()->SetLayerVisible(z, visible);
      m_controls.SetCell(row, column, "", visible ? kVisibleImage : kHiddenImage);
      break;
    }
    case kLockedColumn: {
      const bool locked = !layer->locked;
      Document()->SetLayerLocked(z, locked);
      m_controls.SetCell(row, column, "", locked ? kLockedImage : kUnlockedImage);
      break;
    }
    case kColourColumn: {
      // The colour dialog is modal: another project may become the one shown meanwhile.
      ProjectDocument& document = *Document();
      if (const auto colour = m_controls.PickColour(document.GetLayerColor(z))) {
        document.SetLayerColor(z, *colour);
        if (Document() == &document) m_controls.RedrawRow(row);
      }
      break;
    }
    default:
      break;
  }
}

void LayersWindowLogic::OnDoubleClick(int row, int column) {
  // Clicks on the empty area or on columns before the name column do not open properties.
  if (row != LayersWindowControls::kNoRow && column >= kNameColumn) Properties();
}

void LayersWindowLogic::OnNewLayerKey() {
  if (Document() != nullptr) NewLayer();
}

LayersWindowLogic::ContextMenu LayersWindowLogic::MenuAt(int row) const {
  if (Document() == nullptr) return ContextMenu::None;
  // A click away from any row offers only the new-layer menu; a click on a row offers the layer
  // menu.
  return row == LayersWindowControls::kNoRow ? ContextMenu::NewLayer : ContextMenu::Layer;
}

void LayersWindowLogic::OnRowSelected(int row) {
  if (m_updating || View() == nullptr) return;
  // Rows without a layer change nothing.
  if (const CLayer* layer = m_controls.RowLayer(row)) View()->SetActiveLayer(layer->GetZ());
}

void LayersWindowLogic::Delete() {
  // Without a selected row there is no layer to delete.
  const CLayer* layer = m_controls.RowLayer(m_controls.FirstSelectedRow());
  if (layer == nullptr || Document() == nullptr) return;
  // Taken before the question: while it is open another project may become
  // the one this window shows.
  ProjectDocument& document = *Document();
  const double z = layer->GetZ();
  if (!m_prompts.AskYesNo("Do you realy want to delete selected layer?")) return;
  try {
    document.DeleteLayer(z);
  } catch (const TextError& error) {
    m_prompts.ShowMessage(error.Text());
  }
}

void LayersWindowLogic::Properties() {
  const CLayer* layer = m_controls.RowLayer(m_controls.FirstSelectedRow());
  if (layer == nullptr) return;
  // The window is disabled while the properties edit runs and enabled again whether or not a
  // TextError was thrown.
  m_controls.EnableWindow(false);
  try {
    // GetDocument throws when no document is attached, and the catch below turns that into a
    // message.
    GetDocument().EditLayerProperties(layer->GetZ());
  } catch (const TextError& error) {
    m_prompts.ShowMessage(error.Text());
  }
  m_controls.EnableWindow(true);
}

void LayersWindowLogic::NewLayer() {
  if (View() == nullptr) return;
  m_controls.EnableWindow(false);
  // The new layer is made through the view's command path, not through the document directly.
  View()->RunViewCommand(cmd::kProjectNewLayer);
  m_controls.EnableWindow(true);
}

}  // namespace quor
