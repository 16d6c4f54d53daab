#include <gtest/gtest.h>

// For the bank formats and the command-line tools, which run as the program
// runs them before any window: without an application object.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
