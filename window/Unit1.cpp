#include "Unit1.h"

#include "Dispatch.h"
#include "Exception.h"
#include "Form1Layout.h"
#include "KeyFilters.h"
#include "TApplication.h"
#include "TScreen.h"

#include <QFile>
#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

TForm1* Form1 = nullptr;

namespace {

constexpr char kSkinResource[] = ":/TFORM1/Image1.Picture";

// The placement keeps the window's right edge on the screen's and 26 rows free below it.
constexpr int kPlacementWidth = 230;
constexpr int kPlacementHeight = 122;

void Configure(TImage& image, const form1::ControlSettings& settings) {
    image.SetBounds(settings.Left, settings.Top, settings.Width, settings.Height);
    image.SetAutoSize(settings.AutoSize);
}

void Configure(TLabel& label, const form1::ControlSettings& settings) {
    // Autosizing is held off until the box, font and caption are in place, so that no
    // half-configured state decides the label's size.
    label.SetAutoSize(false);
    label.SetBounds(settings.Left, settings.Top, settings.Width, settings.Height);
    label.SetFont(*settings.Font);
    label.SetTransparent(settings.Transparent);
    label.SetAlignment(settings.Alignment);
    label.SetCaption(settings.Caption);
    label.Hint = settings.Hint;
    label.ShowHint = settings.ShowHint;
    label.SetAutoSize(settings.AutoSize);
}

void Configure(TEdit& edit, const form1::ControlSettings& settings) {
    edit.SetBounds(settings.Left, settings.Top, settings.Width, settings.Height);
    edit.SetColor(settings.Color);
    edit.SetFont(*settings.Font);
    edit.SetTabOrder(settings.TabOrder);
    edit.SetMaxLength(settings.MaxLength);
    edit.SetHideSelection(settings.HideSelection);
}

} // namespace

TForm1::TForm1() {
    SetClientSize(form1::kForm.ClientWidth, form1::kForm.ClientHeight);
    SetColor(form1::kForm.Color);
    SetCaption(form1::kForm.Caption);
    SetFont(form1::kForm.Font);
    SetLeft(form1::kForm.Left);
    SetTop(form1::kForm.Top);
    CreateControls();
    LoadSkin();
    decimal_ = std::make_unique<quorvel::EditField>(*Edit1);
    hex_ = std::make_unique<quorvel::EditField>(*Edit2);
    binary_ = std::make_unique<quorvel::EditField>(*Edit3);
    // The sync object keeps references to the adapters, which in turn refer to the edits, so all
    // of these must stay in place while events can arrive.
    sync_ = std::make_unique<quorvel::FieldSync>(*decimal_, *hex_, *binary_);
    // Binding comes last because the change handlers dereference sync_.
    BindEvents();
}

TForm1::~TForm1() = default;

// In the layout's order, which is also the stacking order: each control lies above the ones
// before it.
void TForm1::CreateControls() {
    using form1::Control;
    Image1 = Add<TImage>(Control("Image1"));
    Label1 = Add<TLabel>(Control("Label1"));
    Label2 = Add<TLabel>(Control("Label2"));
    Label3 = Add<TLabel>(Control("Label3"));
    Label5 = Add<TLabel>(Control("Label5"));
    Label6 = Add<TLabel>(Control("Label6"));
    Label7 = Add<TLabel>(Control("Label7"));
    Label8 = Add<TLabel>(Control("Label8"));
    Edit1 = Add<TEdit>(Control("Edit1"));
    Edit2 = Add<TEdit>(Control("Edit2"));
    Edit3 = Add<TEdit>(Control("Edit3"));
    // A caption names a field created after it (the layout checks that the field is there).
    for (const form1::ControlSettings& settings : form1::kControls) {
        if (*settings.FocusControl != '\0') {
            dynamic_cast<TLabel&>(FindComponent(settings.Name))
                .SetFocusControl(&dynamic_cast<TEdit&>(FindComponent(settings.FocusControl)));
        }
    }
}

template <class Control> Control* TForm1::Add(const form1::ControlSettings& settings) {
    auto control = std::make_unique<Control>(Surface());
    Configure(*control, settings);
    control->Name = settings.Name;
    control->SetAccessibleName(settings.AccessibleName);
    if (settings.AccessibleRole != TAccessibleRole::arDefault) {
        control->SetAccessibleRole(settings.AccessibleRole);
    }
    Control* added = control.get();
    controls_.push_back(std::move(control));
    return added;
}

TControl& TForm1::FindComponent(std::string_view name) const {
    const auto found =
        std::ranges::find_if(controls_, [name](const std::unique_ptr<TControl>& control) {
            return control->Name == name;
        });
    return **found;
}

void TForm1::LoadSkin() {
    // A damaged skin is reported like any other error; the window still works without it.
    Dispatch([this] {
        QFile resource(kSkinResource);
        if (!resource.open(QIODevice::ReadOnly)) {
            throw quorvel::Exception("The skin picture is missing from the program's resources");
        }
        TBitmap picture;
        // The record is decoded into a local bitmap, so an exception on the way leaves Image1 as
        // it was.
        picture.LoadFromStoredRecord(resource.readAll());
        Image1->SetPicture(std::move(picture));
    });
}

void TForm1::BindEvents() {
    const auto bind = [this](auto handler) { return std::bind_front(handler, this); };
    OnShow = bind(&TForm1::FormShow);
    Edit1->OnChange = bind(&TForm1::Edit1Change);
    Edit1->OnKeyDown = bind(&TForm1::MinimizeOnCtrl);
    Edit1->OnKeyPress = bind(&TForm1::Edit1KeyPress);
    Edit2->OnChange = bind(&TForm1::Edit2Change);
    Edit2->OnKeyDown = bind(&TForm1::MinimizeOnCtrl);
    Edit2->OnKeyPress = bind(&TForm1::Edit2KeyPress);
    Edit3->OnChange = bind(&TForm1::Edit3Change);
    Edit3->OnKeyDown = bind(&TForm1::MinimizeOnCtrl);
    Edit3->OnKeyPress = bind(&TForm1::Edit3KeyPress);
    Label7->OnClick = bind(&TForm1::Label7Click);
    Label8->OnClick = bind(&TForm1::Label8Click);
}

void TForm1::FormShow(TObject*) {
    // Showing the form replaces the position set in the constructor. On a 1024 x 768 screen it
    // gives left 794 and top 646, so a window 96 rows high ends at row 742.
    SetLeft(Screen->Width() - kPlacementWidth);
    SetTop(Screen->Height() - kPlacementHeight);
}

void TForm1::Edit1Change(TObject*) {
    sync_->DecimalChanged();
}
void TForm1::Edit2Change(TObject*) {
    sync_->HexChanged();
}
void TForm1::Edit3Change(TObject*) {
    sync_->BinaryChanged();
}

void TForm1::Edit1KeyPress(TObject*, char& Key) {
    quorvel::FilterDecimalKey(Key);
}
void TForm1::Edit2KeyPress(TObject*, char& Key) {
    quorvel::FilterHexKey(Key);
}
void TForm1::Edit3KeyPress(TObject*, char& Key) {
    quorvel::FilterBinaryKey(Key);
}

void TForm1::MinimizeOnCtrl(TObject*, WORD& Key, TShiftState) {
    if (Key == VK_CONTROL) {
        Application->Minimize();
    }
}

void TForm1::Label7Click(TObject*) {
    Application->Minimize();
}

void TForm1::Label8Click(TObject*) {
    Close();
}
