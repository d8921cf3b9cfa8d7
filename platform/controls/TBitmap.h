#pragma once

#include "Exception.h"

#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <span>

// A picture that cannot be read: the message says what is wrong with the data.
class EInvalidGraphic : public quorvel::Exception {
public:
    using Exception::Exception;
};

// A picture read from its stored form: a length-prefixed class name "TBitmap", a 32-bit
// little-endian length, then a Windows bitmap file of that length. Uncompressed 8-bit bitmaps with
// a colour table are read; anything else, or any inconsistency, throws EInvalidGraphic and leaves
// the picture as it was.
class TBitmap {
public:
    void LoadFromStoredRecord(std::span<const std::byte> record);
    void LoadFromStoredRecord(const QByteArray& record);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull(); }

    const QImage& Image() const { return image_; }

private:
    QImage image_;
};
