// Hostile texts typed into every kind of number field: each is either taken
// as a number a project holds or refused with the field's own message.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "editor/model/CLayer.h"
#include "editor/ui/dialogs/ConductorIndexValue.h"
#include "editor/ui/dialogs/DialogNumbers.h"
#include "editor/ui/dialogs/EditorPageValues.h"
#include "editor/ui/dialogs/LayerPropertiesValues.h"
#include "editor/ui/dialogs/ProjectValues.h"
#include "editor/ui/dialogs/ViaValues.h"
#include "editor/ui/dxfimport/ImportDxfRows.h"

namespace quor {
namespace {

// The length-unit index every field here works in; the Settings tests name index 3 as mil.
constexpr int kMil = 3;
constexpr double kMilFactor = 2.54;
// Nine hostile texts: both infinities, NaN, a value past any double, one that overflows only once
// scaled by the unit, an integer past the int range, a word, an empty field and a negative. Each
// Kind's said array follows this order.
constexpr std::array<const char*, 9> kTexts{"inf",         "-inf", "nan", "1e400", "1e308",
                                            "99999999999", "abc",  "",    "-1"};

// The message a text got, or "" when it was taken.
using Field = std::function<std::string(const char* text)>;

// Turns any failure that tests false when empty and has a text into that text, so one Field
// signature serves every Accept function. An accepted text gives "".
template <typename Failure>
std::string Said(const Failure& failure) {
  return failure ? std::string(failure->text) : std::string();
}

// Every field meets every hostile text, and the result must be exactly the message listed for it.
// A wrong field-specific message fails as surely as an accepted value that should have been
// refused.
TEST(HostileNumbersTest, EachFieldTakesANumberItCanStoreOrSaysItsOwnMessage) {
  // One-letter names keep each row of the table below on one line. E, Z and F are texts the import
  // rows give that no other field uses.
  const std::string N = kEnterNumberText;
  const std::string G = kGreaterThanZeroText;
  const std::string P = kPositiveIntegerText;
  const std::string E = "Substrate relative permittivity is less or equal 0";
  const std::string Z = "Height is less than zero";
  const std::string F = "Please fill all fields";
  const std::string ok;

  // Only the footprint length is marked modified, so only it is parsed. The width text "1000" is
  // unmodified and leaves the stored 1000.0 alone.
  const Field footprint = [](const char* text) {
    ProjectDialogValues values{false, 1000.0, 1000.0, "mil", kMilFactor};
    ProjectDialogTexts texts{{text, true}, {"1000", false}};
    return Said(AcceptProjectValues(values, texts));
  };
  // Only the grid spacing text is modified; the other two texts are default and untouched.
  const Field spacing = [](const char* text) {
    EditorPageValues values{kMil, 254.0, 2540.0, 2540.0, true};
    EditorPageTexts texts{{text, true}, {}, {}};
    return Said(LeaveEditorPage(values, texts));
  };
  const Field height = [](const char* text) {
    LayerDialogValues values{true, "Layer 1", 1.0, 10.0, kMil, true, false};
    return Said(AcceptLayerValues(values, {{text, true}, {"1", false}}));
  };
  // Each call builds its own pair of layers, so the top and bottom pointers in values are live for
  // the whole AcceptViaValues call.
  const auto via = [](const char* x, const char* radius) {
    CLayer bottom(CDielectric(1.0, 0.0), "bottom", true, false);
    CLayer top(CDielectric(1.0, 10.0), "top", true, false);
    ViaDialogValues values{true, nullptr, "mil", kMilFactor, 1.0, 0.0, 0.0, &top, &bottom, false};
    ViaDialogTexts texts{{x, true}, {"0", true}, {radius, true}};
    return Said(AcceptViaValues(values, texts));
  };
  // The other field is held at a text it takes, so any refusal belongs to the field under test.
  const Field viaX = [&via](const char* text) { return via(text, "1"); };
  const Field viaRadius = [&via](const char* text) { return via("0", text); };
  const Field index = [](const char* text) {
    int value = 0;
    return Said(AcceptConductorIndex(text, value));
  };
  // Here every hostile text is refused, and "-1" gets the positive-integer message rather than the
  // integer one.
  const Field polygonIndex = [](const char* text) {
    int value = 0;
    return Said(ExchangeConductorIndex(text, 1058, value));
  };
  // A valid "gnd" row sits beside the "top" row under test. A missing message becomes "" through
  // value_or, matching the other fields.
  const auto importRow = [](const char* er, const char* z) {
    ImportDxfLayerValues values;
    values.unit = kMil;
    return CheckImportDxfRows({{"gnd", "1", "0"}, {"top", er, z}}, values).value_or("");
  };
  const Field importZ = [&importRow](const char* text) { return importRow("1", text); };
  const Field importEr = [&importRow](const char* text) { return importRow(text, "1"); };

  const std::string I = kEnterIntegerText;
  // The name is printed with a mismatch so the failing field and text can be read off directly.
  struct Kind {
    const char* name;
    Field field;
    std::array<std::string, kTexts.size()> said;  // for each of kTexts
  };
  // Rows differ by field. For example, "-inf" asks for a number greater than zero in the footprint
  // field but just for a number in the layer height field. "-1" is taken as a via x but refused as
  // a via radius.
  const Kind kinds[] = {
      // An overflow, typed or after the unit (1e308 mil), asks for a number.
      {"footprint length", footprint, {G, G, G, N, N, ok, G, G, G}},
      {"grid spacing", spacing, {G, G, G, N, N, ok, G, G, G}},
      {"layer height", height, {N, N, N, N, N, ok, N, N, G}},
      {"via x", viaX, {N, N, N, N, N, ok, N, N, ok}},
      {"via radius", viaRadius, {N, N, N, N, N, ok, N, N, G}},
      // Read as atoi reads it: text without a number is 0, "1e400" is 1.
      {"conductor index", index, {ok, ok, ok, ok, ok, P, ok, ok, P}},
      {"polygon conductor index", polygonIndex, {I, I, I, I, I, I, I, I, P}},
      {"import z", importZ, {N, N, N, N, N, ok, N, F, Z}},
      {"import er", importEr, {E, E, E, N, ok, ok, E, F, E}},
  };
  // Each mismatch is reported on its own, so one run lists every field and text that went wrong.
  for (const Kind& kind : kinds) {
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
      EXPECT_EQ(kind.field(kTexts[i]), kind.said[i]) << kind.name << " \"" << kTexts[i] << "\"";
    }
  }
}

}  // namespace
}  // namespace quor
