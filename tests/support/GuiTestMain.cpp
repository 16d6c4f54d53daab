#include "program/ProgramTranslations.h"
#include "results/PrintPreviewLoader.h"
#include "services/TApplication.h"
#include "sound/CuePlayerLoader.h"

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
    // The texts in English, as the program shows them without a translation.
    ProgramTranslations::install({}, QString());
    // A test's executable is not beside the program, where the modules lie.
    setCueModulePathForTesting(QStringLiteral(TRIVOLO_SOUND_MODULE));
    setPrintModulePathForTesting(QStringLiteral(TRIVOLO_PRINT_MODULE));
    return RUN_ALL_TESTS();
}
