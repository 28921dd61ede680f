// The input check's probe of a fixed value on the scripted server: a probe the
// user stops with Esc is a stop of the check, not a verdict on the value.

#include "data_generate_fixture.h"

#include "support/esc_when_held.h"

using namespace datagen_test;
using namespace qzo::tools;

// Esc while a long probe runs (a subquery over a big table): the check ends
// there without calling the value invalid, the probe's savepoint is rolled
// back to, and nothing is asked or run.
TEST_F(DataGenerateTest, EscDuringTheFixedValueProbeStopsTheCheckWithoutAVerdict) {
    columns("T", {Col("ID", "NUMBER", 22, true, 5, 0), Col("F", "VARCHAR2", 10)});
    constraints("T", {});
    const QString probe = QStringLiteral("SELECT (SELECT MAX(X) FROM BIG) FROM DUAL");
    qzo::test::Rule& slow = server->on(probe).returns({{"V", FieldType::Varchar2}}, {{"A"}}).hold();
    show("T", [&](TfrmDataGenerate* f) {
        f->txtCount->setText("10");
        select(f, "F");
        choose(f, QStringLiteral("固定値"));
        f->txtVariable->SetText("(SELECT MAX(X) FROM BIG)");
        select(f, "ID");
        choose(f, QStringLiteral("連番"));
        f->txtNumFrom->setText("1");
        f->txtMarume->setText("1");
        server->clearLog();
        const int boxes = int(responder.messages().size());
        {
            qzo::test::EscWhenHeld esc(f, slow);
            QTest::mouseClick(f->btnExec, Qt::LeftButton);
            esc.Stopped();
        }
        EXPECT_EQ(int(responder.messages().size()), boxes) << "no verdict, no confirmation";
        EXPECT_EQ(server->statements(), QStringList({"SAVEPOINT SV1", probe, "ROLLBACK WORK TO SV1"}));
    });
}
