#pragma once
// The section titles of a STATSPACK report and what each section shows. Many
// titles are printed a second time with one leading blank (the continuation of
// a section); such a pair shares one description.

#include <QString>
#include <QStringList>

namespace qzo::tuning {

// Empties both lists and fills them with the 75 titles and their descriptions,
// in the report's order.
void GetItemDescTable(QStringList& value, QStringList& desc);

// The description of a title, found without regard to case; empty for any
// other text.
QString SectionDescription(const QStringList& value, const QStringList& desc, const QString& title);

// The editor's phrase-mode list: "QZSTS" before every title, in table order.
QStringList SectionReserveWords(const QStringList& value);

}  // namespace qzo::tuning
