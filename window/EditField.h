#pragma once

#include "Field.h"
#include "TEdit.h"

namespace quorvel {

// Lets the converter's handlers work on a TEdit, which keeps the same write rule.
class EditField final : public Field {
public:
    explicit EditField(TEdit& edit) : edit_(edit) {}

    std::string Text() const override { return edit_.Text(); }
    void SetText(const std::string& text) override { edit_.SetText(text); }
    bool Focused() const override { return edit_.Focused(); }

private:
    TEdit& edit_;
};

} // namespace quorvel
