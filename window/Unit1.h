#pragma once

#include "EditField.h"
#include "FieldSync.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"

#include <memory>
#include <string_view>
#include <vector>

namespace form1 {
struct ControlSettings;
}

// The converter's main window: a skinned panel with the decimal, hex and binary fields, their
// captions, and the minimize and close hot spots on the title strip.
class TForm1 : public TForm {
public:
    TForm1();
    ~TForm1() override;

    // Null until assigned, so nothing may dereference these pointers before then.
    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;

    void FormShow(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void Edit3Change(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, char& Key);
    void Edit2KeyPress(TObject* Sender, char& Key);
    void Edit3KeyPress(TObject* Sender, char& Key);
    // Bound to all three fields: either Ctrl key minimizes the window.
    void MinimizeOnCtrl(TObject* Sender, WORD& Key, TShiftState Shift);
    void Label7Click(TObject* Sender);
    void Label8Click(TObject* Sender);

private:
    void CreateControls();
    // Makes the control of a layout row, owned by the form.
    template <class Control> Control* Add(const form1::ControlSettings& settings);
    TControl& FindComponent(std::string_view name) const;
    void LoadSkin();
    void BindEvents();

    // Members are destroyed in reverse order of declaration: sync_ first, then the three fields,
    // then these controls. Moving this vector below them would destroy its controls while the
    // fields still exist.
    std::vector<std::unique_ptr<TControl>> controls_;
    std::unique_ptr<quorvel::EditField> decimal_;
    std::unique_ptr<quorvel::EditField> hex_;
    std::unique_ptr<quorvel::EditField> binary_;
    std::unique_ptr<quorvel::FieldSync> sync_;
};

extern TForm1* Form1;
