// The view's lifecycle, its profile values, the active layer and what it does
// on each of the document's update hints.
#include "editor/ui/view/ViewCore.h"

#include <optional>

#include "editor/document/ProjectDocument.h"
#include "editor/document/SettingsProfile.h"
#include "editor/model/CStructure.h"
#include "platform/profile/ProfileStore.h"

namespace quor {

namespace {

// The height of the highest layer strictly below z.
std::optional<double> LayerBelow(const CStructure& model, double z) {
  // For layers at 0, 5 and 10, z 10 gives 5, and z 0 gives nothing.
  std::optional<double> below;
  for (const auto& layer : model.GetLayers()) {
    const double layerZ = layer->GetZ();
    if (layerZ < z && (!below || layerZ > *below)) below = layerZ;
  }
  return below;
}

std::optional<double> LowestLayer(const CStructure& model) {
  // Nothing when the model has no layers.
  std::optional<double> lowest;
  for (const auto& layer : model.GetLayers()) {
    if (!lowest || layer->GetZ() < *lowest) lowest = layer->GetZ();
  }
  return lowest;
}

}  // namespace

ViewCore::ViewCore(ViewHost& host, ProfileStore& profile)
    : m_host(host), m_profile(profile), m_selection(*this) {
  // Profile values are read at construction, before any document is attached.
  LoadViewSettings();
}

ViewCore::~ViewCore() {
  SaveViewSettings();
}

void ViewCore::LoadViewSettings() {
  // Without a stored value, the render mode is 0 and snapping and the grid are on.
  m_renderMode = m_profile.GetProfileInt(kSettingsSection, "RenderMode", 0);
  m_snapToGrid = m_profile.GetProfileInt(kSettingsSection, "SnapToGrid", 1) != 0;
  m_showGrid = m_profile.GetProfileInt(kSettingsSection, "ShowGrid", 1) != 0;
  m_gridColor = static_cast<COLORREF>(m_profile.GetProfileInt(kSettingsSection, "GridColor", 0xC8C8C8));
}

void ViewCore::SaveViewSettings() {
  m_profile.WriteProfileInt(kSettingsSection, "RenderMode", m_renderMode);
  m_profile.WriteProfileInt(kSettingsSection, "SnapToGrid", m_snapToGrid ? 1 : 0);
  m_profile.WriteProfileInt(kSettingsSection, "ShowGrid", m_showGrid ? 1 : 0);
  m_profile.WriteProfileInt(kSettingsSection, "GridColor", static_cast<int>(m_gridColor));
}

void ViewCore::OnInitialUpdate(ProjectDocument& document) {
  m_document = &document;
  // The selection gets the document before anything can be selected. The fit scale uses the last
  // client size set, and the grid spacing then replaces the 1000 default with the document's
  // value.
  m_selection.SetDocument(&document);
  ComputeFitScale(m_clientSize);
  RecalcScrollSizes();
  m_gridSpacing = document.GetSettings().GridSpacing;
}

void ViewCore::OnActivateView(bool activate) {
  if (!activate) {
    // Deactivating the view abandons the current tool's gesture.
    m_host.CancelTool();
    return;
  }
  if (m_document != nullptr) m_document->UpdateFootprintStatus();
}

void ViewCore::OnUpdate(const Hint& hint) {
  switch (hint.Code()) {
    // These hints leave every shape in place, so the selection is kept and the view only repaints.
    case UpdateHint::HintNodesEdited:
    case UpdateHint::HintObjectScaled:
    case UpdateHint::HintSelectionMoved:
    case UpdateHint::HintViaProperties:
    case UpdateHint::HintBringToFront:
    case UpdateHint::HintSendToBack:
      Repaint();
      break;
    case UpdateHint::HintBeforeLayerDelete:
      OnBeforeLayerDelete(hint.LayerObjects());
      break;
    case UpdateHint::HintConductorIndex:
      break;
    case UpdateHint::HintSettings:
      if (m_document != nullptr) m_gridSpacing = m_document->GetSettings().GridSpacing;
      Repaint();
      break;
    case UpdateHint::HintFootprint:
      RecalcScrollSizes();
      Repaint();
      break;
    case UpdateHint::HintLayerProperties:
      // The layer's height may have changed, so the active height follows it; SetActiveLayer
      // clears the selection when the height moves.
      SetActiveLayer(hint.Layer().GetZ());
      Repaint();
      break;
    default:
      // Any other change may have destroyed selected objects.
      ClearSelection();
      Repaint();
      m_host.CancelToolForChange();
      m_host.ForgetObjectMessage();
      break;
  }
  // Runs after every hint, so an undo that took the active layer away is caught whatever hint it
  // sent.
  KeepActiveLayer();
}

void ViewCore::OnBeforeLayerDelete(const HintLayerObjects& record) {
  ClearSelection();
  m_host.CancelTool();
  m_host.ForgetObjectMessage();
  Repaint();
  // The layer still exists: the one below it takes over as the active layer.
  const double z = record.layer->GetZ();
  // Acts only when the layer being deleted is the active one; if no layer lies below, the active
  // height is left as it is here.
  if (z != m_activeZ || m_document == nullptr) return;
  if (const auto below = LayerBelow(m_document->GetModel(), z)) SetActiveLayer(*below);
}

void ViewCore::KeepActiveLayer() {
  if (m_document == nullptr) return;
  const CStructure& model = m_document->GetModel();
  if (model.HasLayerAtZ(m_activeZ)) return;
  // Undo of New Layer or of a height change can take the active layer away;
  // new objects must still find a layer.
  std::optional<double> z = LayerBelow(model, m_activeZ);
  // Below first, then the lowest: with only layers 10 and 20 left, an active height of 7 moves to
  // 10.
  if (!z) z = LowestLayer(model);
  if (z) SetActiveLayer(*z);
}

void ViewCore::SetActiveLayer(double z) {
  // The same height changes nothing, so the selection is kept and no hint is sent.
  if (z == m_activeZ) return;
  m_activeZ = z;
  ClearSelection();
  Repaint();
  m_host.BroadcastHint(Hint::ActiveLayer(m_activeZ));
}

void ViewCore::ClearSelection() {
  m_selection.Clear();
}

void ViewCore::AddToSelection(CShape& shape) {
  m_selection.Add(shape);
}

void ViewCore::Repaint() {
  m_host.Repaint();
}

void ViewCore::ReportPaintFailure(const std::string& text) {
  if (m_paintFailureReported) return;
  m_paintFailureReported = true;
  m_host.ShowMessage(text);
}

}  // namespace quor
