/*
 * Checks that RunGuarded catches whatever a handler throws and reports it through the dialog
 * message handler, which the test replaces so it records calls instead of showing them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/dialogs/guard.h"
#include "platform/dialogs/dialogs.h"

namespace {

TEST(RunGuarded, ReportsWhatAHandlerThrowsAndReturns) {
  std::vector<dlg::MessageCall> shown;
  dlg::SetMessageHandler([&shown](const dlg::MessageCall& c) {
    shown.push_back(c);
    return dlg::Answer::Ok;
  });
  bool ranAfter = false;
  RunGuarded([] { throw std::runtime_error("disk full"); });
  // A thrown int is not a std::exception, yet it still produces a non-empty message.
  RunGuarded([] { throw 42; });
  RunGuarded([&ranAfter] { ranAfter = true; });
  // The handler is cleared so later code does not write into this test's vector.
  dlg::SetMessageHandler(nullptr);

  // Only two messages: the handler that returned normally reported nothing.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, "Error");
  EXPECT_EQ(shown[0].icon, dlg::Icon::Critical);
  EXPECT_TRUE(shown[0].text.contains("disk full"));
  EXPECT_FALSE(shown[1].text.isEmpty());
  EXPECT_TRUE(ranAfter);
}

}  // namespace
