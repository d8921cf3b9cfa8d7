#pragma once

class QLocale;
class QTranslator;

// Qt's own texts (the line edit's context menu, the message box's buttons) in the user's
// language, from Qt's installed catalogues. The program's own texts have no catalogue and stay as
// they are, and so does its left-to-right layout, whatever way the language reads. Nothing is
// loaded where Qt's built-in English applies or no catalogue exists.
// Needs the QApplication; the translator it installs belongs to it. Returns that translator, or
// nullptr when none was installed.
QTranslator* InstallQtTranslations(const QLocale& locale);

// The same for the user's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); the locale need not be
// generated on the system, Qt reads the names itself.
QTranslator* InstallQtTranslationsForUser();
