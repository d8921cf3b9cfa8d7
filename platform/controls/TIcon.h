#pragma once

#include "TBitmap.h"

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QList>
#include <cstddef>
#include <span>

// An icon read from a Windows icon file: a directory of images, each an uncompressed 4- or 8-bit
// bitmap with a colour table followed by its transparency mask. Each image becomes a 32-bit one
// whose masked pixels are clear. Anything else, or any inconsistency, throws EInvalidGraphic and
// leaves the icon as it was. Qt's icon reader decodes the images (a plugin: imageformats/qico),
// once the file has passed checks stricter than the reader's own.
class TIcon {
public:
    void LoadFromIconFile(std::span<const std::byte> file);
    void LoadFromIconFile(const QByteArray& file);

    bool Empty() const { return images_.isEmpty(); }
    const QList<QImage>& Images() const { return images_; }
    // Every image at its own size.
    QIcon ToQIcon() const;

private:
    QList<QImage> images_;
};
