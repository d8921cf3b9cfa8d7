#include "FieldModel.h"

#include "ReferenceConversions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace quorvel {
namespace {

constexpr char kBackspace = '\b';

// The length rule: deleting is always allowed, even from a text the program wrote longer than the
// limit; any other edit must leave at most maxLength characters (0: no limit). The field sees
// only the texts before and after, so an edit whose result is the text before with one run of
// characters taken out counts as deleting.
bool OneRunTakenOut(std::string_view before, std::string_view after) {
    if (after.size() > before.size()) {
        return false;
    }
    std::size_t kept = 0;
    while (kept < after.size() && after[kept] == before[kept]) {
        ++kept;
    }
    return before.substr(before.size() - (after.size() - kept)) == after.substr(kept);
}

bool WithinLength(std::string_view before, std::string_view after, int maxLength) {
    return maxLength == 0 || after.size() <= static_cast<std::size_t>(maxLength) ||
           OneRunTakenOut(before, after);
}

// The keystroke rule: a character the field takes passes, and so does Backspace; any other is
// replaced, never swallowed.
std::function<void(char&)> Passing(std::string_view taken, char replacement) {
    return [taken, replacement](char& key) {
        if (key != kBackspace && taken.find(key) == std::string_view::npos) {
            key = replacement;
        }
    };
}

} // namespace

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
    if (!WithinLength(text_, edited, maxLength_)) {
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

// The decimal field takes at most six characters and keeps its selection shown without the
// focus; the hex and binary fields take any length and hide theirs.
FormModel::FormModel() : Edit1(*this, 6, false), Edit2(*this, 0, true), Edit3(*this, 0, true) {
    Edit1.OnChange = [this] { DecimalChanged(); };
    Edit2.OnChange = [this] { HexChanged(); };
    Edit3.OnChange = [this] { BinaryChanged(); };
    Edit1.OnKeyPress = Passing("123456789", '0');
    Edit2.OnKeyPress = Passing("0123456789ABCDEFabcdef", ' ');
    Edit3.OnKeyPress = Passing("1", '0');
}

// The decimal field is the hub: its text, when it is an integer, goes to the other two fields
// unless the user is editing them; when it is not, the error box shows and nothing is written.
void FormModel::DecimalChanged() {
    const std::string text = Edit1.Text();
    if (text.empty()) {
        return;
    }
    const std::optional<int32_t> value = reference::ParseDecimal(text);
    if (!value) {
        errors_.push_back(reference::NotAnIntegerMessage(text));
        return;
    }
    if (!Edit2.Focused()) {
        Edit2.SetText(reference::ToHexText(*value));
    }
    if (!Edit3.Focused()) {
        Edit3.SetText(reference::ToBinaryText(*value));
    }
}

// The hex and binary fields write the decimal field, and only while the user edits them.
void FormModel::HexChanged() {
    if (Edit2.Focused() && !Edit2.Text().empty()) {
        Edit1.SetText(reference::FormatDecimal(reference::HexTextToValue(Edit2.Text())));
    }
}

void FormModel::BinaryChanged() {
    if (Edit3.Focused() && !Edit3.Text().empty()) {
        Edit1.SetText(reference::FormatDecimal(reference::BinaryTextToValue(Edit3.Text())));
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
