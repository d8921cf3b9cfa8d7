#pragma once

#include <string>

namespace quorvel {

// What the converter needs of one single-line field. Writing a text equal to the current one
// does nothing; writing another raises the field's change notification once, synchronously,
// before SetText returns.
class Field {
public:
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual bool Focused() const = 0;

protected:
    ~Field() = default;
};

} // namespace quorvel
