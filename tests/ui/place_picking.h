#pragma once
// Choosing a place in a place box as a user does: the box offers places as
// the name is typed, and the offer of that own name is chosen in the list
// (Return on it).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>

namespace orvik::testing {

inline void PickPlace(QComboBox* combo, const QString& name) {
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), name);
    QCompleter* completer = combo->lineEdit()->completer();
    ASSERT_NE(completer, nullptr);
    const QAbstractItemModel* offers = completer->completionModel();
    for (int i = 0; i < offers->rowCount(); ++i) {
        if (offers->index(i, 0).data(Qt::EditRole).toString() != name) continue;
        completer->complete();
        completer->popup()->setCurrentIndex(offers->index(i, 0));
        QTest::keyClick(completer->popup(), Qt::Key_Return);
        ASSERT_EQ(combo->currentText(), name);
        return;
    }
    FAIL() << combo->objectName().toStdString() << " offers no " << name.toStdString();
}

}  // namespace orvik::testing
