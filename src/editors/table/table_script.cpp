// The table editor's script output: the CREATE text of a hidden editor, the
// rows as INSERT statements and the scripts of the table's indexes.
#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "db/errors.h"
#include "db/query.h"
#include "editors/storage/storage_frame.h"
#include "editors/table/table_editor.h"
#include "editors/table/table_rows.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QScopeGuard>

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors
using namespace qzo::controls;
using namespace qzo::editors::table;

namespace qzo::editors {

namespace {

void WriteText(QIODevice* device, const QString& text, qzo::platform::TextEncoding encoding) {
    const QByteArray bytes = qzo::platform::encodeText(text, encoding).bytes;
    if (device->write(bytes) != bytes.size())
        throw qzo::platform::Exception(
            QCoreApplication::translate("qzo::editors::TfrmTable", "スクリプトを書き込めませんでした。%1")
                .arg(device->errorString()));
}

// The user's Esc ends the rows: silent where the table writes its own file,
// marked as the user's stop so that a run over many objects ends there too
// instead of taking the table for one without a definition.
[[noreturn]] void StoppedByUser() {
    const qzo::platform::EAbort stop;
    stop.SetCancelledByUser();
    throw stop;
}

}  // namespace

void TfrmTable::GetScript(TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream, const QString& newSchema, const QString& newObjectName,
                          bool index) {
    std::unique_ptr<TfrmTable> form(new TfrmTable(schema, objectName, omDefine, 0, true));
    if (!newSchema.isEmpty() && !newObjectName.isEmpty()) {
        form->CopySchema = newSchema;
        form->CopyTable = newObjectName;
        form->CopyIndex = index;
    }
    form->Initialize(owner);
    QStringList lines = form->m_scriptText.split(QLatin1Char('\n'));
    DeleteEmptyLines(lines);
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    const bool memory = qobject_cast<QBuffer*>(stream) != nullptr;
    const auto encoding = memory ? qzo::platform::TextEncoding::Utf16LE : GetFileEncoding();
    WriteText(stream, text, encoding);
    if (G_ScriptOption.Insert)
        form->WriteRows(stream, memory, newObjectName);
    if (G_ScriptOption.Index) {
        for (const TConstGroup& group : form->ConstTree()) {
            for (const TTreeNodeInfo& node : group.items) {
                if (node.image != kImgIndex && node.image != kImgInvisibleIndex)
                    continue;
                try {
                    const auto* kind = qzo::app::catalog().FindWindowKindFor(kImgIndex);
                    if (!kind || !kind->getScript)
                        continue;
                    qzo::app::TScriptRequest request;
                    request.objectType = kImgIndex;
                    request.schema = node.subItems.value(3);
                    request.objectName = node.text;
                    QString script = kind->getScript(owner, request);
                    script.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                    script.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
                    if (!script.endsWith(QStringLiteral("\r\n")))
                        script += QStringLiteral("\r\n");
                    WriteText(stream, script, encoding);
                } catch (const qzo::Error& e) {
                    // Esc stops the script there, as it stops the rows.
                    if (qzo::platform::isUserCancel(e))
                        throw;
                    // An index that cannot be written is left out; the next one follows.
                }
            }
        }
    }
    TableCompiling = false;
}

void TfrmTable::WriteRows(QIODevice* stream, bool memory, const QString& newObjectName) {
    const QString schema = cmbSchema->Text();
    const QString name = txtName->text();
    // The columns in grid order; virtual ones are computed, not inserted.
    QStringList stored;
    QVector<bool> isVirtual;
    bool anyVirtual = false;
    for (int r = 1; r < grdColumn->RowCount(); ++r) {
        if (grdColumn->Cells(tcName, r).isEmpty())
            continue;
        const bool v = grdColumn->Cells(tcType, r) == QLatin1String("VIRTUAL");
        isVirtual << v;
        anyVirtual = anyVirtual || v;
        if (!v)
            stored << QuoteName(grdColumn->Cells(tcName, r));
    }
    const QString columnList =
        anyVirtual ? QLatin1Char('(') + stored.join(QLatin1Char(',')) + QLatin1Char(')') : QString();
    const bool copy = !CopySchema.isEmpty() && !CopyTable.isEmpty();
    const QString target =
        copy ? GetSchemaPrefix(CopySchema) + QuoteName(CopyTable)
             : GetSchemaPrefix(schema) + QuoteName(newObjectName.isEmpty() ? name : newObjectName);

    qzo::platform::WaitCursor wait;
    qryWork->Close();
    qryWork->SetParamCreate(false);
    qryWork->SetSQL(QStringLiteral("SELECT * FROM ") + QuoteName(schema) + QLatin1Char('.') +
                    QuoteName(name));
    // Rows are read a thousand to a round trip (the driver defines its buffers for
    // fewer and fetches the rest ahead).
    // Every row is read, so the next thousand are fetched while these are written.
    const int rowsetSize = qryWork->RowsetSize();
    qryWork->SetRowsetSize(1000);
    qryWork->SetFetchAhead(true);
    const auto closer = qScopeGuard([q = qryWork.get(), rowsetSize] {
        q->Close();
        q->SetFetchAhead(false);
        q->SetParamCreate(true);
        q->SetRowsetSize(rowsetSize);
    });
    qryWork->Open();
    if (qryWork->Eof())
        return;

    const auto scriptEncoding = memory ? qzo::platform::TextEncoding::Utf16LE : GetFileEncoding();
    const bool toScript = G_ScriptOption.InsertMode == 0 || G_ScriptOption.OneScript;
    std::unique_ptr<QSaveFile> dataFile;
    if (!toScript) {
        const TDataFile place = DataFilePath(G_ScriptOption.Path, schema, name, G_ScriptOption.InsertMode,
                                             G_ScriptOption.Dir, G_Option.UserFirst);
        if (!place.file.isEmpty()) {
            for (const QString& folder : place.folders)
                QDir().mkpath(folder);
            QByteArray earlier;
            if (G_ScriptOption.InsertMode == 2) {
                QFile old(place.file);
                if (old.open(QIODevice::ReadOnly))
                    earlier = old.readAll();
            }
            // The shared file is written anew with what it held, so a failed
            // write leaves it as it was.
            dataFile = std::make_unique<QSaveFile>(place.file);
            if (!dataFile->open(QIODevice::WriteOnly) || dataFile->write(earlier) != earlier.size())
                throw qzo::platform::Exception(place.file + QStringLiteral(": ") + dataFile->errorString());
        }
    }
    QStringList lostBlobs;
    std::vector<int> columns;  // of the result, in order, without the virtual ones
    std::vector<qzo::db::FieldType> types;
    for (int i = 0; i < qryWork->FieldCount(); ++i) {
        if (i >= isVirtual.size() || !isVirtual.at(i)) {
            columns.push_back(i);
            types.push_back(qryWork->Fields(i).DataType());
        }
    }
    const auto encoding = toScript ? scriptEncoding : GetFileEncoding();
    QIODevice* const out = toScript ? stream : dataFile.get();
    // Rows are written into one buffer that is used again, and it is written a
    // quarter of a megabyte at a time. For a UTF-8 file the buffer holds the
    // file's bytes, written from the fetched cells' own UTF-8; for another
    // encoding it holds the text, which the converter encodes.
    const bool utf8 = encoding == qzo::platform::TextEncoding::Utf8;
    constexpr qsizetype kChunk = 1 << 18;
    QString pending;
    TInsertRowUtf8 utf8Row(target, columnList, qryWork->GetConnection());
    utf8Row.setColumns(columns, types);
    if (!utf8)
        pending.reserve(kChunk + 4096);
    auto flush = [&] {
        if (utf8) {
            const QByteArrayView bytes = utf8Row.bytes();
            if (out->write(bytes.data(), bytes.size()) != bytes.size())
                throw qzo::platform::Exception(
                    tr("スクリプトを書き込めませんでした。%1").arg(out->errorString()));
            utf8Row.clear();
        } else {
            WriteText(out, pending, encoding);
            pending.resize(0);
        }
    };
    auto noteLost = [&](size_t c) {
        const QString field = qryWork->Fields(columns[c]).FieldName();
        if (!lostBlobs.contains(field))
            lostBlobs << field;
    };
    // Esc is looked for every 1,024 rows: a row takes well under a microsecond,
    // so that is a look every millisecond or less, and the look's read of the
    // clock, which costs about as much as a row, is paid once in a thousand.
    unsigned rowsWritten = 0;
    // The rows are read block by block, and a CLOB's text as a call of its own.
    // Esc during a long fetch or read cancels it on the server (ORA-01013); as
    // with Esc between rows, the rows read before reach the file, and nothing of
    // a row whose CLOB was being read.
    try {
        for (std::shared_ptr<qzo::db::RowBlock> block = qryWork->takeCurrentBlock(); block;
             block = qryWork->fetchBlock()) {
            for (int r = 0; r < block->rowCount(); ++r) {
                if (utf8) {
                    if (utf8Row.addRow(*block, r)) [[unlikely]] {
                        for (size_t c = 0; c < columns.size(); ++c)
                            if (utf8Row.lost(c))
                                noteLost(c);
                    }
                } else {
                    const qsizetype rowStart = pending.size();
                    try {
                        TInsertRow row(pending, target, columnList, qryWork->GetConnection());
                        for (size_t c = 0; c < columns.size(); ++c) {
                            bool lost = false;
                            row.add(types[c], block->value(r, columns[c]), &lost);
                            if (lost)
                                noteLost(c);
                        }
                        row.end();
                    } catch (...) {
                        pending.resize(rowStart);
                        throw;
                    }
                }
                if ((utf8 ? utf8Row.bytes().size() : pending.size()) >= kChunk)
                    flush();
                if (++rowsWritten % 1024 == 0 && IsEscapePressed()) {
                    flush();  // the rows read before the stop reach the file
                    StoppedByUser();
                }
            }
        }
    } catch (const qzo::db::EOracleError& e) {
        if (!qzo::platform::isUserCancel(e))
            throw;
        flush();
        StoppedByUser();
    }
    flush();
    if (dataFile && !dataFile->commit())
        throw qzo::platform::Exception(dataFile->fileName() + QStringLiteral(": ") + dataFile->errorString());
    if (!lostBlobs.isEmpty())
        ShowMessageBox(tr("BLOB列の値は出力できないため null として出力しました。\n%1.%2: %3")
                           .arg(schema, name, lostBlobs.join(QStringLiteral(", "))),
                       mb::OK | mb::ICONWARNING);
}

}  // namespace qzo::editors
