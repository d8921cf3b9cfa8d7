#include "FieldModel.h"

#include "EditLimit.h"
#include "Exception.h"
#include "FieldSync.h"
#include "Form1Layout.h"
#include "KeyFilters.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>

namespace quorvel {

void FieldModel::SetText(const std::string& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    caret_ = static_cast<int>(text_.size());
    Deselect();
    if (OnChange) {
        OnChange();
    }
}

bool FieldModel::Focused() const {
    return form_.FocusedField() == this;
}

std::string FieldModel::SelectedText() const {
    return text_.substr(static_cast<std::size_t>(selectionStart_),
                        static_cast<std::size_t>(SelLength()));
}

void FieldModel::Edit(int from, int to, const std::string& insertion) {
    if (HasSelection()) {
        from = selectionStart_;
        to = selectionEnd_;
    }
    if (from == to && insertion.empty()) {
        return;
    }
    std::string edited = text_;
    edited.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), insertion);
    if (!UserEditAllowed(text_, edited, maxLength_)) {
        return;
    }
    text_ = std::move(edited);
    caret_ = from + static_cast<int>(insertion.size());
    Deselect();
    // An edit that leaves the same text still counts as a change, as in the real field.
    if (OnChange) {
        OnChange();
    }
}

void FieldModel::Type(char key) {
    if (OnKeyPress) {
        OnKeyPress(key);
    }
    if (key == kBackspace) {
        Backspace();
    } else {
        Edit(caret_, caret_, std::string(1, key));
    }
}

void FieldModel::Backspace() {
    Edit(std::max(caret_ - 1, 0), caret_, {});
}

void FieldModel::Delete() {
    Edit(caret_, std::min(caret_ + 1, static_cast<int>(text_.size())), {});
}

void FieldModel::Paste(const std::string& text) {
    Edit(caret_, caret_, text);
}

void FieldModel::Left() {
    caret_ = HasSelection() ? selectionStart_ : std::max(caret_ - 1, 0);
    Deselect();
}

void FieldModel::Right() {
    caret_ = HasSelection() ? selectionEnd_ : std::min(caret_ + 1, static_cast<int>(text_.size()));
    Deselect();
}

void FieldModel::Home() {
    caret_ = 0;
    Deselect();
}

void FieldModel::End() {
    caret_ = static_cast<int>(text_.size());
    Deselect();
}

void FieldModel::PlaceCaret(int position) {
    caret_ = std::clamp(position, 0, static_cast<int>(text_.size()));
    Deselect();
}

void FieldModel::SelectAll() {
    selectionStart_ = 0;
    selectionEnd_ = caret_ = static_cast<int>(text_.size());
}

void FieldModel::LoseFocusToSibling() {
    if (hideSelection_) {
        Deselect();
    }
}

namespace {

constexpr const form1::ControlSettings& kDecimal = form1::Control("Edit1");
constexpr const form1::ControlSettings& kHex = form1::Control("Edit2");
constexpr const form1::ControlSettings& kBinary = form1::Control("Edit3");

} // namespace

FormModel::FormModel()
    : Edit1(*this, kDecimal.MaxLength, kDecimal.HideSelection),
      Edit2(*this, kHex.MaxLength, kHex.HideSelection),
      Edit3(*this, kBinary.MaxLength, kBinary.HideSelection) {
    // The handlers hold the fields by reference; the form lives as long as they do.
    auto sync = std::make_shared<FieldSync>(Edit1, Edit2, Edit3);
    Edit1.OnChange = [this, sync] { Report([&] { sync->DecimalChanged(); }); };
    Edit2.OnChange = [this, sync] { Report([&] { sync->HexChanged(); }); };
    Edit3.OnChange = [this, sync] { Report([&] { sync->BinaryChanged(); }); };
    Edit1.OnKeyPress = FilterDecimalKey;
    Edit2.OnKeyPress = FilterHexKey;
    Edit3.OnKeyPress = FilterBinaryKey;
}

void FormModel::Report(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const Exception& e) {
        // The whole message, as the error box shows it: what() ends at a null byte (a pasted one).
        errors_.push_back(e.Message());
    } catch (const std::exception& e) {
        errors_.emplace_back(e.what());
    }
}

void FormModel::Activate() {
    if (everActivated_) {
        return;
    }
    everActivated_ = true;
    focused_ = &Edit1;
    Edit1.SelectAll();
}

void FormModel::MoveFocus(int step) {
    if (focused_ == nullptr) {
        return;
    }
    const std::array<FieldModel*, 3> order = {&Edit1, &Edit2, &Edit3};
    const auto at = std::find(order.begin(), order.end(), focused_) - order.begin();
    focused_->LoseFocusToSibling();
    focused_ = order[static_cast<std::size_t>((at + step + 3) % 3)];
    focused_->SelectAll();
}

void FormModel::Tab() {
    MoveFocus(+1);
}
void FormModel::BackTab() {
    MoveFocus(-1);
}

void FormModel::Click(FieldModel& field, int position) {
    if (focused_ != nullptr && focused_ != &field) {
        focused_->LoseFocusToSibling();
    }
    focused_ = &field;
    field.PlaceCaret(position);
}

void FormModel::Minimize() {
    if (minimized_) {
        return;
    }
    minimized_ = true;
    focusBeforeMinimize_ = focused_;
    focused_ = nullptr;
}

void FormModel::Restore() {
    if (!minimized_) {
        return;
    }
    minimized_ = false;
    focused_ = focusBeforeMinimize_;
}

} // namespace quorvel
