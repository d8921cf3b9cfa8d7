#pragma once

#include <QString>
#include <QStringList>

// Whether Qt has the platform plugin that QT_QPA_PLATFORM would name so ("wayland", "xcb"), in one
// of these folders: a plugin whose metadata lists the name among its keys, as Qt's plugin factory
// matches it. The plugins are not loaded.
bool QtHasPlatformPluginIn(const QString& name, const QStringList& folders);

// The same in the folders Qt looks in for platform plugins: QT_QPA_PLATFORM_PLUGIN_PATH and the
// platforms folder of each library path (QT_PLUGIN_PATH, Qt's own). Before the QApplication.
bool QtHasPlatformPlugin(const QString& name);
