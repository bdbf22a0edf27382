/*
 * Shows and accepts the project dialog's footprint length and width. The edits are read with
 * factor 1.0, so values stay in the typed unit, while storability and the refusal message are
 * judged on the value times unitFactor. Both edits are read before either is checked, and length
 * is reported first.
 */
#include "editor/ui/dialogs/ProjectValues.h"

#include "editor/model/NumberFormat.h"
#include "editor/model/StorableValues.h"
#include "editor/ui/dialogs/DialogNumbers.h"

namespace quor {

using namespace project_dialog;

namespace {

constexpr int kFootprintDigits = 5;

}  // namespace

ProjectDialogTexts ShowProjectValues(const ProjectDialogValues& values) {
  return {{FormatDouble(values.length, kFootprintDigits)}, {FormatDouble(values.width, kFootprintDigits)}};
}

std::optional<CheckFailure> AcceptProjectValues(ProjectDialogValues& values, ProjectDialogTexts& texts) {
  const bool lengthRead = ReadChangedNumber(texts.length, 1.0, values.length);
  const bool widthRead = ReadChangedNumber(texts.width, 1.0, values.width);
  if (!lengthRead || !IsStorableSize(values.length * values.unitFactor)) {
    return CheckFailure{kLengthEdit, SizeRefusalText(texts.length, values.unitFactor)};
  }
  if (!widthRead || !IsStorableSize(values.width * values.unitFactor)) {
    return CheckFailure{kWidthEdit, SizeRefusalText(texts.width, values.unitFactor)};
  }
  return std::nullopt;
}

}  // namespace quor
