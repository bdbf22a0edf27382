/*
 * Checks the name, z and permittivity texts of the Import DXF rows in order, writing each value
 * into the layer values as soon as it is read. This lets the dialog keep what was typed even when
 * a later check fails. Once every row passes, the heights taken together must all differ and one
 * of them must be zero.
 */
#include "editor/ui/dxfimport/ImportDxfRows.h"

#include <algorithm>

#include "editor/model/CLayer.h"
#include "editor/model/LeadingNumber.h"
#include "editor/model/LengthUnits.h"
#include "editor/model/StorableValues.h"
#include "editor/ui/dialogs/DialogNumbers.h"

namespace quor {

namespace {

constexpr const char* kFillAll = "Please fill all fields";
constexpr const char* kErNotAboveZero = "Substrate relative permittivity is less or equal 0";

std::optional<std::string> CheckRow(const ImportDxfRow& row, std::size_t index, double unitFactor,
                                    ImportDxfLayerValues& values) {
  if (row.name.empty()) return kFillAll;
  if (!CLayer::IsTypableName(row.name)) return CLayer::kControlCharacterInNameText;
  // The cut name is stored before z is looked at, so a row that fails on z still has its name
  // saved.
  values.names[index] = CLayer::CutName(row.name);
  if (row.z.empty()) return kFillAll;
  const std::optional<double> z = ReadLeadingNumber(row.z);
  // Storability is judged in internal units, while the stored height stays in the typed unit.
  if (!z || !IsStorableNumber(*z * unitFactor)) return kEnterNumberText;
  values.heights[index] = *z;
  // A negative height is stored before it is refused; "-1" leaves -1 in the heights list.
  if (*z < 0.0) return "Height is less than zero";
  if (row.er.empty()) return kFillAll;
  const std::optional<double> er = ReadLeadingNumber(row.er);
  // Text that begins with a number too large to read counts as not a number; any other unreadable
  // text, such as "abc", is reported as a permittivity not above zero.
  if (!er) return StartsWithTooLargeNumber(row.er) ? kEnterNumberText : kErNotAboveZero;
  values.permittivities[index] = *er;
  if (*er <= 0.0) return kErNotAboveZero;
  // The z = 0 layer must have a permittivity of exactly 1; 1.0 passes, but 1.01 fails.
  if (z == 0.0 && er != 1.0) return "For layer z=0, substrate relative permittivity must be 1";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckImportDxfRows(const std::vector<ImportDxfRow>& rows,
                                              ImportDxfLayerValues& values) {
  // An invalid unit checks heights with a factor of 1.
  const double unitFactor = IsValidLengthUnit(values.unit) ? LengthUnitFactor(values.unit) : 1.0;
  values.names.resize(rows.size());
  values.heights.resize(rows.size());
  values.permittivities.resize(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (auto failure = CheckRow(rows[i], i, unitFactor, values)) return failure;
  }
  std::vector<double> sorted = values.heights;
  std::sort(sorted.begin(), sorted.end());
  // Sorting puts equal heights next to each other, so {0, 0.5, 0.5} fails here.
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
    return "Two layers cannot be on the same height";
  }
  // Also the answer for no rows at all: a project needs its z = 0 layer.
  if (std::find(sorted.begin(), sorted.end(), 0.0) == sorted.end()) return "One layer must have z=0";
  return std::nullopt;
}

std::optional<std::string> ImportDxfZHeading(int unit) {
  if (!IsValidLengthUnit(unit)) return std::nullopt;
  return std::string("Z [") + LengthUnitName(unit) + "]";
}

}  // namespace quor
