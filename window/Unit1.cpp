#include "Unit1.h"

#include "Dispatch.h"
#include "Exception.h"
#include "Form1Layout.h"
#include "KeyFilters.h"
#include "TApplication.h"
#include "TScreen.h"

#include <QFile>
#include <utility>
#include <variant>

TForm1* Form1 = nullptr;

namespace {

constexpr char kSkinResource[] = ":/TFORM1/Image1.Picture";

// The placement keeps the window's right edge on the screen's and 26 rows free below it.
constexpr int kPlacementWidth = 230;
constexpr int kPlacementHeight = 122;

template <class T> using Slot = T* TForm1::*;
using ControlSlot = std::variant<Slot<TImage>, Slot<TLabel>, Slot<TEdit>>;

const std::pair<std::string_view, ControlSlot> kControlSlots[] = {
    {"Image1", &TForm1::Image1}, {"Label1", &TForm1::Label1}, {"Label2", &TForm1::Label2},
    {"Label3", &TForm1::Label3}, {"Label5", &TForm1::Label5}, {"Label6", &TForm1::Label6},
    {"Label7", &TForm1::Label7}, {"Label8", &TForm1::Label8}, {"Edit1", &TForm1::Edit1},
    {"Edit2", &TForm1::Edit2},   {"Edit3", &TForm1::Edit3},
};

using NotifyHandler = void (TForm1::*)(TObject*);
using KeyPressHandler = void (TForm1::*)(TObject*, char&);
using KeyHandler = void (TForm1::*)(TObject*, WORD&, TShiftState);
using Handler = std::variant<NotifyHandler, KeyPressHandler, KeyHandler>;

const std::pair<std::string_view, Handler> kHandlers[] = {
    {"FormShow", &TForm1::FormShow},           {"Edit1Change", &TForm1::Edit1Change},
    {"Edit2Change", &TForm1::Edit2Change},     {"Edit3Change", &TForm1::Edit3Change},
    {"Edit1KeyPress", &TForm1::Edit1KeyPress}, {"Edit2KeyPress", &TForm1::Edit2KeyPress},
    {"Edit3KeyPress", &TForm1::Edit3KeyPress}, {"Edit1KeyDown", &TForm1::Edit1KeyDown},
    {"Label7Click", &TForm1::Label7Click},     {"Label8Click", &TForm1::Label8Click},
};

[[noreturn]] void LayoutFault(const std::string& what) {
    throw quorvel::Exception("Form1 layout: " + what);
}

template <class Value, std::size_t N>
const Value& Lookup(const std::pair<std::string_view, Value> (&table)[N], std::string_view name) {
    for (const auto& [key, value] : table) {
        if (key == name) {
            return value;
        }
    }
    LayoutFault("nothing is named " + std::string(name));
}

template <class Control> Control& As(TControl* control, std::string_view name) {
    auto* typed = dynamic_cast<Control*>(control);
    if (typed == nullptr) {
        LayoutFault(std::string(name) + " does not take this event");
    }
    return *typed;
}

template <class Target> Target HandlerAs(TForm1* form, const Handler& handler) {
    if constexpr (std::is_same_v<Target, TNotifyEvent>) {
        if (const auto* h = std::get_if<NotifyHandler>(&handler)) {
            return [form, h = *h](TObject* sender) { (form->*h)(sender); };
        }
    } else if constexpr (std::is_same_v<Target, TKeyPressEvent>) {
        if (const auto* h = std::get_if<KeyPressHandler>(&handler)) {
            return [form, h = *h](TObject* sender, char& key) { (form->*h)(sender, key); };
        }
    } else {
        if (const auto* h = std::get_if<KeyHandler>(&handler)) {
            return [form, h = *h](TObject* sender, WORD& key, TShiftState shift) {
                (form->*h)(sender, key, shift);
            };
        }
    }
    LayoutFault("a handler is bound to an event of another kind");
}

std::unique_ptr<TControl> MakeControl(const form1::ControlSettings& settings, QWidget* surface) {
    switch (settings.Class) {
    case form1::ControlClass::Image: {
        auto image = std::make_unique<TImage>(surface);
        image->SetBounds(settings.Left, settings.Top, settings.Width, settings.Height);
        image->SetAutoSize(settings.AutoSize);
        return image;
    }
    case form1::ControlClass::Label: {
        auto label = std::make_unique<TLabel>(surface);
        label->SetAutoSize(false);
        label->SetBounds(settings.Left, settings.Top, settings.Width, settings.Height);
        label->SetFont(settings.Font);
        label->SetTransparent(settings.Transparent);
        label->SetAlignment(settings.Alignment);
        label->SetCaption(settings.Caption);
        label->Hint = settings.Hint;
        label->ShowHint = settings.ShowHint;
        label->SetAutoSize(settings.AutoSize);
        return label;
    }
    case form1::ControlClass::Edit: {
        auto edit = std::make_unique<TEdit>(surface);
        edit->SetBounds(settings.Left, settings.Top, settings.Width, settings.Height);
        edit->SetColor(settings.Color);
        edit->SetFont(settings.Font);
        edit->SetTabOrder(settings.TabOrder);
        edit->SetMaxLength(settings.MaxLength);
        edit->SetHideSelection(settings.HideSelection);
        return edit;
    }
    }
    LayoutFault(std::string("unknown class of ") + settings.Name);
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
    sync_ = std::make_unique<quorvel::FieldSync>(*decimal_, *hex_, *binary_);
    BindEvents();
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
    for (const form1::ControlSettings& settings : form1::kControls) {
        std::unique_ptr<TControl> control = MakeControl(settings, Surface());
        control->Name = settings.Name;
        control->SetAccessibleName(settings.AccessibleName);
        if (settings.AccessibleRole != TAccessibleRole::arDefault) {
            control->SetAccessibleRole(settings.AccessibleRole);
        }
        std::visit(
            [&](auto slot) {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(this->*slot)>>;
                this->*slot = &As<Control>(control.get(), settings.Name);
            },
            Lookup(kControlSlots, settings.Name));
        controls_.push_back(std::move(control));
    }
    // A caption names a field created after it.
    for (const form1::ControlSettings& settings : form1::kControls) {
        if (*settings.FocusControl != '\0') {
            TControl* field = FindControl(settings.FocusControl);
            if (field == nullptr) {
                LayoutFault(std::string("nothing is named ") + settings.FocusControl);
            }
            As<TLabel>(FindControl(settings.Name), settings.Name).SetFocusControl(field);
        }
    }
}

void TForm1::LoadSkin() {
    // A damaged skin is reported like any other error; the window still works without it.
    Dispatch([this] {
        QFile resource(kSkinResource);
        if (!resource.open(QIODevice::ReadOnly)) {
            throw quorvel::Exception("The skin picture is missing from the program's resources");
        }
        TBitmap picture;
        picture.LoadFromStoredRecord(resource.readAll());
        Image1->SetPicture(std::move(picture));
    });
}

TControl* TForm1::FindControl(std::string_view name) const {
    for (const auto& control : controls_) {
        if (control->Name == name) {
            return control.get();
        }
    }
    return nullptr;
}

void TForm1::BindEvents() {
    for (const form1::EventBinding& binding : form1::kBindings) {
        const Handler& handler = Lookup(kHandlers, binding.Handler);
        if (binding.On == form1::Event::OnShow) {
            OnShow = HandlerAs<TNotifyEvent>(this, handler);
            continue;
        }
        TControl* control = FindControl(binding.Control);
        switch (binding.On) {
        case form1::Event::OnChange:
            As<TEdit>(control, binding.Control).OnChange = HandlerAs<TNotifyEvent>(this, handler);
            break;
        case form1::Event::OnKeyDown:
            As<TEdit>(control, binding.Control).OnKeyDown = HandlerAs<TKeyEvent>(this, handler);
            break;
        case form1::Event::OnKeyPress:
            As<TEdit>(control, binding.Control).OnKeyPress =
                HandlerAs<TKeyPressEvent>(this, handler);
            break;
        case form1::Event::OnClick:
            As<TLabel>(control, binding.Control).OnClick = HandlerAs<TNotifyEvent>(this, handler);
            break;
        case form1::Event::OnShow:
            break;
        }
    }
}

void TForm1::FormShow(TObject*) {
    SetLeft(Screen->Width() - kPlacementWidth);
    SetTop(Screen->Height() - kPlacementHeight);
}

void TForm1::Edit1Change(TObject*) {
    sync_->Edit1Change();
}
void TForm1::Edit2Change(TObject*) {
    sync_->Edit2Change();
}
void TForm1::Edit3Change(TObject*) {
    sync_->Edit3Change();
}

void TForm1::Edit1KeyPress(TObject*, char& Key) {
    quorvel::Edit1KeyPress(Key);
}
void TForm1::Edit2KeyPress(TObject*, char& Key) {
    quorvel::Edit2KeyPress(Key);
}
void TForm1::Edit3KeyPress(TObject*, char& Key) {
    quorvel::Edit3KeyPress(Key);
}

void TForm1::Edit1KeyDown(TObject*, WORD& Key, TShiftState) {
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
