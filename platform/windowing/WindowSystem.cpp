/*
 * Keeps the window system in use as one process-wide pointer that it doesn't own, with a generic
 * one, built on first call, behind it.
 */
#include "WindowSystem.h"

#include "GenericWindowSystem.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

WindowSystem* installed = nullptr;

} // namespace

WindowSystem& Windowing() {
    static GenericWindowSystem generic;
    return installed != nullptr ? *installed : generic;
}

void UseWindowSystem(WindowSystem* system) {
    installed = system;
}

QSize WindowSystem::PrimaryDisplaySize() const {
    return QGuiApplication::primaryScreen()->geometry().size();
}
