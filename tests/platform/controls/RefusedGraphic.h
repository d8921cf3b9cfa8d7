#pragma once

#include "NamedRow.h"
#include "TBitmap.h"

#include <QByteArray>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace controls_test {

// Bytes that a graphic's reader must refuse, and the part of its message that names the fault.
struct RefusedBytes : quorvel::test::NamedRow {
    std::function<QByteArray()> bytes;
    std::string fragment;
};

// Loads the row's bytes into an empty graphic: the reader throws EInvalidGraphic naming the fault
// and leaves the graphic empty.
template <class Graphic>
void ExpectRefused(const RefusedBytes& row, void (Graphic::*load)(const QByteArray&)) {
    Graphic graphic;
    try {
        (graphic.*load)(row.bytes());
        FAIL() << "no exception";
    } catch (const EInvalidGraphic& e) {
        EXPECT_NE(std::string(e.what()).find(row.fragment), std::string::npos) << e.what();
    }
    EXPECT_TRUE(graphic.Empty());
}

} // namespace controls_test
