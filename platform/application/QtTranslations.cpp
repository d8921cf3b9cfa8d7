#include "QtTranslations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <memory>

QTranslator* InstallQtTranslations(const QLocale& locale) {
    // Qt turns the whole application around for a right-to-left catalogue (Hebrew, Arabic), unless
    // a direction was set: the window, its tips and the error box are the program's own
    // left-to-right design, whose texts read as written.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // The first language the user prefers decides: Qt's source texts are its English.
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty()) {
        return nullptr;
    }
    const QLocale::Language preferred = QLocale(languages.first()).language();
    if (preferred == QLocale::English || preferred == QLocale::C) {
        return nullptr;
    }
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get())) {
        return nullptr;
    }
    return translator.release();
}

QTranslator* InstallQtTranslationsForUser() {
    return InstallQtTranslations(QLocale::system());
}
