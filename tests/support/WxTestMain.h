// What the GUI tests' main() offers the tests: every wx assertion fails the
// running test, except one that a test knowingly provokes.
#pragma once

#include <string>

namespace quor::test {

// While one lives, a wx assertion whose message holds `fragment` passes.
class ToleratedAssertion {
 public:
  explicit ToleratedAssertion(std::string fragment);
  ~ToleratedAssertion();
  ToleratedAssertion(const ToleratedAssertion&) = delete;
  ToleratedAssertion& operator=(const ToleratedAssertion&) = delete;
};

}  // namespace quor::test
