// What is typed into a record survives the block commands that act on other
// records.

#include "grid_fixture.h"

#include "platform/dialogs.h"
#include "support/dialog_responder.h"

#include <QClipboard>
#include <QInputMethodEvent>

#include <functional>

using namespace gridtest;
using qzo::test::ScriptedResponder;
namespace mb = qzo::platform::mb;

namespace {

const QString kUpdateId =
    QStringLiteral("UPDATE EMP SET ID = :N1 WHERE ID = :O1 AND NAME = :O2 AND NOTE = :O3 AND QTY = :O4");
const QString kDelete =
    QStringLiteral("DELETE FROM EMP WHERE ID = :O1 AND NAME = :O2 AND NOTE = :O3 AND QTY = :O4");

}  // namespace

// The selected records go; the record being typed, which is not among them,
// keeps its typed value: it is posted before the walk over the selection, as
// going to another record posts it.
TEST_F(GridTest, DeletingTheSelectedRecordsPostsTheUnselectedRecordBeingTyped) {
    auto& update = server.on(kUpdateId).affects(1);
    auto& del = server.on(kDelete).affects(1);
    open(fiveRows());
    key(Qt::Key_Down, Qt::ShiftModifier);  // records 1 and 2 selected
    // a Ctrl click on the indicator of record 4 selects it, another (later than
    // a double click) leaves it current and unselected
    auto* indicator = grid->verticalHeader()->viewport();
    const QPoint at(5, grid->rowViewportPosition(3) + grid->rowHeight(3) / 2);
    QTest::mouseClick(indicator, Qt::LeftButton, Qt::ControlModifier, at);
    QTest::mouseClick(indicator, Qt::LeftButton, Qt::ControlModifier, at,
                      QApplication::doubleClickInterval() + 100);
    type(QStringLiteral("9"));
    ASSERT_EQ(ds->State(), DataSetState::Edit);
    ASSERT_EQ(grid->SelectedRows().Items(), (std::vector<int>{0, 1}));
    ScriptedResponder responder;
    responder.answer(mb::IDOK);
    key(Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(update.calls(), 1);
    EXPECT_EQ(server.lastStatement(QStringLiteral("UPDATE"))->bind(QStringLiteral("N1")), Value::number("9"));
    EXPECT_EQ(server.lastStatement(QStringLiteral("UPDATE"))->bind(QStringLiteral("O1")), Value::number("4"));
    EXPECT_EQ(del.calls(), 2);
    EXPECT_EQ(ds->RecordCount(), 3);
    EXPECT_EQ(cell(1, 0), QStringLiteral("9"));
}

// A column of five characters holding four: what is typed or pasted beyond the
// fifth is cut off, as the platform's edit control cuts an insertion at its
// limit, instead of the whole insertion being thrown away.
TEST_F(GridTest, AnInsertionPastTheColumnsCharacterLimitKeepsWhatFits) {
    const QString sql = QStringLiteral("SELECT ID, NAME FROM EMP");
    const std::vector<ColumnInfo> cols = {{"ID", FieldType::Number, 22, 6, 0},
                                          {"NAME", FieldType::Varchar2, 5}};
    const struct {
        const char* name;
        std::function<void(TDBGridInplaceEdit*)> insert;
    } cases[] = {
        {"input method",
         [](TDBGridInplaceEdit* editor) {
             QInputMethodEvent commit;
             commit.setCommitString(QStringLiteral("かきく"));
             QApplication::sendEvent(editor, &commit);
         }},
        {"paste",
         [](TDBGridInplaceEdit* editor) {
             QGuiApplication::clipboard()->setText(QStringLiteral("かきく"));
             editor->WMPaste();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& update =
            server.on(QStringLiteral("UPDATE EMP SET NAME = :N1 WHERE ID = :O1 AND NAME = :O2")).affects(1);
        open({{1, QStringLiteral("あいうえ")}}, cols, sql);
        key(Qt::Key_Right);
        TDBGridInplaceEdit* editor = grid->InplaceEditor();
        ASSERT_EQ(editor->text(), QStringLiteral("あいうえ"));
        editor->setCursorPosition(4);
        c.insert(editor);
        EXPECT_EQ(editor->text(), QStringLiteral("あいうえか"));
        grid->PostEdit();
        ASSERT_EQ(update.calls(), 1);
        EXPECT_EQ(server.lastStatement(QStringLiteral("UPDATE"))->bind(QStringLiteral("N1")),
                  Value(QStringLiteral("あいうえか")));
    }
}
