// The memory page's detail dialogs on the scripted server: grids, formats, the
// rows drawn blue, the silent and the reported failures, and the buttons that
// open them.

#include "admin_fixture.h"

#include "admin/db_info.h"
#include "admin/memory_advice.h"
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "controls/string_grid.h"
#include "controls/tree_view.h"
#include "db/errors.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace qzo::connection;

using namespace qzo::admin;
using namespace qzo::admin::test;
using qzo::db::FieldType;

namespace {

// Fixture for the dialogs' tests: one connection window shared by a test's calls, plus canned
// answers for the queries that several tests need or answer more than once.
class MemoryAdviceTest : public AdminTest {
protected:
    // Opens the connection window on the first call and hands back the same one afterwards, so
    // several ShowWindow calls in one test run on one session.
    TfrmObject* owner() {
        if (!m_cw)
            m_cw = open();
        return m_cw;
    }
    // The grid's data rows as trimmed cells joined by "|".
    static QStringList dataRows(const qzo::controls::TqzStringGrid* grid) {
        QStringList rows;
        // Starts at 1 because row 0 holds the headings. Index 0 of the returned list is therefore
        // grid row 1, while MarkedRows counts in grid rows.
        for (int r = 1; r < grid->RowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->ColCount(); ++c)
                cells << grid->Cells(c, r).trimmed();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    // Returns the rule itself, so that a test can chain a later answer to the same query, such as
    // a failure on the second read.
    qzo::test::Rule& libraryCache(std::vector<qzo::test::Row> rows) {
        return server
            ->on(QStringLiteral("SELECT NAMESPACE, SUM(PINS), SUM(PINHITS), SUM(RELOADS) FROM V$LIBRARYCACHE "
                                "GROUP BY NAMESPACE"))
            .returns({{"NAMESPACE", FieldType::Varchar2},
                      {"P", FieldType::Number},
                      {"H", FieldType::Number},
                      {"R", FieldType::Number}},
                     std::move(rows));
    }
    // The targets are in bytes. The middle one is five bytes over 1536 MB, so it matches a target
    // of 1536 MB only when both sides are cut to whole megabytes.
    void answerPga() {
        server
            ->on(QStringLiteral(
                "SELECT PGA_TARGET_FOR_ESTIMATE, ESTD_PGA_CACHE_HIT_PERCENTAGE, "
                "ESTD_OVERALLOC_COUNT FROM V$PGA_TARGET_ADVICE ORDER BY PGA_TARGET_FOR_ESTIMATE"))
            .returns({{"T", FieldType::Number}, {"H", FieldType::Number}, {"O", FieldType::Number}},
                     {{1048576LL * 1535, 90, 3}, {1048576LL * 1536 + 5, 95.5, 0}, {1048576LL * 3072, 99, 0}});
    }

    // Null until owner() is first called, so a test that needs no window opens none.
    TfrmObject* m_cw = nullptr;
};

}  // namespace

TEST_F(MemoryAdviceTest, SharedPool_HitsAdviceAndTheFactorOneRows) {
    // SQL AREA gives 4000000000 / 5000000000 = 80 %. BODY has zero pins, so its rate has no
    // divisor and the cell stays empty instead of showing 0.
    libraryCache({{"SQL AREA", 5000000000LL, 4000000000LL, 12}, {"BODY", 0, 0, 0}});
    // The middle row has both factors at 1 and also the size passed to ShowWindow below. It is the
    // second data row, hence grid row 2.
    server
        ->on(QStringLiteral(
            "SELECT SHARED_POOL_SIZE_FOR_ESTIMATE, SHARED_POOL_SIZE_FACTOR, ESTD_LC_TIME_SAVED, "
            "ESTD_LC_TIME_SAVED_FACTOR FROM V$SHARED_POOL_ADVICE ORDER BY "
            "SHARED_POOL_SIZE_FOR_ESTIMATE"))
        .returns({{"S", FieldType::Number},
                  {"F", FieldType::Number},
                  {"T", FieldType::Number},
                  {"TF", FieldType::Number}},
                 {{128, 0.5, 900, 0.9}, {256, 1, 1000, 1}, {512, 2, 1010, 1.01}});
    qzo::test::ScriptedResponder responder;
    QStringList hits, advice;
    QList<int> marked;
    // Registered before ShowWindow, because the callback runs while the dialog is up. It copies
    // the grids into locals so that the later checks need no dialog.
    responder.answerDialogOf<TfrmSharedAdvice>([&](TfrmSharedAdvice* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("詳細情報 - 共有プールサイズ"));
        EXPECT_EQ(d->grdHits->Header(),
                  (QStringList{"名前空間", "要求数", "ヒット数", "ヒット率", "リロード"}));
        // The padding is checked on the raw cells, since dataRows trims it away: four spaces
        // before the six characters of 1.0000 fill the width of ten.
        EXPECT_EQ(d->grdData->Cells(1, 2), QStringLiteral("    1.0000"));    // "%10.4f"
        EXPECT_EQ(d->grdData->Cells(0, 2), QStringLiteral("         256"));  // "%12d"
        hits = dataRows(d->grdHits);
        advice = dataRows(d->grdData);
        marked = d->MarkedRows();
        return int(QDialog::Accepted);
    });
    TfrmSharedAdvice::ShowWindow(owner(), 256LL * 1048576);
    // Sums beyond the 32-bit range are read whole; no pins leaves the rate empty.
    EXPECT_EQ(hits, (QStringList{"SQL AREA|5000000000|4000000000|80.0000|12", "BODY|0|0||0"}));
    EXPECT_EQ(advice.size(), 3);
    EXPECT_EQ(marked, QList<int>{2});
}

TEST_F(MemoryAdviceTest, SharedPool_FailuresSilentForAdviceReportedForTheHits) {
    // The answers are used in order: the first ShowWindow gets the row, the second runs into the
    // error.
    libraryCache({{"SQL AREA", 10, 9, 0}})
        .then()
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    // Matched by a part of its text, so the advice query fails whatever columns it selects.
    server->onFragment(QStringLiteral("FROM V$SHARED_POOL_ADVICE"))
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    qzo::test::ScriptedResponder responder;
    QStringList advice;
    responder.answerDialogOf<TfrmSharedAdvice>([&](TfrmSharedAdvice* d) {
        advice = dataRows(d->grdData);
        EXPECT_TRUE(d->MarkedRows().isEmpty());
        return int(QDialog::Accepted);
    });
    TfrmSharedAdvice::ShowWindow(owner(), 0);
    // Four empty cells joined by three bars: with no advice read, the grid still keeps a blank row
    // under its headings.
    EXPECT_EQ(advice, QStringList{"|||"}) << "one empty data row";
    // The library-cache query is not guarded: no dialog.
    EXPECT_THROW(TfrmSharedAdvice::ShowWindow(owner(), 0), qzo::db::EOracleError);
}

TEST_F(MemoryAdviceTest, BufferCache_ReadsRateAdviceStateAndEveryFactorOneRow) {
    // Takes the logical reads as a parameter so that the same query can be answered a second time
    // with zero. Physical reads without the two direct kinds come to 300 - 50 - 50 = 200.
    auto sysstat = [this](qint64 logical) {
        server
            ->on(QStringLiteral(
                "SELECT NAME, VALUE FROM V$SYSSTAT WHERE NAME IN ('session logical "
                "reads','physical reads','physical reads direct','physical reads direct (lob)')"))
            .returns({{"NAME", FieldType::Varchar2}, {"VALUE", FieldType::Number}},
                     {{"session logical reads", logical},
                      {"physical reads", 300},
                      {"physical reads direct", 50},
                      {"physical reads direct (lob)", 50}});
    };
    sysstat(10000000000LL);
    server->on(QStringLiteral("SELECT VALUE FROM V$PARAMETER WHERE NAME = 'db_cache_advice'"))
        .returns({{"VALUE", FieldType::Varchar2}}, {{"ON"}});
    // Rows 1 and 3 have factor 1 with sizes 16 and 1536. Just the last equals the target passed,
    // so a mark on row 1 shows that the factor decides, not the size.
    server
        ->on(QStringLiteral("SELECT SIZE_FOR_ESTIMATE, BUFFERS_FOR_ESTIMATE, ESTD_PHYSICAL_READS, "
                            "ESTD_PHYSICAL_READ_FACTOR FROM V$DB_CACHE_ADVICE ORDER BY SIZE_FOR_ESTIMATE"))
        .returns({{"S", FieldType::Number},
                  {"B", FieldType::Number},
                  {"R", FieldType::Number},
                  {"F", FieldType::Number}},
                 {{16, 2000, 500, 1}, {32, 4000, 300, 0.6}, {1536, 190000, 3000000000LL, 1}});
    qzo::test::ScriptedResponder responder;
    // Arms the answer for the next dialog and has to be called before ShowWindow. The callback
    // writes through the references after look has returned, so the variables passed in must still
    // be alive then.
    auto look = [&](QStringList& texts, QList<int>& marked, bool& advice) {
        responder.answerDialogOf<TfrmCacheAdvice>([&](TfrmCacheAdvice* d) {
            texts = {d->pnlLogicalReads2->text(), d->pnlPhysicalReads2->text(), d->pnlHitRate2->text()};
            marked = d->MarkedRows();
            advice = d->chkCacheAdvice->isChecked();
            // The box reports the db_cache_advice parameter and is not a way to change it.
            EXPECT_FALSE(d->chkCacheAdvice->isEnabled());
            return int(QDialog::Accepted);
        });
    };
    QStringList texts;
    QList<int> marked;
    bool advice = false;
    look(texts, marked, advice);
    TfrmCacheAdvice::ShowWindow(owner(), 1536LL * 1048576);
    // The eleven digits overrun the ten-character width and are shown in full, while 200 is padded
    // to ten. The rate is 1 - 200 / 10000000000, or 99.999998 %, which rounds to 100.00.
    EXPECT_EQ(texts, (QStringList{"10000000000", "       200", "100.00 %"}));
    EXPECT_EQ(marked, (QList<int>{1, 3}));
    EXPECT_TRUE(advice);

    // Nothing read yet: rate 0 and the dialog still opens.
    sysstat(0);
    look(texts, marked, advice);
    TfrmCacheAdvice::ShowWindow(owner(), 0);
    // value(2) gives an empty string if the dialog never filled the list, so the check fails
    // instead of reading out of range.
    EXPECT_EQ(texts.value(2), QStringLiteral("0.00 %"));
}

TEST_F(MemoryAdviceTest, Pga_MarksTheRowOfTheCurrentTargetInWholeMegabytes) {
    answerPga();
    qzo::test::ScriptedResponder responder;
    struct Case {
        qint64 bytes;
        QList<int> marked;
    };
    // 1610612736 is exactly 1536 * 1048576 and marks row 2. One byte less is cut to 1535 MB and
    // marks row 1. 1 << 40 is 1048576 MB, which no row has, so nothing is marked.
    for (const Case& c : {Case{1610612736LL, {2}}, Case{1610612735LL, {1}}, Case{1LL << 40, {}}}) {
        // Starts with a value no dialog reports. An empty start would let the last case, which
        // expects no marks, pass even if the dialog had not opened.
        QList<int> marked{-1};
        QStringList rows;
        responder.answerDialogOf<TfrmPGAAdvice>([&](TfrmPGAAdvice* d) {
            marked = d->MarkedRows();
            rows = dataRows(d->grdData);
            return int(QDialog::Accepted);
        });
        TfrmPGAAdvice::ShowWindow(owner(), c.bytes);
        EXPECT_EQ(marked, c.marked) << c.bytes;
        // Index 1 is the second data row, the one marked as grid row 2 in the first case. Its five
        // surplus bytes do not show.
        EXPECT_EQ(rows.value(1), QStringLiteral("1536|95.5000|0"));
    }
}

TEST_F(MemoryAdviceTest, MemoryPageButtonsOpenTheirDialogs) {
    answerPga();
    server->on(QStringLiteral("SELECT NAME, VALUE FROM V$SGA"))
        .returns({{"NAME", FieldType::Varchar2}, {"VALUE", FieldType::Number}},
                 {{"Fixed Size", 2048}, {"Variable Size", 4096}});
    server->on(QStringLiteral("SELECT NAME, BYTES FROM V$SGASTAT WHERE POOL = 'shared pool' ORDER BY NAME"))
        .returns({{"NAME", FieldType::Varchar2}, {"BYTES", FieldType::Number}}, {{"free memory", 100}});
    TfrmObject* cw = owner();
    // The release is set before the database window opens, so that the window finds it in place
    // when it is built.
    cw->DBVer = qzo::app::release::kOracle19;
    cw->DBVerEx = 19030000;
    TfrmDB* w = TfrmAdminBase::Open<TfrmDB>(cw);
    ASSERT_TRUE(w);
    w->pagDB->setCurrentWidget(w->tabMemory);
    qzo::test::ScriptedResponder responder;

    // The PGA target as shown: 1536 MB marks its row.
    w->FSizes[TfrmDB::szPGA].edit->setText(QStringLiteral("1536"));
    // Number and unit together make the target: 1536 with MB gives the 1610612736 bytes that mark
    // row 2 in the test above.
    w->FSizes[TfrmDB::szPGA].unit->setCurrentText(QStringLiteral("MB"));
    // A disabled button ignores mouse clicks, so it is enabled by hand, whatever state the page
    // gave it.
    w->btnPGAAggregateTarget->setEnabled(true);
    QList<int> marked;
    // Armed before the click, since the dialog opens and is answered within it.
    responder.answerDialogOf<TfrmPGAAdvice>([&](TfrmPGAAdvice* d) {
        marked = d->MarkedRows();
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(w->btnPGAAggregateTarget, Qt::LeftButton);
    EXPECT_EQ(marked, QList<int>{2});

    // The SGA's names and values: two headings with their children.
    QStringList tree;
    responder.answerDialogOf<TfrmPerformHint>([&](TfrmPerformHint* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("詳細情報 - SGAサイズ"));
        for (int i = 0; i < d->lstValues->topLevelItemCount(); ++i) {
            QTreeWidgetItem* top = d->lstValues->topLevelItem(i);
            // A heading with children has to be open so that its values are seen at once; one
            // without children has nothing to expand.
            EXPECT_TRUE(top->childCount() == 0 || top->isExpanded());
            // Flattens the tree into lines, headings bare and children indented as name=value, so
            // that one comparison covers order, nesting and text.
            tree << top->text(0);
            for (int k = 0; k < top->childCount(); ++k)
                tree << QStringLiteral("  ") + top->child(k)->text(0) + QLatin1Char('=') +
                            top->child(k)->text(1);
        }
        return int(QDialog::Accepted);
    });
    w->btnSGASize->setEnabled(true);
    QTest::mouseClick(w->btnSGASize, Qt::LeftButton);
    EXPECT_EQ(tree, (QStringList{"V$SGA値", "  Fixed Size=2048", "  Variable Size=4096", "V$SGASTAT値",
                                 "  free memory=100"}));
}

TEST(PerformHintTest, AChildBeforeAnyHeadingStandsAtTheTopLevel) {
    TfrmPerformHint d(nullptr);
    // Three parallel lists: names, whether the entry is a child, and values. "orphan" is a child
    // with no heading before it, so it goes to the top level and keeps its value; a and b go under
    // H1.
    d.Fill({"orphan", "H1", "a", "b"}, {true, false, true, true}, {"1", "", "2", "3"});
    // Stops the test on a wrong count, because topLevelItem returns null for an index that does
    // not exist and the lines below dereference it.
    ASSERT_EQ(d.lstValues->topLevelItemCount(), 2);
    EXPECT_EQ(d.lstValues->topLevelItem(0)->text(0), QStringLiteral("orphan"));
    EXPECT_EQ(d.lstValues->topLevelItem(0)->text(1), QStringLiteral("1"));
    EXPECT_EQ(d.lstValues->topLevelItem(1)->childCount(), 2);
}
