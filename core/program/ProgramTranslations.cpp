/*
 * Installs translators on the application object and keeps a list of them, so that the next
 * install can remove them first. Qt searches the latest installed translator first, so the order
 * of installation sets the priority. For each candidate, Qt's own texts and the program's are
 * tried as a pair, and the first candidate with a program translation ends the search.
 */
#include "program/ProgramTranslations.h"

#include "program/ProgramLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <vector>

namespace {

// The application object owns the translators and may delete them before this static list goes; a
// QPointer then turns null, and removeInstalled() skips it.
std::vector<QPointer<QTranslator>>& installedTranslators()
{
    static std::vector<QPointer<QTranslator>> translators;
    return translators;
}

void removeInstalled()
{
    for (const QPointer<QTranslator>& translator : installedTranslators()) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installedTranslators().clear();
}

// A translator owned by the application object, installed when load() finds
// its file; none when it does not.
template <typename Load> QTranslator* installLoaded(Load load)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!load(*translator) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    installedTranslators().push_back(translator);
    return translator;
}

QTranslator* installTranslation(const QLocale& locale, const QString& name, const QString& folder)
{
    return installLoaded(
        [&](QTranslator& translator) { return translator.load(locale, name, QStringLiteral("_"), folder); });
}

} // namespace

QString ProgramTranslations::qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

ProgramTranslations::Installed ProgramTranslations::install(const QStringList& candidates, const QString& folder)
{
    Installed installed;
    if (!QCoreApplication::instance())
        return installed;
    removeInstalled();
    // Installed first, so searched last: a translation's own plural forms win.
    installLoaded(
        [](QTranslator& translator) { return translator.load(QStringLiteral(":/translations/trivolo_en.qm")); });
    for (const QString& candidate : candidates) {
        // English ends the search instead of being skipped: with "en" before "de", the German
        // translation is not tried.
        if (ProgramLanguage::isEnglish(candidate))
            break;
        // QLocale("de_DE") also finds trivolo_de.qm; "pt_BR" finds trivolo_pt_BR.qm.
        const QLocale locale(candidate);
        // QLocale falls back to the C locale for a name it does not recognise.
        if (locale.language() == QLocale::C)
            continue;
        // Qt's own first, so that the program's texts are searched before it.
        QTranslator* qt = installTranslation(locale, QStringLiteral("qtbase"), qtTranslationsFolder());
        if (const QTranslator* program = installTranslation(locale, QStringLiteral("trivolo"), folder)) {
            // Taken from the loaded file, so a request for "de_DE" may report "de".
            installed.language = program->language();
            installed.qtTranslation = qt != nullptr;
            return installed;
        }
        // Qt's texts alone would leave dialogs in a language the program's texts lack. The failed
        // program translator was never listed, so the last entry is qt.
        if (qt) {
            QCoreApplication::removeTranslator(qt);
            delete qt;
            installedTranslators().pop_back();
        }
    }
    return installed;
}
