/*
 * Sets one static Qt policy, under which 1.25 becomes 1 and 1.75 becomes 2.
 */
#include "WholeScaleFactors.h"

#include <QGuiApplication>

void UseWholeScaleFactors() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
}
