#include "CompoundText.h"

namespace {

constexpr char kEscape = '\x1B';
// The 8-bit control sequence introducer: only direction changes use it, which a field ignores.
constexpr unsigned char kControlSequence = 0x9B;

// What one half of the code table holds now.
enum class CharacterSet {
    kLatin1,      // ASCII in GL, Latin-1's right half in GR: one byte a character, as it is
    kOtherSingle, // any other 94- or 96-character set: one byte a character
    kOtherDouble, // a 94^2 set (Japanese, Chinese, Korean): two bytes a character
};

// Decodes one compound text from its start to its end, keeping the sets that its escapes designate.
class CompoundTextDecoder {
public:
    explicit CompoundTextDecoder(const QByteArray& bytes) : bytes_(bytes) {}

    QString Decode() {
        while (at_ < bytes_.size()) {
            const auto byte = static_cast<unsigned char>(bytes_[at_]);
            if (byte == static_cast<unsigned char>(kEscape)) {
                Escape();
            } else if (byte == kControlSequence) {
                SkipControlSequence();
            } else {
                Character(byte);
            }
        }
        return text_;
    }

private:
    void Character(unsigned char byte) {
        ++at_;
        const bool graphic = (byte >= 0x20 && byte < 0x7F) || byte >= 0xA0;
        const CharacterSet set = byte < 0x80 ? left_ : right_;
        if (!graphic || set == CharacterSet::kLatin1) {
            text_ += QChar(byte);
            return;
        }
        if (set == CharacterSet::kOtherDouble) {
            ++at_;
        }
        text_ += u'?';
    }

    // ESC, intermediate bytes (0x20-0x2F), one final byte (0x30-0x7E).
    void Escape() {
        ++at_;
        QByteArray intermediates;
        while (at_ < bytes_.size() && bytes_[at_] >= 0x20 && bytes_[at_] <= 0x2F) {
            intermediates += bytes_[at_++];
        }
        if (at_ >= bytes_.size()) {
            return;
        }
        const char final = bytes_[at_++];
        if (intermediates == "(") {
            left_ =
                final == 'B' || final == 'J' ? CharacterSet::kLatin1 : CharacterSet::kOtherSingle;
        } else if (intermediates == "-") {
            right_ = final == 'A' ? CharacterSet::kLatin1 : CharacterSet::kOtherSingle;
        } else if (intermediates == ")") {
            right_ = CharacterSet::kOtherSingle;
        } else if (intermediates == "$(" || intermediates == "$") {
            left_ = CharacterSet::kOtherDouble;
        } else if (intermediates == "$)") {
            right_ = CharacterSet::kOtherDouble;
        } else if (intermediates == "%" && final == 'G') {
            Utf8UntilReturn();
        } else if (intermediates == "%/") {
            ExtendedSegment();
        }
    }

    // ESC % G starts UTF-8, which runs to ESC % @ or the end.
    void Utf8UntilReturn() {
        const qsizetype end = bytes_.indexOf("\x1B%@", at_);
        const qsizetype stop = end < 0 ? bytes_.size() : end;
        text_ += QString::fromUtf8(bytes_.mid(at_, stop - at_));
        at_ = end < 0 ? stop : stop + 3;
    }

    // ESC % / F, two length bytes M L of (M - 128) * 128 + L - 128 bytes: the encoding's name, STX,
    // the text in it.
    void ExtendedSegment() {
        if (at_ + 2 > bytes_.size()) {
            at_ = bytes_.size();
            return;
        }
        const int length = (static_cast<unsigned char>(bytes_[at_]) & 0x7F) * 128 +
                           (static_cast<unsigned char>(bytes_[at_ + 1]) & 0x7F);
        at_ += 2;
        const QByteArray segment = bytes_.mid(at_, length);
        at_ += segment.size();
        const qsizetype nameEnd = segment.indexOf('\x02');
        if (nameEnd < 0) {
            return;
        }
        const QByteArray name = segment.left(nameEnd).toLower();
        const QByteArray data = segment.mid(nameEnd + 1);
        if (name == "utf-8") {
            text_ += QString::fromUtf8(data);
        } else if (name == "iso8859-1") {
            text_ += QString::fromLatin1(data);
        } else {
            text_ += QString(data.size(), u'?');
        }
    }

    // CSI, parameter bytes (0x20-0x3F), one final byte (0x40-0x7E).
    void SkipControlSequence() {
        ++at_;
        while (at_ < bytes_.size() && bytes_[at_] >= 0x20 && bytes_[at_] <= 0x3F) {
            ++at_;
        }
        if (at_ < bytes_.size()) {
            ++at_;
        }
    }

    const QByteArray& bytes_;
    qsizetype at_ = 0;
    CharacterSet left_ = CharacterSet::kLatin1;
    CharacterSet right_ = CharacterSet::kLatin1;
    QString text_;
};

} // namespace

QString FromCompoundText(const QByteArray& bytes) {
    return CompoundTextDecoder(bytes).Decode();
}
