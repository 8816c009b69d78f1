// The start-up splash: it ends on its timer or on a key that types a character.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "app/splash.h"

namespace {

TEST(Splash, WaitsThreeSecondsByDefault) {
  // The default is read before show(), so no tick can have ended the splash yet and hasEnded()
  // must still be false.
  frmTitle splash;
  EXPECT_EQ(splash.timerInterval(), 3000);
  EXPECT_FALSE(splash.hasEnded());
}

TEST(Splash, EndsWhenItsTimerTicks) {
  frmTitle splash;
  QSignalSpy finished(&splash, &frmTitle::finished);
  splash.show();
  // The interval is shortened after show() so the wait takes about 10 ms instead of three seconds.
  splash.setTimerInterval(10);
  ASSERT_TRUE(finished.wait(5000));
  EXPECT_EQ(finished.count(), 1);
  EXPECT_TRUE(splash.hasEnded());
  EXPECT_FALSE(splash.isVisible());
  // Waiting three more intervals checks that the timer is stopped once the splash ends, so
  // finished is not sent a second time.
  QTest::qWait(30);
  EXPECT_EQ(finished.count(), 1) << "ends once";
}

struct KeyCase {
  const char* name;
  Qt::Key key;
  bool ends;
};
// Makes gtest print a case by its name instead of as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }


class SplashKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SplashKeys, OnlyKeysThatTypeACharacterEndIt) {
  frmTitle splash;
  QSignalSpy finished(&splash, &frmTitle::finished);
  splash.show();
  QLineEdit* txtLoad = splash.findChild<QLineEdit*>(QStringLiteral("txtLoad"));
  ASSERT_NE(txtLoad, nullptr);
  QTest::keyClick(txtLoad, GetParam().key);
  EXPECT_EQ(finished.count(), GetParam().ends ? 1 : 0);
  EXPECT_EQ(splash.hasEnded(), GetParam().ends);
  // Whether a key ends the splash or not, it is never typed into txtLoad.
  EXPECT_TRUE(txtLoad->text().isEmpty());
}

// Each case's name becomes its test name suffix, so every name must be unique and an identifier.
INSTANTIATE_TEST_SUITE_P(
    Keys, SplashKeys,
    ::testing::Values(KeyCase{"Shift", Qt::Key_Shift, false}, KeyCase{"Control", Qt::Key_Control, false},
                      KeyCase{"Left", Qt::Key_Left, false}, KeyCase{"F1", Qt::Key_F1, false},
                      KeyCase{"Letter", Qt::Key_A, true}, KeyCase{"Digit", Qt::Key_7, true},
                      KeyCase{"Space", Qt::Key_Space, true}, KeyCase{"Enter", Qt::Key_Return, true},
                      KeyCase{"Escape", Qt::Key_Escape, true},
                      KeyCase{"Backspace", Qt::Key_Backspace, true}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

}  // namespace
