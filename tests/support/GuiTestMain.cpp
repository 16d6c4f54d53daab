#include "app/ui/TApplication.h"

#include <QByteArray>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // CTest sets the offscreen platform per test; this also covers running a
    // test binary by hand.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
