#pragma once
// What the match window's two source files share: its colours, its way of
// writing points and of colouring a text.
#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace orvik::match_look {

// Points are whole or halves: "3", "1.5".
inline QString PointsText(double points) { return QString::number(points, 'g', 4); }

inline constexpr quint32 kBlue = 0x00FF0000;
inline constexpr quint32 kDarkBlue = 0x00800000;
inline constexpr quint32 kRed = 0x000000FF;
inline constexpr quint32 kPurple = 0x00800080;

inline void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    w->setPalette(pal);
}

}  // namespace orvik::match_look
