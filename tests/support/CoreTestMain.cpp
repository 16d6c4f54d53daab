#include "program/ProgramTranslations.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    // The texts in English, as the program shows them without a translation.
    ProgramTranslations::install({}, QString());
    return RUN_ALL_TESTS();
}
