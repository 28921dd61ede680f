#pragma once
// A record-per-row grid on a result of the scripted server, shown offscreen and
// focused, with the options the result frame gives it.

#include "app/options.h"
#include "db/connection.h"
#include "db/data_set.h"
#include "db/query.h"
#include "grid/db_grid_h.h"
#include "support/scripted_server.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace gridtest {

using namespace qzo::db;
using namespace qzo::grid;
using qzo::test::Row;
using qzo::test::ScriptedServer;

inline const QString kSelect = QStringLiteral("SELECT ID, NAME, NOTE, QTY FROM EMP");
inline const std::vector<ColumnInfo> kCols = {{"ID", FieldType::Number, 22, 6, 0},
                                              {"NAME", FieldType::Varchar2, 20},
                                              {"NOTE", FieldType::Varchar2, 20},
                                              {"QTY", FieldType::Number, 22, 6, 0}};

inline std::vector<Row> fiveRows() {
    return {{1, "a", "x", 10}, {2, "b", "y", 20}, {3, "c", "z", 30}, {4, "d", "w", 40}, {5, "e", "v", 50}};
}

constexpr TDBGridOptions kFrameOptions = dgEditing | dgAlwaysShowEditor | dgTitles | dgIndicator |
                                         dgColumnResize | dgColLines | dgRowLines | dgTabs | dgConfirmDelete |
                                         dgCancelOnExit | dgMultiSelect;

struct GridTest : ::testing::Test {
    ScriptedServer server;
    Connection conn{QStringLiteral("dbsMain")};
    Query query{&conn};
    std::unique_ptr<DataSet> ds;
    std::unique_ptr<TqzDBGridV> grid;
    bool savedUpdateToCommit = qzo::app::G_Option.UpdateToCommit;
    bool transposed = false;  // a field-per-row grid

    void SetUp() override {
        server.setStrict(true);
        server.onRegex(QStringLiteral("^(SAVEPOINT|ROLLBACK TO SAVEPOINT) QZO_[A-Z_]+$")).affects(0);
        conn.Params().SetUserName(QStringLiteral("SCOTT"));
        conn.Open();
        qzo::app::G_Option.UpdateToCommit = false;
        TqzDBGridV::VAllFieldsSelected = false;
        TqzDBGridH::HAllFieldsSelected = false;
    }
    void TearDown() override {
        grid.reset();
        qzo::app::G_Option.UpdateToCommit = savedUpdateToCommit;
    }

    void open(const std::vector<Row>& rows, const std::vector<ColumnInfo>& cols = kCols,
              const QString& sql = kSelect) {
        server.on(sql).returns(cols, rows);
        query.SetSQL(sql);
        query.Open();
        ds = std::make_unique<DataSet>(query);
        if (transposed)
            grid = std::make_unique<TqzDBGridH>();
        else
            grid = std::make_unique<TqzDBGridV>();
        grid->SetOptions(kFrameOptions);
        grid->SetDataSet(ds.get(), &conn);
        grid->resize(640, 300);
        grid->show();
        QApplication::setActiveWindow(grid.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(grid.get()));
        grid->setFocus();
        QApplication::processEvents();
        server.clearLog();
    }

    QWidget* focus() const { return QApplication::focusWidget(); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* w = focus();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, k, mods);
    }
    // Each character goes to the control that has the focus at that moment.
    void type(const QString& text) {
        for (QChar ch : text) {
            QWidget* w = focus();
            ASSERT_NE(w, nullptr);
            QTest::keyClicks(w, QString(ch));
        }
    }
    // One key whose text is `text` as a whole: a character outside the basic
    // plane comes as one key with two units of text.
    void typeKey(const QString& text) {
        QWidget* w = focus();
        ASSERT_NE(w, nullptr);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
    // The text of a record's field column (field row of the field-per-row grid).
    QString cell(int record, int column) const {
        const QModelIndex i =
            transposed ? grid->Model()->index(column, record) : grid->Model()->index(record, column);
        return grid->Model()->data(i, Qt::DisplayRole).toString();
    }
    TqzDBGridH* gridH() const { return static_cast<TqzDBGridH*>(grid.get()); }
    // Statements and commit or rollback calls in the order the server got them.
    QStringList sequence() const { return server.sequence(); }
};

struct GridHTest : GridTest {
    GridHTest() { transposed = true; }
};

}  // namespace gridtest
