// Splash art (splashArt): the main window's splash picture, a plan of a
// small sewer network with the program's name.
#include "app/gui/splash_art.h"

#include "app/panel_layout.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace app::gui {

namespace {

// Manholes of the plan (pixels) and the pipes between them, upstream first.
constexpr std::array<QPoint, 10> kManholes{{
    {40, 40},
    {120, 70},
    {200, 60},
    {90, 150},
    {190, 140},
    {280, 110},
    {260, 200},
    {350, 170},
    {420, 215},
    {480, 250},
}};
// Each pair holds two indices into kManholes, upstream one first; that order sets which way the
// flow arrow points, and manholes 4 and 7 each take in more than one pipe.
constexpr std::array<std::pair<int, int>, 9> kPipes{{
    {0, 1},
    {1, 4},
    {2, 4},
    {3, 4},
    {4, 5},
    {5, 7},
    {6, 7},
    {7, 8},
    {8, 9},
}};

// Pipes are drawn first, then the arrows, then the manholes, so each manhole circle covers the
// pipe ends that meet at it.
void drawPlan(QPainter& p)
{
    p.setPen(QPen(QColor(120, 200, 255), 3, Qt::SolidLine, Qt::RoundCap));
    for (const auto& [a, b] : kPipes)
        p.drawLine(kManholes[a], kManholes[b]);
    // Flow arrows at the middle of each pipe, pointing downstream.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 90));
    for (const auto& [a, b] : kPipes) {
        const QPointF from = kManholes[a];
        const QPointF to = kManholes[b];
        // The arrow sits at the pipe's midpoint; for pipe {0, 1} that is ((40 + 120) / 2, (40 +
        // 70) / 2) = (80, 55).
        const QPointF mid = (from + to) / 2.0;
        const QLineF dir(from, to);
        QPainterPath arrow;
        // The arrow is drawn in its own frame with the tip at +x, so the rotation below alone
        // turns it to point downstream.
        arrow.moveTo(6, 0);
        arrow.lineTo(-5, 4);
        arrow.lineTo(-5, -4);
        arrow.closeSubpath();
        // Saving and restoring keeps each pipe's translate and rotate from adding onto the next
        // pipe's.
        p.save();
        p.translate(mid);
        // QLineF::angle is counter-clockwise with y pointing down, so it is negated for rotate.
        // For (40, 40) to (120, 70) the angle is about 339.4 degrees, and rotating by -339.4 turns
        // the arrow about 20.6 degrees clockwise, down and to the right.
        p.rotate(-dir.angle());
        p.drawPath(arrow);
        p.restore();
    }
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(20, 60, 100));
    // Manholes are circles of radius 7 px with a white outline.
    for (const QPoint& m : kManholes)
        p.drawEllipse(m, 7, 7);
}

// Long section to the right of the plan: a ground line, one pipe below it, and a vertical line at
// each ground point down to the pipe.
void drawProfile(QPainter& p)
{
    const int top = 200;
    const std::array<QPoint, 6> ground{{{520, top},
                                        {600, top + 12},
                                        {680, top + 6},
                                        {760, top + 22},
                                        {830, top + 18},
                                        {880, top + 30}}};
    p.setPen(QPen(QColor(190, 150, 90), 2));
    for (std::size_t i = 1; i < ground.size(); ++i)
        p.drawLine(ground[i - 1], ground[i]);
    p.setPen(QPen(QColor(120, 200, 255), 3));
    // The pipe falls 34 px over 340 px, a slope of 1 in 10.
    p.drawLine(500, top + 40, 840, top + 74);
    p.setPen(QPen(Qt::white, 1));
    for (const QPoint& g : ground) {
        // The pipe's line taken at the ground point's x, in integer arithmetic: at x = 600 it is
        // 240 + 100 * 34 / 340 = 250, and at x = 880 it is 278.
        const int invert = top + 40 + (g.x() - 500) * 34 / 340;
        p.drawLine(g.x(), g.y(), g.x(), invert);
    }
}

} // namespace

QPixmap splashArt()
{
    QPixmap pix(kSplashWidthPx, kSplashHeightPx);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // A vertical gradient, dark at the top and lighter at the bottom.
    QLinearGradient sky(0, 0, 0, kSplashHeightPx);
    sky.setColorAt(0, QColor(10, 38, 70));
    sky.setColorAt(1, QColor(24, 84, 128));
    p.fillRect(pix.rect(), sky);

    drawPlan(p);
    drawProfile(p);

    // The text stands right of the plan, in a column from x = 500 to x = 840.
    QFont title(QStringLiteral("Sans Serif"));
    title.setPixelSize(84);
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(500, 20, 340, 100), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("KULDO"));

    QFont sub(QStringLiteral("Sans Serif"));
    sub.setPixelSize(20);
    p.setFont(sub);
    p.setPen(QColor(200, 225, 245));
    p.drawText(QRect(502, 118, 340, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Gravity sewer network design"));
    sub.setPixelSize(13);
    p.setFont(sub);
    p.setPen(QColor(255, 210, 90));
    p.drawText(QRect(502, 152, 340, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Click or press a key to begin"));
    return pix;
}

} // namespace app::gui
