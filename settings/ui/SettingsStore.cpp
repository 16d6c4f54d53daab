#include "settings/ui/SettingsStore.h"

#include "settings/QuizSettings.h"
#include "settings/SettingsFile.h"
#include "settings/ui/FrameGeometryKeeper.h"

#include <QWidget>

QString Settings_File_Path()
{
    return settingsFilePath();
}

void Load_Settings(QWidget* window, QSize designSize, QuizSettings& settings)
{
    const StoredSettings stored = loadSettingsFile();
    // Each value takes effect at once and in this order, as the layout
    // follows every change of size.
    if (window) {
        FrameGeometryKeeper::setOuterTop(window, stored.top);
        FrameGeometryKeeper::setOuterLeft(window, stored.left);
        // A stored size is the outer one. Without one (the first run) the
        // window takes the size at which its client area has the design
        // size, whatever the frame around it; the outer size this gives is
        // what the close stores.
        if (stored.width)
            FrameGeometryKeeper::setOuterWidth(window, *stored.width);
        else
            FrameGeometryKeeper::setInnerWidth(window, designSize.width());
        if (stored.height)
            FrameGeometryKeeper::setOuterHeight(window, *stored.height);
        else
            FrameGeometryKeeper::setInnerHeight(window, designSize.height());
        // Some platforms nudge a window that reaches past the screen's top or
        // left edge when it is resized; the stored place is where it goes.
        window->move(stored.left, stored.top);
    }
    settings.setValues(stored.values);
}

void Save_Settings(const QWidget* window, const QuizSettings& settings)
{
    std::optional<QRect> frame;
    if (window)
        frame = FrameGeometryKeeper::outerGeometry(window);
    saveSettingsFile(frame, settings.values());
}
