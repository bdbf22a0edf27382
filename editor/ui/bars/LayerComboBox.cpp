/*
 * Draws an owner-drawn layer list in which each entry keeps its layer pointer as client data, and
 * every lookup and draw goes back to that pointer. Entries are added either directly through
 * AddLayer and SelectEntry, or from a structure through a LayerComboFill adapter that the
 * structure calls back. Drawing takes each entry's text from the itemText callback, not from the
 * string stored with the entry.
 */
#include "editor/ui/bars/LayerComboBox.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include "editor/model/CLayer.h"
#include "editor/model/CStructure.h"
#include "editor/model/LayerComboControl.h"
#include "editor/ui/bars/BarArt.h"

namespace quor {

namespace {

constexpr int kSwatchWidth = 16;

// Fills a layer list from the structure.
class LayerComboFill : public LayerComboControl {
 public:
  explicit LayerComboFill(LayerComboBox& combo) : m_combo(combo) {}
  int AddEntry(const std::string& text, CLayer* layer) override { return m_combo.AddLayer(text, layer); }
  void SetSelection(int index) override { m_combo.SelectEntry(index); }

 private:
  LayerComboBox& m_combo;
};

}  // namespace

LayerComboBox::LayerComboBox(wxWindow* parent, wxWindowID id, ItemText itemText, int itemHeight)
    : wxOwnerDrawnComboBox(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                           wxCB_READONLY),
      m_itemText(std::move(itemText)),
      m_itemHeight(itemHeight) {}

int LayerComboBox::AddLayer(const std::string& text, CLayer* layer) {
  // The layer pointer is stored as the entry's client data and is not owned by the box; the new
  // entry's index is returned.
  return Append(wxString::FromUTF8(text), layer);
}

void LayerComboBox::SelectEntry(int index) {
  // A project without layers leaves the list empty, with nothing to select.
  SetSelection(index >= 0 && index < static_cast<int>(GetCount()) ? index : wxNOT_FOUND);
}

CLayer* LayerComboBox::LayerAt(int item) const {
  // This also covers wxNOT_FOUND (-1), so SelectedLayer gives null when nothing is selected.
  if (item < 0 || item >= static_cast<int>(GetCount())) return nullptr;
  return static_cast<CLayer*>(GetClientData(item));
}

CLayer* LayerComboBox::SelectedLayer() const {
  return LayerAt(GetSelection());
}

void LayerComboBox::FillFrom(const CStructure& structure, double z) {
  LayerComboFill fill(*this);
  structure.FillLayerCombo(fill, z);
}

void LayerComboBox::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const {
  const CLayer* layer = LayerAt(item);
  // Entries without a layer draw nothing.
  if (layer == nullptr) return;
  const bool selected = (flags & wxODCB_PAINTING_SELECTED) != 0;
  const wxColour text =
      wxSystemSettings::GetColour(selected ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT);
  const wxColour ground =
      wxSystemSettings::GetColour(selected ? wxSYS_COLOUR_HIGHLIGHT : wxSYS_COLOUR_WINDOW);
  dc.SetBrush(wxBrush(ground));
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.DrawRectangle(rect);
  const wxString label = wxString::FromUTF8(m_itemText(*layer));
  // The text starts after the 16-pixel swatch plus a gap of 2 dialog units.
  const int x = rect.x + ConvertDialogToPixels(wxSize(2, 0)).x + kSwatchWidth;
  // Centres the text vertically. For a rect at top 10 with height 20 (bottom 29) and a character
  // height of 14, y = (10 + 29 + 1 - 14) / 2 = 13.
  const int y = (rect.GetTop() + rect.GetBottom() + 1 - dc.GetCharHeight()) / 2;
  dc.SetTextForeground(text);
  // Clipping keeps long text inside the entry's rectangle.
  dc.SetClippingRegion(rect);
  dc.DrawText(label, x, y);
  dc.DestroyClippingRegion();
  dc.DrawBitmap(SwatchBitmap(layer->colour, WindowColour(), kSwatchWidth, rect.height), rect.x, rect.y);
}

wxCoord LayerComboBox::OnMeasureItem(size_t) const {
  return m_itemHeight;
}

}  // namespace quor
