#include "EditFieldsTest.h"
#include "NamedRow.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

using namespace edit_test;

namespace {

// Drops: a QLineEdit takes dropped text past the length limit and the filters, and answers the
// source with a move, which a source then deletes. The fields take no drops at all: the source
// keeps its text.
// (The member pointer through an alias: clang-format 14 and 19 space a declared one differently.)
using FieldOfThree = TEdit ThreeFields::*;
struct DropTarget : quorvel::test::NamedRow {
    FieldOfThree edit;
};

const DropTarget kDropTargets[] = {
    {"Decimal", &ThreeFields::edit1},
    {"Hex", &ThreeFields::edit2},
    {"Binary", &ThreeFields::edit3},
};

class DropIntoFieldTest : public EditWindowTest, public testing::WithParamInterface<DropTarget> {
protected:
    TEdit& edit = fields.*GetParam().edit;
    QMimeData dragged;

    void SetUp() override {
        EditWindowTest::SetUp();
        dragged.setText("1234567");
        edit.SetText("12");
    }
};

TEST_P(DropIntoFieldTest, TheFieldTakesNoDrops) {
    EXPECT_FALSE(edit.Widget()->acceptDrops());
}

TEST_P(DropIntoFieldTest, ADragOverTheFieldIsRefused) {
    QWidget* widget = edit.Widget();
    const QPoint inside = widget->rect().center();
    QDragEnterEvent enter(inside, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDragMoveEvent move(inside, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    EXPECT_FALSE(move.isAccepted());
}

TEST_P(DropIntoFieldTest, ADropOnTheFieldInsertsNothingAndIsAnsweredIgnored) {
    ChangeCounter changes(edit);
    QDropEvent drop(QPointF(edit.Widget()->rect().center()), Qt::CopyAction | Qt::MoveAction,
                    &dragged, Qt::LeftButton, Qt::NoModifier);

    QApplication::sendEvent(edit.Widget(), &drop);

    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(edit.Text(), "12");
    EXPECT_EQ(changes.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fields, DropIntoFieldTest, testing::ValuesIn(kDropTargets),
                         quorvel::test::RowName());

} // namespace
