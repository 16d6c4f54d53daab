#include "services/FontWarmUp.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

// The warm-up as main uses it: built before the application object, told
// when that exists, finished before it goes. Each test is a process of its
// own, so each starts with no font configuration read and no font database.

namespace {

int argc = 1;
char programName[] = "font_warm_up_tests";
char* argv[] = { programName, nullptr };

} // namespace

TEST(FontWarmUpTest, PreparedFontsAreTheOnesTheProgramFindsWithout)
{
    QStringList preparedFamilies;
    QString arialIsDrawnWith;
    {
        FontWarmUp warmUp;
        QApplication application(argc, argv);
        warmUp.applicationReady();
        // The main thread measuring text meanwhile, as the main window does.
        QFont arial(QStringLiteral("Arial"));
        arial.setBold(true);
        arialIsDrawnWith = QFontInfo(arial).family();
        warmUp.finish();
        preparedFamilies = QFontDatabase::families();
    }
    EXPECT_EQ(arialIsDrawnWith, "Liberation Sans");
    EXPECT_TRUE(preparedFamilies.contains("Liberation Serif"));
}

TEST(FontWarmUpTest, EndsAtOnceWhenTheProgramStopsBeforeItsApplicationObject)
{
    // Leaving main early (a start that fails) must not wait for an
    // application object that never comes.
    FontWarmUp warmUp;
    EXPECT_FALSE(warmUp.finished()) << "the warm-up runs on a thread of its own";
    warmUp.finish();
    EXPECT_TRUE(warmUp.finished());
    // A second finish (main's guard after an early one) finds nothing to wait for.
    warmUp.finish();
    EXPECT_TRUE(warmUp.finished());
}
