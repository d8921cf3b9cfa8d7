/*
 * Searches plugin folders for a file whose embedded metadata names the wanted platform.
 * QtHasPlatformPlugin builds the folder list, QtHasPlatformPluginIn goes through the files and
 * stops at the first match, and IsPlatformPluginFor judges the metadata of one file.
 */
#include "QtPlatformPlugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace {

bool IsPlatformPluginFor(const QJsonObject& metaData, const QString& name) {
    // A file that is no Qt plugin has empty metadata and fails here too, so the file names need no
    // filter.
    if (metaData.value(QLatin1String("IID")).toString() !=
        QLatin1String("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3")) {
        return false;
    }
    const QJsonArray keys =
        metaData.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
    return std::any_of(keys.begin(), keys.end(), [&name](const QJsonValue& key) {
        return key.toString().compare(name, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

bool QtHasPlatformPluginIn(const QString& name, const QStringList& folders) {
    for (const QString& folder : folders) {
        const QDir directory(folder);
        // A folder that does not exist lists no files and is passed over.
        for (const QString& file : directory.entryList(QDir::Files)) {
            if (IsPlatformPluginFor(QPluginLoader(directory.filePath(file)).metaData(), name)) {
                return true;
            }
        }
    }
    return false;
}

bool QtHasPlatformPlugin(const QString& name) {
    QStringList folders;
    const QString ownFolder = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    // The variable names the plugin folder itself, so unlike a library path it gets no platforms
    // subfolder.
    if (!ownFolder.isEmpty()) {
        folders << ownFolder;
    }
    for (const QString& path : QCoreApplication::libraryPaths()) {
        folders << path + QLatin1String("/platforms");
    }
    return QtHasPlatformPluginIn(name, folders);
}
