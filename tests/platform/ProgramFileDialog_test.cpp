/*
 * Checks that ProgramFileDialog lists only folders and files with an execute permission, even
 * under a filter that matches every file. The test shows the dialog and polls its list view until
 * the folder, which loads in the background, appears.
 */
#include "platform/ProgramFileDialog.h"

#include <QAbstractItemView>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Makes a small script, executable or not, through the owner and user permission bits.
void makeFile(const QString& path, bool executable) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable)
        permissions |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
    ASSERT_TRUE(file.setPermissions(permissions));
}

// The names the dialog's file list shows, once the folder is read.
QStringList shownNames(QFileDialog& dialog) {
    // Finds the list by its object name inside QFileDialog; if it is absent the list is empty and
    // the wait below times out.
    auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (!list)
        return {};
    QStringList names;
    QAbstractItemModel* model = list->model();
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row)
        names << model->index(row, 0, root).data().toString();
    // Sorted, so the comparison does not depend on the order the model gives.
    names.sort();
    return names;
}

} // namespace

TEST(ProgramFileDialog, OffersFoldersAndProgramsOnly) {
    QTemporaryDir dir;
    makeFile(dir.filePath("browser"), true);
    makeFile(dir.filePath("notes.txt"), false);
    ASSERT_TRUE(QDir(dir.path()).mkdir("more"));
    // The filter "(*)" matches every file, so it is the dialog itself that must hide notes.txt.
    ProgramFileDialog dialog(nullptr, "Open", dir.path(), "Application Files (*)");
    dialog.show();
    // The file model reads the folder in the background.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownNames(dialog).size() >= 2; }, 10000));
    EXPECT_EQ(shownNames(dialog), QStringList({"browser", "more"}));
    dialog.hide();
}
