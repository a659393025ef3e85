#pragma once

#include "HuewrightTestSupport.h"

#include "colourtool/windows/export/WizardFrame.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

// Runs the wizard that the command opens through `script` instead of a person: the
// wizard is shown (offscreen) and active, so keys reach its focused control; the command
// goes on with the wizard's result once the script returns.
template <typename Wizard> class WizardScript : public ScriptedDialogs {
public:
    explicit WizardScript(std::function<void(Wizard&)> script)
        : ScriptedDialogs([script](QDialog& dialog) {
              auto* wizard = qobject_cast<Wizard*>(&dialog);
              EXPECT_NE(wizard, nullptr) << "another dialog was shown";
              if (!wizard)
                  return int(QDialog::Rejected);
              dialog.show();
              QApplication::setActiveWindow(&dialog);
              QCoreApplication::processEvents();
              script(*wizard);
              return dialog.result();
          }) {}
};

inline int currentPage(const WizardFrame& wizard) {
    return wizard.pages()->currentIndex();
}

inline void chooseType(QListWidget* list, int row) {
    list->setCurrentRow(row);
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Presses a key on whatever control of the active window has the keyboard.
inline void pressKey(Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key);
}
