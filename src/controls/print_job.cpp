#include "controls/print_job.h"

#include "controls/print_data.h"
#include "controls/printer.h"
#include "platform/application.h"
#include "platform/wait_cursor.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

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

void printRecordedPages(QPrinter& printer, const TqzPrintdata& pages, const PrintJob& job) {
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
                platform::Abort();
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

}  // namespace qzo::controls
