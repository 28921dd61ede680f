#pragma once
// The scheduler editors' test bench: a connection window on the scripted
// server with a settable server version, a main window stand-in, the DDL
// preview recording what it shows, and the run that sends each statement and
// counts the refused ones.

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/db_form.h"
#include "app/ddl_services.h"
#include "app/options.h"
#include "app/server_release.h"
#include "db/connection.h"
#include "db/errors.h"
#include "job_sql_fixture.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"
#include "support/stand_ins.h"

#include <gtest/gtest.h>

#include <memory>

namespace qzo::scheduler::test {

class SchedulerEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace qzo::app;
        app::G_Option.UseLowerName = false;
        catalog().Provide<SvcShowDDL>([this](const TDDLScript& script, const QString&, const QString&) {
            previews << script.ShownLines().join(QLatin1Char('\n'));
            return previewAnswer;
        });
        // The execution window with its stop box unticked: every statement is
        // sent, refused ones are counted.
        catalog().Provide<SvcRunDDL>([this](app::TqzDBForm* owner, TDDLScript& script) {
            if (stopRun)
                qzo::platform::Abort();
            int errors = 0;
            while (!script.IsEmpty())
                try {
                    const TDDLStatement statement = script.TakeFirst();
                    if (statement.binds.isEmpty())
                        owner->ExecuteSQL(statement.run);
                    else
                        owner->dbsMain()->ExecSQL(
                            statement.run,
                            std::vector<qzo::db::Value>(statement.binds.begin(), statement.binds.end()));
                } catch (const qzo::db::DbError&) {
                    ++errors;
                }
            return errors;
        });
        form = std::make_unique<FakeDBForm>(
            FakeDBFormOptions().LogOn().Version(qzo::app::release::kOracle19, 19030000));
    }
    // A compile's block as lines, the empty lines between its calls left out.
    static QStringList BlockLines(const QString& block) {
        QStringList lines;
        for (const QString& line : block.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                lines << line;
        return lines;
    }
    static QStringList Block(const QStringList& calls) {
        return QStringList{"BEGIN"} + calls + QStringList{"END;"};
    }
    // A row of the kind's single-object query, answered when the name bound is name.
    qzo::test::Rule& Exists(const QString& viewFragment, const QString& name) {
        return server.onFragment(viewFragment).when([name](const qzo::test::Call& c) {
            for (const auto& b : c.binds)
                if (b.name == QLatin1String("NAME") && !b.values.empty() &&
                    b.values.front().toString() == name)
                    return true;
            return false;
        });
    }
    // What reached the server beside the dictionary queries.
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.trimmed().startsWith(QLatin1String("SELECT")))
                out << s;
        return out;
    }

    app::TqzOption savedOptions = app::G_Option;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    QStringList previews;
    bool previewAnswer = true;
    bool stopRun = false;

    void TearDown() override { app::G_Option = savedOptions; }
};

// A bench whose connection counts the times its loss is told, as the
// connection window tells it (the window offers a new logon once).
template <class Bench> class LossCounting : public Bench {
protected:
    void SetUp() override {
        Bench::SetUp();
        this->form->dbsMain()->SetOnLost([this] { ++lossesTold; });
    }
    void TearDown() override {
        this->form->dbsMain()->SetOnLost(nullptr);
        Bench::TearDown();
    }
    // The statement that lost the session was the last one sent: nothing
    // more was asked of the lost session.
    ::testing::AssertionResult LastSent(const char* fragment) const {
        const QStringList sent = this->server.statements();
        if (!sent.isEmpty() && sent.last().contains(QLatin1String(fragment)))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "last sent: " << sent.value(sent.size() - 1).toStdString();
    }
    int lossesTold = 0;
};

}  // namespace qzo::scheduler::test

// Statement lists print one line a line.
inline void PrintTo(const QStringList& lines, std::ostream* os) {
    *os << "\n" << lines.join(QLatin1Char('\n')).toStdString();
}
