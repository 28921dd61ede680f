#pragma once
// A picture a test draws offscreen so that a person can look at a window's texts
// and layout: kept only when QZO_TEST_SHOTS names a folder to keep it in. A test
// run writes nothing outside its own temporary folder otherwise.

#include <QDir>
#include <QPixmap>
#include <QString>
#include <gtest/gtest.h>

namespace qzo::test {

inline void KeepShot(const QPixmap& shot, const QString& name) {
    ASSERT_FALSE(shot.isNull()) << name.toStdString();
    const QString folder = qEnvironmentVariable("QZO_TEST_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(QDir(folder).filePath(name + QStringLiteral(".png")))) << name.toStdString();
}

}  // namespace qzo::test
