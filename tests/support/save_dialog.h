#pragma once
// An answer for the responder's answerDialog: the save dialog given a file
// name, its title and proposed file name recorded where asked.

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

namespace qzo::test {

inline std::function<int(QDialog*)> saveAs(const QString& file, QString* title = nullptr,
                                           QString* proposal = nullptr) {
    return [=](QDialog* d) {
        auto* fd = qobject_cast<QFileDialog*>(d);
        EXPECT_NE(fd, nullptr);
        if (!fd)
            return int(QDialog::Rejected);
        if (title)
            *title = fd->windowTitle();
        if (proposal && !fd->selectedFiles().isEmpty())
            *proposal = QFileInfo(fd->selectedFiles().front()).fileName();
        fd->selectFile(file);
        return int(QDialog::Accepted);
    };
}

}  // namespace qzo::test
