#pragma once

#include <exception>
#include <string>

namespace quorvel {

// Base of every error the program raises; carries one message text.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// A text that is not a number of the expected form.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The silent exception: the default error handler drops it without a word.
class EAbort : public Exception {
public:
    using Exception::Exception;
};

} // namespace quorvel
