// The object list's delete on a connection marked 本番 (production): the drops
// of the whole selection are asked about once, before the first is sent.

#include "connection_fixture.h"

#include "app/object_types.h"
#include "connection/object_navigator.h"
#include "controls/list_view.h"

#include <QAction>
#include <QCheckBox>
#include <QTreeWidget>

using namespace qzo::connection;

using namespace qzo::app;

namespace mb = qzo::platform::mb;

namespace {

QString question(const QStringList& statements) {
    QString text =
        QStringLiteral(
            "本番の接続（SCOTT @ ORCL）で、データを削除または変更する次の%1件のSQL文を実行します。\r\n")
            .arg(statements.size());
    for (const QString& s : statements)
        text += QStringLiteral("\r\n") + s;
    return text + QStringLiteral("\r\n\r\n実行しますか？");
}

}  // namespace

class MarkedDelete : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        cw = TfrmObject::Create(&host->main, QStringLiteral("ORCL"), QStringLiteral("SCOTT"),
                                QStringLiteral("tiger"), 0, QStringLiteral("AL32UTF8"), 0, 0x00C0E0FF, true,
                                false);
        ASSERT_NE(cw, nullptr);
        m_savedPoll = TObjectNavigator::EscapePoll();
        TObjectNavigator::EscapePoll() = [] { return false; };
        cw->lstObject->clear();
        cw->lstObject->setColumnCount(4);
        cw->lstObject->setHeaderLabels({"名前", "所有者", "タイプ", "状態"});
        // the list order, not the order of selecting, is the order of the drops
        add("EMP", otTable);
        add("LEFT_ALONE", otView, false);
        add("EMP_V", otView);
        add("EMP_SEQ", otSequence);
        cw->lstObject->topLevelItem(0)->setSelected(false);
        cw->lstObject->topLevelItem(0)->setSelected(true);
        server->clearLog();
    }
    void TearDown() override {
        TObjectNavigator::EscapePoll() = m_savedPoll;
        ConnectionTest::TearDown();
    }
    void add(const QString& name, int code, bool selected = true) {
        auto* item =
            new QTreeWidgetItem(cw->lstObject, {name, QStringLiteral("SCOTT"), GetObjectTypeName(code), " "});
        item->setData(0, Qt::UserRole + 1, code);
        item->setSelected(selected);
    }
    QStringList names() const {
        QStringList out;
        for (int i = 0; i < cw->lstObject->topLevelItemCount(); ++i)
            out << cw->lstObject->topLevelItem(i)->text(0);
        return out;
    }

    TfrmObject* cw = nullptr;
    std::function<bool()> m_savedPoll;
};

TEST_F(MarkedDelete, TheDropsOfTheSelectionAreAskedAboutOnce) {
    const QStringList drops{"DROP TABLE SCOTT.EMP", "DROP VIEW SCOTT.EMP_V", "DROP SEQUENCE SCOTT.EMP_SEQ"};
    struct Case {
        int answer;
        QStringList sent;
        QStringList left;
    };
    const Case cases[] = {
        // declined: nothing is dropped, not even the first object
        {mb::IDNO, {}, {"EMP", "LEFT_ALONE", "EMP_V", "EMP_SEQ"}},
        {mb::IDYES, drops, {"LEFT_ALONE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        qzo::test::ScriptedResponder responder;
        responder.answerDialog([](QDialog*) { return int(mb::IDYES); });
        responder.answer(c.answer);
        if (c.answer == mb::IDYES)
            responder.answer(mb::IDOK);
        cw->Action(QStringLiteral("actDelete"))->trigger();
        EXPECT_EQ(server->statements(), c.sent);
        EXPECT_EQ(names(), c.left);
        ASSERT_EQ(responder.messages().size(), c.answer == mb::IDYES ? 2 : 1);
        EXPECT_EQ(responder.messages()[0].text, question(drops));
        if (c.answer == mb::IDYES) {
            EXPECT_EQ(responder.messages()[1].text, QStringLiteral("オブジェクトが削除されました。"));
        }
    }
}
