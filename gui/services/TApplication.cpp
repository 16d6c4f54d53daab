#include "services/TApplication.h"

#include "util/TrivoloError.h"
#include "widgets/MessageBoxes.h"

#include <exception>

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
        return false;
    }
}

void reportCurrentException() noexcept
{
    try {
        try {
            throw;
        } catch (const TrivoloError& error) {
            Report_Error(error.message());
        } catch (const std::exception& error) {
            Report_Error(QString::fromLocal8Bit(error.what()));
        } catch (...) {
            //: An error's report with no more to say; it is followed by a full stop
            Report_Error(QCoreApplication::translate("TApplication", "Unexpected error"));
        }
    } catch (...) {
        // Showing the report failed too (out of memory): nothing left to do.
    }
}
