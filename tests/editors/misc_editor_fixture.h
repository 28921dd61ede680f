#pragma once
// What the database-link, profile, rollback-segment and library editor tests
// share: options put back after each test, a main window and a connection window
// on the scripted server, a preview that records what it showed and a run that
// counts failures, and the statements that changed something.

#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/options.h"
#include "counting_run.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "support/scripted_server.h"

#include <QBuffer>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace qzo::test {

// The value bound to a name in a call, as text; "" when not bound.
inline QString BoundText(const Call& call, const QString& name) {
    for (const auto& b : call.binds)
        if (b.name == name && !b.values.empty())
            return b.values.front().toString();
    return {};
}

class MiscEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::G_Option.UseLowerName = false;
        app::G_Option.ShowStorageSource = true;
        using namespace qzo::app;
        catalog().Provide<SvcShowDDL>(
            [this](const TDDLScript& script, const QString& schema, const QString&) {
                previews << script.ShownLines();
                previewSchemas << schema;
                return previewAnswer;
            });
        ProvideCountingRun();
        form = std::make_unique<FakeDBForm>();
    }
    // Every statement sent that is not a query.
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.trimmed().startsWith(QLatin1String("SELECT")))
                out << s;
        return out;
    }
    // The text a script writer put into a memory buffer.
    static QString BufferText(const QBuffer& buffer) {
        const QByteArray bytes = buffer.data();
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    }

    struct Options {
        app::TqzOption saved = app::G_Option;
        app::TScriptOption savedScript = app::G_ScriptOption;
        ~Options() {
            app::G_Option = saved;
            app::G_ScriptOption = savedScript;
        }
    } options;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    QList<QStringList> previews;
    QStringList previewSchemas;
    bool previewAnswer = true;
};

}  // namespace qzo::test
