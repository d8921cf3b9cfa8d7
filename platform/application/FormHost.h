#pragma once

#include <string>

class TForm;

// What a form needs of the application it belongs to; the application attaches each form it
// creates.
class FormHost {
public:
    // The title every form's window shows.
    virtual std::string Title() const = 0;
    virtual void FormClosed(TForm& form) = 0;
    virtual void FormDestroyed(TForm& form) = 0;

protected:
    ~FormHost() = default;
};
