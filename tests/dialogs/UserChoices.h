#pragma once

#include "controls/ColourPicker.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

namespace pelmora::testing {

// Clicks a check box where it reacts: on its box or caption.
inline void ClickBox(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect area = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, area.center());
}

// Picks a colour as a user does: drops the list down and clicks the entry.
inline void PickColour(controls::ColourPicker* picker, platform::Colour colour) {
    int index = -1;
    for (int i = 0; i < picker->count(); ++i) {
        if (picker->ColorAt(i) == colour) {
            index = i;
        }
    }
    ASSERT_GE(index, 0) << "colour not offered";
    picker->showPopup();
    QAbstractItemView* list = picker->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(index, 0)).center());
}

} // namespace pelmora::testing
