#include "editor/model/LeadingNumber.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace quor {

namespace {

// Far beyond any exponent a double can take, and far from overflowing either.
constexpr long long kExponentLimit = 1'000'000'000;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// from_chars also reads "inf", "nan" and their kin: a typed number starts
// with a digit or a point.
bool StartsWithMantissa(std::string_view text) {
  return !text.empty() && (IsDigit(text.front()) || text.front() == '.');
}

// Of an unsigned number out of a double's range: whether it is too large
// rather than too small, by the power of ten of its leading digit.
bool IsTooLarge(std::string_view number) {
  const std::size_t e = std::min(number.find_first_of("eE"), number.size());
  long long exponent = 0;
  if (e < number.size()) {
    std::string_view digits = number.substr(e + 1);
    const bool negative = digits.front() == '-';
    if (digits.front() == '+' || negative) digits.remove_prefix(1);
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    if (result.ec != std::errc() || exponent > kExponentLimit) exponent = kExponentLimit;
    if (negative) exponent = -exponent;
  }
  const std::string_view mantissa = number.substr(0, e);
  const std::size_t leadAt = mantissa.find_first_of("123456789");
  if (leadAt == std::string_view::npos) return false;
  const auto lead = static_cast<long long>(leadAt);
  const auto point = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
  return (lead < point ? point - lead - 1 : point - lead) + exponent > 0;
}

// The leading number, or nothing with whether it was one too large for a double.
struct LeadingRead {
  std::optional<double> value;
  bool tooLarge = false;
};

LeadingRead ReadLeading(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\r\f\v"), text.size()));
  const bool negative = !text.empty() && text.front() == '-';
  // The sign is read here: from_chars takes a minus but no plus.
  if (!text.empty() && (negative || text.front() == '+')) text.remove_prefix(1);
  if (!StartsWithMantissa(text)) return {};
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc()) return {negative ? -value : value};
  // A point without digits.
  if (error == std::errc::invalid_argument) return {};
  // Out of range: from_chars still tells where the number ends.
  const std::string_view magnitude(text.data(), static_cast<std::size_t>(end - text.data()));
  if (IsTooLarge(magnitude)) return {std::nullopt, true};
  return {negative ? -0.0 : 0.0};
}

}  // namespace

std::optional<double> ReadLeadingNumber(std::string_view text) {
  return ReadLeading(text).value;
}

bool StartsWithTooLargeNumber(std::string_view text) {
  return ReadLeading(text).tooLarge;
}

}  // namespace quor
