#pragma once
// A result list of two rows and the options the outputs read, put back when
// the test ends; the save dialog answered with a file of the test's own.

#include "app/options.h"
#include "controls/list_view.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace qzo::toolkit {

class ListOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = app::G_Option;
        app::G_Option.ExcelDir = m_dir.path() + u'/';
        app::G_Option.ExcelExt = QStringLiteral(".XLSX");
        app::G_Option.PasteDialog = false;
        app::G_Option.PasteCompDialog = false;
        app::G_Option.PasteColumn = 0;
        list.setColumnCount(3);
        list.setHeaderLabels({QStringLiteral("SID"), QStringLiteral("COUNT"), QStringLiteral("SQL")});
        list.AddItem(QStringLiteral("12"), {QStringLiteral("1"), QStringLiteral("SELECT A, B\r\nFROM T")});
        list.AddItem(QStringLiteral("*"),
                     {QStringLiteral("2"), QStringLiteral("SELECT \"X\"\r\n  FROM DUAL")});
    }
    void TearDown() override { app::G_Option = m_saved; }

    // Answers the save dialog with file, after checking its title.
    static std::function<int(QDialog*)> saveAs(const QString& file, QString* proposal,
                                               const QString& title = QStringLiteral("名前を付けて保存")) {
        return [=](QDialog* d) {
            auto* fd = qobject_cast<QFileDialog*>(d);
            EXPECT_NE(fd, nullptr);
            if (!fd)
                return int(QDialog::Rejected);
            EXPECT_EQ(fd->windowTitle(), title);
            *proposal =
                fd->selectedFiles().isEmpty() ? QString() : QFileInfo(fd->selectedFiles().front()).fileName();
            fd->selectFile(file);
            return int(QDialog::Accepted);
        };
    }

    QTemporaryDir m_dir;
    controls::TqzListView list;

private:
    app::TqzOption m_saved;
};

}  // namespace qzo::toolkit
