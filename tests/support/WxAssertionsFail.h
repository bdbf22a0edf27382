// While one lives, a wx assertion fails the running test instead of waiting
// in the toolkit's assertion dialog.
#pragma once

#include <gtest/gtest.h>
#include <wx/debug.h>

namespace quor::test {

class AssertionsFail {
 public:
  AssertionsFail()
      : m_previous(wxSetAssertHandler(
            [](const wxString& file, int line, const wxString&, const wxString&, const wxString& message) {
              ADD_FAILURE_AT(file.utf8_str(), line) << message.utf8_str();
            })) {}
  ~AssertionsFail() { wxSetAssertHandler(m_previous); }
  AssertionsFail(const AssertionsFail&) = delete;
  AssertionsFail& operator=(const AssertionsFail&) = delete;

 private:
  wxAssertHandler_t m_previous;
};

}  // namespace quor::test
