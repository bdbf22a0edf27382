// The Units page of the Settings sheet: the display length unit and the
// frequency unit, which the Frequencies and Editor pages ask for.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "editor/ui/dialogs/SettingsPage.h"
#include "editor/ui/dialogs/UnitsPageValues.h"

class wxRadioButton;

namespace quor {

class CDlgUnits : public SettingsPage {
 public:
  CDlgUnits(wxWindow* parent, MessageBoxes& messages, const UnitsPageValues& values);

  // The chosen units as the radio buttons show them.
  UnitsPageValues Values() const;

  // Asked on leaving the page whether the sweep can be shown in the chosen frequency unit.
  using FrequencyUnitCheck = std::function<std::optional<CheckFailure>(int unit)>;
  void SetFrequencyUnitCheck(FrequencyUnitCheck check) { m_checkFrequencyUnit = std::move(check); }

  bool OnKillActive() override;
  int OnQuerySiblings(int code) override;

 private:
  std::array<wxRadioButton*, 4> m_lengthButtons{};
  std::array<wxRadioButton*, 3> m_frequencyButtons{};
  FrequencyUnitCheck m_checkFrequencyUnit;
};

}  // namespace quor
