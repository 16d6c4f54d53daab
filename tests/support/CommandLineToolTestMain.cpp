#include "program/ProgramTranslations.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// For the bank formats and the command-line tools, which run as the program
// runs them: with an application object of Qt's core only, no GUI module.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    ProgramTranslations::install({}, QString());
    return RUN_ALL_TESTS();
}
