#pragma once
// A designer model on a dictionary held in memory: tables with their columns
// (the first of each list is the key) and the login user SCOTT.

#include "sql/builder/sql_designer.h"

#include <QMap>
#include <gtest/gtest.h>

class BuilderModel : public ::testing::Test {
protected:
    void SetUp() override {
        d.UserName = QStringLiteral("SCOTT");
        d.ColumnReader = [this](const QString& schema, const QString& name) {
            reads << schema + QLatin1Char('.') + name;
            QVector<qzo::sql::TqzSQLBuildColumn> columns;
            const QStringList names = dictionary.value(name);
            for (int i = 0; i < names.size(); ++i)
                columns << qzo::sql::TqzSQLBuildColumn{names[i], i == 0};
            return columns;
        };
        dictionary[QStringLiteral("T1")] = {QStringLiteral("ID"), QStringLiteral("X"), QStringLiteral("Y")};
        dictionary[QStringLiteral("T2")] = {QStringLiteral("ID"), QStringLiteral("Y"), QStringLiteral("Z")};
        dictionary[QStringLiteral("EMP")] = {QStringLiteral("EMPNO"), QStringLiteral("ENAME"),
                                             QStringLiteral("SAL")};
    }

    // Puts cells into the grid's last row and appends the next empty one.
    void row(const QStringList& cells) {
        QStringList full = cells;
        while (full.size() < qzo::sql::kGridCols)
            full << QString();
        d.Grid[d.RowCount() - 1] = full;
        d.AppendEmptyRow();
    }

    // The data rows (without captions and the trailing empty row).
    QVector<QStringList> rows() const { return d.Grid.mid(1, d.RowCount() - 2); }

    qzo::sql::TqzSQLDesigner d;
    QMap<QString, QStringList> dictionary;
    QStringList reads;
};
