/*
 * Installs Qt's translations for a locale and judges the result by the texts of a line edit's
 * context menu and by the layout direction. An installed translator acts on the whole application,
 * so the tests share that state: each one deletes the translator it got, which also uninstalls it,
 * and the next test starts in English again.
 */
#include "QtTranslations.h"

#include "EditContextMenu.h"
#include "NamedRow.h"
#include "PlatformSkips.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QStringList>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// The items of a line edit's own context menu, without their shortcut texts.
QStringList ContextMenuItems() {
    // The menu gets its texts when it is created, so each call builds a new one; a menu kept from
    // before an install would still show the old language.
    QLineEdit edit;
    // createStandardContextMenu leaves the menu to its caller to delete.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            // Qt may put the shortcut behind a tab: "&Undo\tCtrl+Z" becomes "&Undo". A text
            // without a tab comes through whole.
            items << action->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    return items;
}

const QStringList kEnglishItems = {"&Undo",  "&Redo",  "Cu&t",      "&Copy",
                                   "&Paste", "Delete", "Select All"};
const QStringList kGermanItems = {"&Rückgängig", "Wieder&herstellen", "&Ausschneiden",  "&Kopieren",
                                  "Einf&ügen",   "Löschen",           "Alles auswählen"};

struct LanguageCase : quorvel::test::NamedRow {
    const char* locale;
    bool installs;
    const QStringList* items;
};

class QtTranslationsTest : public testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override {
        if (quorvel::test::kOnWindows) {
            GTEST_SKIP() << quorvel::test::kNoQtCataloguesOnWindows;
        }
    }
    // Runs after a skipped SetUp too, and for locales that install nothing; the pointer is then
    // null and the delete does nothing. Otherwise QTranslator's destructor takes it out of the
    // application.
    void TearDown() override { delete translator_; }

    QTranslator* translator_ = nullptr;
};

TEST_P(QtTranslationsTest, ContextMenuSpeaksTheLocalesLanguage) {
    ASSERT_EQ(ContextMenuItems(), kEnglishItems) << "a translator was left installed";
    translator_ = InstallQtTranslations(QLocale(QString::fromLatin1(GetParam().locale)));
    // A null return means that nothing was installed, which is the expected answer for the
    // English, C and Zulu rows.
    EXPECT_EQ(translator_ != nullptr, GetParam().installs);
    EXPECT_EQ(ContextMenuItems(), *GetParam().items);
}

const LanguageCase kLanguageCases[] = {
    {"German", "de_DE", true, &kGermanItems},
    {"AustrianGermanFallsBackToGerman", "de_AT", true, &kGermanItems},
    {"SwissGermanFallsBackToGerman", "de_CH", true, &kGermanItems},
    // Qt's source texts are English: the English catalogue would cost a load and change nothing.
    {"EnglishLoadsNothing", "en_US", false, &kEnglishItems},
    {"BritishEnglishLoadsNothing", "en_GB", false, &kEnglishItems},
    {"CLocaleLoadsNothing", "C", false, &kEnglishItems},
    {"LanguageWithoutCatalogueStaysEnglish", "zu_ZA", false, &kEnglishItems},
};

INSTANTIATE_TEST_SUITE_P(Locales, QtTranslationsTest, testing::ValuesIn(kLanguageCases),
                         quorvel::test::RowName());

// Qt's Hebrew and Arabic catalogues say their language reads right to left, which would mirror
// the whole application: the hint would read "!Get Down" and the error box put its icon on the
// right. The program keeps its left-to-right layout, and Qt's words are still translated.
class QtTranslationsDirectionTest : public testing::TestWithParam<quorvel::test::NamedRow> {
protected:
    void SetUp() override {
        if (quorvel::test::kOnWindows) {
            GTEST_SKIP() << quorvel::test::kNoQtCataloguesOnWindows;
        }
    }
    void TearDown() override { delete translator_; }

    QTranslator* translator_ = nullptr;
};

TEST_P(QtTranslationsDirectionTest, ProgramStaysLeftToRightWithQtsWordsTranslated) {
    // The row's name doubles as the locale, so these rows need no field of their own.
    translator_ = InstallQtTranslations(QLocale(QString::fromLatin1(GetParam().name)));
    ASSERT_NE(translator_, nullptr);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QLineEdit edit;
    EXPECT_TRUE(edit.isLeftToRight());
    const std::unique_ptr<QMenu> menu(CreateEditContextMenu(edit, {}));
    EXPECT_TRUE(menu->isLeftToRight());
    // Only a difference from English is asked for, which proves the translator is at work without
    // fixing the Hebrew or Arabic wording here.
    EXPECT_NE(ContextMenuItems(), kEnglishItems);
}

const quorvel::test::NamedRow kRightToLeftLocales[] = {{"he_IL"}, {"ar_EG"}};

INSTANTIATE_TEST_SUITE_P(RightToLeftLanguages, QtTranslationsDirectionTest,
                         testing::ValuesIn(kRightToLeftLocales), quorvel::test::RowName());

TEST(QtTranslationsRemoval, DeletingTheTranslatorBringsEnglishBack) {
    if (quorvel::test::kOnWindows) {
        GTEST_SKIP() << quorvel::test::kNoQtCataloguesOnWindows;
    }
    QTranslator* translator = InstallQtTranslations(QLocale(QStringLiteral("de_DE")));
    ASSERT_NE(translator, nullptr);
    // German has to be seen first; otherwise the English found after the delete would prove
    // nothing.
    ASSERT_EQ(ContextMenuItems(), kGermanItems);
    delete translator;
    EXPECT_EQ(ContextMenuItems(), kEnglishItems);
}

} // namespace
