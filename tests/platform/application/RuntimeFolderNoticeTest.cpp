/*
 * Makes Qt look up its runtime folder under a changed XDG_RUNTIME_DIR, collects what it says and
 * asks IsRuntimeFolderNotice about each message. Only the message for an unset variable may be
 * recognised. Using Qt's real words ties the check to the Qt in use, while a fixed list covers
 * messages that come close.
 */
#include "RuntimeFolderNotice.h"

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Qt takes a plain function as message handler, which cannot capture anything, so the messages
// gather in this shared list.
std::vector<std::pair<QtMsgType, QString>> heard;

void Hear(QtMsgType type, const QMessageLogContext&, const QString& message) {
    heard.emplace_back(type, message);
}

// What this Qt itself says when it looks up the runtime folder with the variable as given.
std::vector<std::pair<QtMsgType, QString>> QtsWordsOnRuntimeFolder(const QByteArray* value) {
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    // qgetenv returns an empty array both for an unset and for an empty variable; this flag lets
    // the restore below tell them apart.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    if (value == nullptr) {
        qunsetenv("XDG_RUNTIME_DIR");
    } else {
        qputenv("XDG_RUNTIME_DIR", *value);
    }
    heard.clear();
    const QtMessageHandler before = qInstallMessageHandler(Hear);
    // Called for the messages it causes; the path itself is not needed.
    static_cast<void>(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    qInstallMessageHandler(before);
    if (wasSet) {
        qputenv("XDG_RUNTIME_DIR", saved);
    } else {
        qunsetenv("XDG_RUNTIME_DIR");
    }
    // Returned as a copy, so the next call's clear does not touch it.
    return heard;
}

#ifndef _WIN32
TEST(RuntimeFolderNotice, IsWhatQtSaysWithoutTheVariable) {
    const auto words = QtsWordsOnRuntimeFolder(nullptr);
    ASSERT_EQ(words.size(), 1U);
    EXPECT_TRUE(IsRuntimeFolderNotice(words[0].first, words[0].second))
        << words[0].second.toStdString();
}

// A folder that is named but open to others is the user's to hear about.
TEST(RuntimeFolderNotice, IsNotWhatQtSaysOfANamedFolderOpenToOthers) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Mode 0705: others may list and enter the folder, whereas a runtime folder is meant for its
    // owner alone.
    const QFileDevice::Permissions openToOthers = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(folder.path(), openToOthers));
    const QByteArray path = QFile::encodeName(folder.path());
    const auto words = QtsWordsOnRuntimeFolder(&path);
    // With no message at all the loop below would pass without checking anything.
    ASSERT_FALSE(words.empty());
    for (const auto& [type, message] : words) {
        EXPECT_FALSE(IsRuntimeFolderNotice(type, message)) << message.toStdString();
    }
}
#endif

TEST(RuntimeFolderNotice, IsNoOtherMessage) {
    // Near misses: the first two share the "QStandardPaths:" prefix, and the critical one speaks
    // of the unset variable but has another type, so prefix or text alone must not be enough.
    const std::pair<QtMsgType, const char*> others[] = {
        {QtWarningMsg, "QStandardPaths: wrong permissions on runtime directory /run/user/0"},
        {QtWarningMsg, "QStandardPaths: error creating runtime directory '/tmp/runtime-root'"},
        {QtWarningMsg, "qt.qpa.xcb: could not connect to display"},
        {QtCriticalMsg, "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-x'"},
        {QtWarningMsg, ""},
    };
    for (const auto& [type, message] : others) {
        EXPECT_FALSE(IsRuntimeFolderNotice(type, QString::fromLatin1(message))) << message;
    }
}

} // namespace
