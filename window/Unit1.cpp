/*
 * Builds the converter's window from the layout table, loads its skin and connects its events.
 * Compile-time checks tie each layout row to one form member; a first pass then creates the
 * controls and a second links captions to fields. The constructor's order matters, because the
 * skin, the field adapters and the event bindings all use controls that must already exist. At run
 * time a text change goes from an edit through the form's handler to FieldSync, which writes back
 * through the adapters.
 */
#include "Unit1.h"

#include "Dispatch.h"
#include "Exception.h"
#include "Form1Layout.h"
#include "KeyFilters.h"
#include "TApplication.h"
#include "TScreen.h"

#include <QFile>
#include <cstddef>
#include <functional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

TForm1* Form1 = nullptr;

namespace {

constexpr char kSkinResource[] = ":/TFORM1/Image1.Picture";

// The placement keeps the window's right edge on the screen's and 26 rows free below it.
constexpr int kPlacementWidth = 230;
constexpr int kPlacementHeight = 122;

// A control member of the form.
template <class Type> using Slot = Type* TForm1::*;

// The member that each control of the layout fills, row for row; its type is the control's class.
template <class Type> struct Member {
    using Control = Type;
    std::string_view name;
    Slot<Type> slot;
};
// Deduces the control class from the member pointer, so the entry for Edit1 becomes a
// Member<TEdit> without naming the type.
template <class Type> Member(std::string_view, Slot<Type>) -> Member<Type>;

constexpr std::tuple kMembers{
    Member{"Image1", &TForm1::Image1}, Member{"Label1", &TForm1::Label1},
    Member{"Label2", &TForm1::Label2}, Member{"Label3", &TForm1::Label3},
    Member{"Label5", &TForm1::Label5}, Member{"Label6", &TForm1::Label6},
    Member{"Label7", &TForm1::Label7}, Member{"Label8", &TForm1::Label8},
    Member{"Edit1", &TForm1::Edit1},   Member{"Edit2", &TForm1::Edit2},
    Member{"Edit3", &TForm1::Edit3},
};
// A layout row added without an entry above, or the reverse, stops the build here.
static_assert(std::tuple_size_v<decltype(kMembers)> == form1::kControls.size());

template <class A, class B> constexpr bool SameMember(const Member<A>& a, const Member<B>& b) {
    // Pointers to members of different control classes cannot be compared, so that comparison is
    // compiled only for equal types.
    if constexpr (std::is_same_v<A, B>) {
        return a.slot == b.slot;
    }
    return false;
}

// No member is named twice, so none is left empty.
consteval bool EachMemberOnce() {
    return std::apply(
        [](const auto&... members) {
            const auto count = [&](const auto& member) {
                // Each member matches itself once, so a count of 1 means that no other entry names
                // the same slot.
                return (0 + ... + (SameMember(member, members) ? 1 : 0));
            };
            return ((count(members) == 1) && ...);
        },
        kMembers);
}
static_assert(EachMemberOnce());

consteval std::size_t RowOf(std::string_view name) {
    // Control returns a reference into kControls itself, so the distance from the array's start is
    // the row: Edit1 gives 8.
    return static_cast<std::size_t>(&form1::Control(name) - form1::kControls.data());
}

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

// Creates the control of layout row `Row` and fills its member.
template <std::size_t Row> std::unique_ptr<TControl> Create(TForm1& form) {
    constexpr const form1::ControlSettings& settings = form1::kControls[Row];
    constexpr auto member = std::get<Row>(kMembers);
    using Control = typename decltype(member)::Control;
    static_assert(member.name == settings.Name, "the members follow the layout's order");
    auto control = std::make_unique<Control>(form.Surface());
    // The concrete control type picks the Configure overload at compile time. A control class new
    // to the layout needs an overload of its own.
    Configure(*control, settings);
    control->Name = settings.Name;
    control->SetAccessibleName(settings.AccessibleName);
    // Rows that leave the role at arDefault keep whatever role the control has by itself.
    if (settings.AccessibleRole != TAccessibleRole::arDefault) {
        control->SetAccessibleRole(settings.AccessibleRole);
    }
    // The form's member is a plain pointer that owns nothing. Ownership passes to the caller with
    // the return value, so the pointer is good only while controls_ keeps the control.
    form.*member.slot = control.get();
    return control;
}

// Points a caption at the field it names.
template <std::size_t Row> void LinkFocusControl(TForm1& form) {
    constexpr const form1::ControlSettings& settings = form1::kControls[Row];
    // Rows without a FocusControl drop this branch at compile time, so only the captions' class
    // needs SetFocusControl. A name that belongs to something other than an edit does not convert
    // to Slot<TEdit> and stops the build.
    if constexpr (*settings.FocusControl != '\0') {
        constexpr Slot<TEdit> field = std::get<RowOf(settings.FocusControl)>(kMembers).slot;
        (form.*std::get<Row>(kMembers).slot)->SetFocusControl(form.*field);
    }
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

void TForm1::CreateControls() {
    // A comma fold runs from left to right, so controls are created in row order, which the layout
    // also uses as stacking order.
    const auto createRows = [this]<std::size_t... Row>(std::index_sequence<Row...>) {
        (controls_.push_back(Create<Row>(*this)), ...);
        // A caption names a field created after it.
        (LinkFocusControl<Row>(*this), ...);
    };
    createRows(std::make_index_sequence<form1::kControls.size()>());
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
    // The form is bound as the first argument, and the control supplies the rest, such as the
    // sender and the key. The bound pointer is raw, so a handler must not be called after the form
    // is gone.
    const auto bind = [this](auto handler) { return std::bind_front(handler, this); };
    OnShow = bind(&TForm1::FormShow);
    Edit1->OnChange = bind(&TForm1::Edit1Change);
    Edit1->OnKeyDown = bind(&TForm1::Edit1KeyDown);
    Edit1->OnKeyPress = bind(&TForm1::Edit1KeyPress);
    Edit2->OnChange = bind(&TForm1::Edit2Change);
    // The three edits share one key-down handler, so Ctrl minimizes from whichever field has the
    // focus.
    Edit2->OnKeyDown = bind(&TForm1::Edit1KeyDown);
    Edit2->OnKeyPress = bind(&TForm1::Edit2KeyPress);
    Edit3->OnChange = bind(&TForm1::Edit3Change);
    Edit3->OnKeyDown = bind(&TForm1::Edit1KeyDown);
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
    // An EConvertError from bad decimal text is not caught here and passes to whoever raised the
    // event.
    sync_->Edit1Change();
}
void TForm1::Edit2Change(TObject*) {
    sync_->Edit2Change();
}
void TForm1::Edit3Change(TObject*) {
    sync_->Edit3Change();
}

void TForm1::Edit1KeyPress(TObject*, char& Key) {
    // The qualification is needed, since the bare name would find this member function instead of
    // the filter.
    quorvel::Edit1KeyPress(Key);
}
void TForm1::Edit2KeyPress(TObject*, char& Key) {
    quorvel::Edit2KeyPress(Key);
}
void TForm1::Edit3KeyPress(TObject*, char& Key) {
    quorvel::Edit3KeyPress(Key);
}

void TForm1::Edit1KeyDown(TObject*, WORD& Key, TShiftState) {
    // The Ctrl key alone triggers this as it goes down, before a second key can complete a
    // shortcut.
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
