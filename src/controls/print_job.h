#pragma once
// Sending recorded pages to the printer: how copies are made (by the device or
// by repeating pages), which pages of a range are sent, and the print job.

#include <QList>
#include <QString>

class QPrinter;

namespace qzo::controls {

class TqzPrintdata;

struct PrintRepetitions {
    int Document = 1;  // times the whole document is sent
    int Page = 1;      // times each page is sent in a row
};

// The device makes the copies when it collates, or when it takes a copy count
// and collation is not asked for; otherwise the program repeats the document
// (collated) or each page (not collated).
PrintRepetitions printRepetitions(bool supportCollate, bool supportCopies, bool collate, int copies);

struct PrintRange {
    bool All = true;
    int From = 0;  // first page, counted from 1; 0: from the first
    int To = 0;    // last page, counted from 1; 0: to the last
};

// The recorded pages (counted from 0) in the order they are sent.
QList<int> printPageSequence(int pageCount, const PrintRepetitions& repetitions, const PrintRange& range);

struct PrintJob {
    QString Title;  // the dialog's title; the job is called "QZO24 - " + Title
    PrintRepetitions Repetitions;
    PrintRange Range;
    int OffsetX = 0;  // where a page's origin lies on the printable area
    int OffsetY = 0;
};

// Ends a job, or the recording of its pages, at the user's Esc: the silent
// abort, marked as the user's own stop, which the print dialog tells as such.
[[noreturn]] void StopPrinting();

// Prints the pages of `pages` on `printer`. A failure aborts the job and
// raises TqzPrinterError (or lets the drawing's own error through).
void printRecordedPages(QPrinter& printer, const TqzPrintdata& pages, const PrintJob& job);

}  // namespace qzo::controls
