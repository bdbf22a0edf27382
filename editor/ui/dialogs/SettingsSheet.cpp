/*
 * Builds the five-page settings dialog and routes its page events. Pages are added in a fixed
 * order, and m_pages matches the book's page indexes, which PageAt relies on. A page is checked
 * with OnKillActive when it is left and when OK is pressed, and a refusal keeps it on screen.
 * Pages can ask one another questions through QuerySiblings, and the Units page asks the
 * Frequencies page before it changes the frequency unit.
 */
#include "editor/ui/dialogs/SettingsSheet.h"

#include <wx/bookctrl.h>

#include "editor/ui/dialogs/CDlgEditor.h"
#include "editor/ui/dialogs/CDlgFrequencies.h"
#include "editor/ui/dialogs/CDlgOutput.h"
#include "editor/ui/dialogs/CDlgSegmentationOptions.h"
#include "editor/ui/dialogs/CDlgUnits.h"

namespace quor {

namespace {

constexpr int kSheetWidth = 460;

}  // namespace

SettingsSheet::SettingsSheet(wxWindow* parent, MessageBoxes& messages, const SettingsPages& values)
    : wxPropertySheetDialog(parent, wxID_ANY, "Settings") {
  CreateButtons(wxOK | wxCANCEL);
  wxBookCtrlBase* book = GetBookCtrl();
  m_units = new CDlgUnits(book, messages, values.units);
  m_frequencies = new CDlgFrequencies(book, messages, values.frequencies);
  m_segmentation = new CDlgSegmentationOptions(book, messages, values.segmentation);
  m_editor = new CDlgEditor(book, messages, values.editor);
  m_output = new CDlgOutput(book, messages, values.output);
  // The lambda captures this, so it reaches the Frequencies page when a unit change is tried, not
  // now.
  m_units->SetFrequencyUnitCheck([this](int unit) { return m_frequencies->CheckUnitChange(unit); });
  AddPage(m_units, "Units");
  AddPage(m_frequencies, "Frequencies");
  AddPage(m_segmentation, "Segmentation");
  AddPage(m_editor, "Editor");
  AddPage(m_output, "Output");
  // Wide enough for all five tabs side by side.
  book->SetMinSize(wxSize(FromDIP(kSheetWidth), -1));
  LayoutDialog();

  book->Bind(wxEVT_BOOKCTRL_PAGE_CHANGING, &SettingsSheet::OnPageChanging, this);
  book->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, &SettingsSheet::OnPageChanged, this);
}

void SettingsSheet::AddPage(SettingsPage* page, const wxString& caption) {
  // Each page's query goes through the sheet, which skips the page that asks.
  page->SetUnitQuery([this, page](int code) { return QuerySiblings(page, code); });
  GetBookCtrl()->AddPage(page, caption);
  m_pages.push_back(page);
}

SettingsPage* SettingsSheet::PageAt(int index) const {
  if (index < 0 || index >= static_cast<int>(m_pages.size())) return nullptr;
  return m_pages[static_cast<std::size_t>(index)];
}

int SettingsSheet::QuerySiblings(const SettingsPage* asking, int code) const {
  for (SettingsPage* page : m_pages) {
    if (page == asking) continue;
    // The first page in tab order with a nonzero answer wins, and 0 means no page answered.
    if (const int answer = page->OnQuerySiblings(code)) return answer;
  }
  return 0;
}

void SettingsSheet::OnPageChanging(wxBookCtrlEvent& event) {
  // Page events from a book control inside a page travel up to this one, and only this book's own
  // changes are handled.
  if (event.GetEventObject() != GetBookCtrl()) return;
  SettingsPage* leaving = PageAt(event.GetOldSelection());
  if (leaving != nullptr && !leaving->OnKillActive()) event.Veto();
}

void SettingsSheet::OnPageChanged(wxBookCtrlEvent& event) {
  if (event.GetEventObject() != GetBookCtrl()) return;
  m_activePage = event.GetSelection();
  if (SettingsPage* shown = PageAt(m_activePage)) shown->OnSetActive();
}

bool SettingsSheet::TransferDataFromWindow() {
  SettingsPage* shown = PageAt(m_activePage);
  // OK checks only the page on screen, because the other pages were checked when they were left.
  return shown == nullptr || shown->OnKillActive();
}

SettingsPages SettingsSheet::Values() const {
  return {m_units->Values(), m_frequencies->Values(), m_segmentation->Values(), m_editor->Values(),
          m_output->Values()};
}

}  // namespace quor
