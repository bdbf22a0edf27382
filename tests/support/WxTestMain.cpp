// main() for GoogleTest programs that need a running wx application.
// wx log output goes to stderr: the default GUI target would open modal
// message boxes from idle processing and hang the run. A wx assertion is a
// programming error the user would meet as a dialog, so it fails the test.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdlib>
#include <string>

#include "support/WxTestMain.h"

namespace {

std::string g_tolerated;

void FailOnAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                     const wxString& message) {
  if (!g_tolerated.empty() && message.utf8_string().find(g_tolerated) != std::string::npos) return;
  ADD_FAILURE_AT(file.utf8_str(), line) << "wx assertion \"" << condition.utf8_str() << "\" in "
                                        << function.utf8_str() << ": " << message.utf8_str();
}

class TestApp : public wxApp {
 public:
  bool OnInit() override {
    wxInitAllImageHandlers();
    return true;
  }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

namespace quor::test {

ToleratedAssertion::ToleratedAssertion(std::string fragment) {
  g_tolerated = std::move(fragment);
}

ToleratedAssertion::~ToleratedAssertion() {
  g_tolerated.clear();
}

}  // namespace quor::test

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  alarm(540);  // a hung GUI test must not hold the whole run
  setenv("GDK_BACKEND", "x11", 0);
  wxApp::SetInstance(new TestApp);
  delete wxLog::SetActiveTarget(new wxLogStderr);
  wxSetAssertHandler(FailOnAssertion);
  if (!wxEntryStart(argc, argv)) return 2;
  if (!wxTheApp->CallOnInit()) return 3;
  int rc = 0;
  {
    wxGUIEventLoop loop;
    wxEventLoopActivator activate(&loop);
    rc = RUN_ALL_TESTS();
  }
  wxTheApp->OnExit();
  wxEntryCleanup();
  return rc;
}
