#include "controls/print_job.h"

#include "controls/print_data.h"
#include "controls/printer.h"
#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/wait_cursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryFile>

namespace qzo::controls {

PrintRepetitions printRepetitions(bool supportCollate, bool supportCopies, bool collate, int copies) {
    copies = qMax(1, copies);
    if (supportCollate || (supportCopies && !collate))
        return {1, 1};
    if (collate)
        return {copies, 1};
    return {1, copies};
}

QList<int> printPageSequence(int pageCount, const PrintRepetitions& repetitions, const PrintRange& range) {
    QList<int> sequence;
    for (int document = 0; document < repetitions.Document; ++document) {
        for (int page = 0; page < pageCount; ++page) {
            if (!range.All) {
                if (range.From != 0 && page + 1 < range.From)
                    continue;
                if (range.To != 0 && page + 1 > range.To)
                    continue;
            }
            for (int copy = 0; copy < repetitions.Page; ++copy)
                sequence << page;
        }
    }
    return sequence;
}

namespace {

void printPages(QPrinter& printer, const TqzPrintdata& pages, const PrintJob& job) {
    const QList<int> sequence = printPageSequence(pages.PageCount(), job.Repetitions, job.Range);
    printer.setDocName(QStringLiteral("QZO24 - ") + job.Title);
    QPainter painter;
    if (!painter.begin(&printer))
        throw TqzPrinterError(
            QCoreApplication::translate("qzo::controls::PrintJob", "印刷を開始できません。"));
    try {
        bool first = true;
        for (const int page : sequence) {
            if (!first && !printer.newPage())
                throw TqzPrinterError(
                    QCoreApplication::translate("qzo::controls::PrintJob", "印刷に失敗しました。"));
            first = false;
            // The user may stop a long job; the printer drops what it has.
            if (platform::escapePressed())
                StopPrinting();
            DrawMetafile(painter, QPointF(job.OffsetX, job.OffsetY), pages.Pages(page));
        }
    } catch (...) {
        printer.abort();
        painter.end();
        throw;
    }
    if (!painter.end())
        throw TqzPrinterError(QCoreApplication::translate("qzo::controls::PrintJob", "印刷に失敗しました。"));
}

}  // namespace

void StopPrinting() {
    const platform::EAbort stop;
    stop.SetCancelledByUser();
    throw stop;
}

void printRecordedPages(QPrinter& printer, const TqzPrintdata& pages, const PrintJob& job) {
    const QString file = printer.outputFileName();
    if (printer.outputFormat() != QPrinter::PdfFormat || file.isEmpty()) {
        printPages(printer, pages, job);
        return;
    }
    // The printer writes its file as it goes: a job stopped or failed half way
    // would leave part of a document in place of the file that was there. The
    // pages go to a temporary beside it, which replaces it once complete.
    const auto failed = [&file](const char* what, const QString& why) {
        return TqzPrinterError(QCoreApplication::translate("qzo::controls::PrintJob", what) +
                               QStringLiteral("\r\n") + why);
    };
    const QFileInfo target(file);
    QTemporaryFile pending(target.absolutePath() + u'/' + target.completeBaseName() +
                           QStringLiteral(".XXXXXX.pdf"));
    if (!pending.open())
        throw failed(QT_TRANSLATE_NOOP("qzo::controls::PrintJob", "印刷を開始できません。"),
                     QDir::toNativeSeparators(file));
    pending.close();
    printer.setOutputFileName(pending.fileName());
    const auto restore = qScopeGuard([&printer, &file] { printer.setOutputFileName(file); });
    try {
        printPages(printer, pages, job);
    } catch (const TqzPrinterError& e) {
        throw TqzPrinterError(e.message() + QStringLiteral("\r\n") + QDir::toNativeSeparators(file));
    }
    if (!pending.open())
        throw failed(QT_TRANSLATE_NOOP("qzo::controls::PrintJob", "印刷に失敗しました。"),
                     QDir::toNativeSeparators(file));
    const platform::AtomicWriteResult written = platform::writeFileAtomically(file, pending.readAll());
    if (!written.ok)
        throw failed(QT_TRANSLATE_NOOP("qzo::controls::PrintJob", "印刷に失敗しました。"), written.error);
}

}  // namespace qzo::controls
