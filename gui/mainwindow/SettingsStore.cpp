#include "mainwindow/SettingsStore.h"

#include "services/FrameGeometryKeeper.h"
#include "settings/QuizSettings.h"
#include "settings/SettingsFile.h"
#include "settings/WindowPlacement.h"
#include "widgets/MessageBoxes.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QString Settings_File_Path()
{
    return settingsFilePath();
}

void Load_Settings(QWidget* window, QSize designSize, QuizSettings& settings, const AdminConfig& admin)
{
    const StoredSettings stored = loadSettingsFile(admin);
    // Each value takes effect at once and in this order, as the layout
    // follows every change of size.
    if (window) {
        // A stored size is the outer one. Without one (the first run) the
        // window takes the size at which its client area has the design
        // size, whatever the frame around it; the outer size this gives is
        // what the close stores. Stored values are brought onto the screen
        // first, so the window always appears.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect usable
            = usableWindowGeometry(stored.window, designSize, screen ? screen->availableVirtualGeometry() : QRect());
        FrameGeometryKeeper::setOuterTop(window, usable.top());
        FrameGeometryKeeper::setOuterLeft(window, usable.left());
        if (stored.window.width)
            FrameGeometryKeeper::setOuterWidth(window, usable.width());
        else
            FrameGeometryKeeper::setInnerWidth(window, designSize.width());
        if (stored.window.height)
            FrameGeometryKeeper::setOuterHeight(window, usable.height());
        else
            FrameGeometryKeeper::setInnerHeight(window, designSize.height());
        // Some platforms nudge a window that reaches past the screen's top or
        // left edge when it is resized; the stored place is where it goes.
        window->move(usable.left(), usable.top());
    }
    settings.setLockedFields({});
    settings.setValues(stored.values);
    settings.setLockedFields(stored.locked);
    for (const QString& problem : stored.problems)
        Show_Error_Box(problem);
}

void Save_Settings(const QWidget* window, const QuizSettings& settings, const AdminConfig& admin)
{
    std::optional<QRect> frame;
    // Full screen, the window's place and size stay those it goes back to.
    if (window && !window->isFullScreen())
        frame = FrameGeometryKeeper::outerGeometry(window);
    saveSettingsFile(admin, frame, settings.values());
}
