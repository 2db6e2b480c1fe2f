#include "x_label.h"

#include "exceptions.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

// Rounds to the nearest integer, halves to even.
int Round(double Value)
{
    return int(std::nearbyint(Value));
}

double Rad(double Degrees)
{
    return Degrees * std::numbers::pi / 180.0;
}

bool Rotatable(const QFont& Font)
{
    const QFontInfo info(Font);
    return QFontDatabase::isScalable(info.family(), info.styleName());
}

// Lines of an edge: for each side the outer and the inner colour.
void DrawEdge(QPainter& P, QRect R, const QColor& OuterTopLeft, const QColor& OuterBottomRight,
              const QColor& InnerTopLeft, const QColor& InnerBottomRight, const bool Sides[4])
{
    const QColor outer[4] = {OuterTopLeft, OuterTopLeft, OuterBottomRight, OuterBottomRight};
    const QColor inner[4] = {InnerTopLeft, InnerTopLeft, InnerBottomRight, InnerBottomRight};
    for (int ring = 0; ring < 2; ++ring) {
        const QRect r = R.adjusted(ring, ring, -ring, -ring);
        const QColor* c = ring == 0 ? outer : inner;
        const QLine lines[4] = {{r.topLeft(), r.bottomLeft()}, {r.topLeft(), r.topRight()},
                                {r.topRight(), r.bottomRight()}, {r.bottomLeft(), r.bottomRight()}};
        for (int side = 0; side < 4; ++side) {
            if (!Sides[side])
                continue;
            P.setPen(c[side]);
            P.drawLine(lines[side]);
        }
    }
}

}  // namespace

QList<TCaptionPass> CaptionPasses(TCaptionStyle Style, const QPalette& Palette, const QColor& ShadowColor, int ShadowDepth)
{
    const QColor shadow = Palette.color(QPalette::Dark);
    const QColor highlight = Palette.color(QPalette::Light);
    switch (Style) {
    case csRaised: return {{QPoint(1, 1), shadow}, {QPoint(-1, -1), highlight}};
    case csRecessed: return {{QPoint(1, 1), highlight}, {QPoint(-1, -1), shadow}};
    case csShadow: return {{QPoint(ShadowDepth, ShadowDepth), ShadowColor}};
    default: return {};
    }
}

QSize RotatedCaptionSize(int Angle, int W, int H)
{
    const double a = Rad(Angle);
    return QSize(std::abs(Round(std::cos(a) * W)) + std::abs(Round(std::sin(a) * H)),
                 std::abs(Round(std::sin(a) * W)) + std::abs(Round(std::cos(a) * H)));
}

QPoint RotatedCaptionOrigin(int Angle, int W, int H)
{
    const double a = Rad(Angle);
    if (Angle <= 90)
        return QPoint(0, Round(std::sin(a) * W));
    if (Angle <= 180)
        return QPoint(Round(-std::cos(a) * W), Round(std::sin(a) * W + std::cos(Rad(180 - Angle)) * H));
    if (Angle <= 270)
        return QPoint(Round(-std::cos(a) * W + std::sin(Rad(Angle - 180)) * H), Round(std::sin(Rad(270 - Angle)) * H));
    return QPoint(Round(std::sin(Rad(360 - Angle)) * H), 0);
}

TXLabel::TXLabel(QWidget* Parent) : QLabel(Parent)
{
    setAttribute(Qt::WA_Hover);
}

void TXLabel::SetStyle(TCaptionStyle Value)
{
    FStyle = Value;
    update();
}

void TXLabel::SetBorderStyle(TXBorderStyle Value)
{
    FBorderStyle = Value;
    update();
}

void TXLabel::SetShadowColor(const QColor& Value)
{
    FShadowColor = Value;
    update();
}

void TXLabel::SetShadowDepth(int Value)
{
    FShadowDepth = Value;
    update();
}

void TXLabel::SetButtonWidth(int Value)
{
    FButtonWidth = Value;
    if (Value != width()) {
        FAutoSize = false;
        resize(Value, height());
    }
}

void TXLabel::SetButtonHeight(int Value)
{
    FButtonHeight = Value;
    if (Value != height()) {
        FAutoSize = false;
        resize(width(), Value);
    }
}

void TXLabel::SetBorder(bool Value)
{
    FBorder = Value;
    if (Value)
        FButton = false;
    update();
}

void TXLabel::SetBorderSides(bool Left, bool Top, bool Right, bool Bottom)
{
    FBorderSides[0] = Left;
    FBorderSides[1] = Top;
    FBorderSides[2] = Right;
    FBorderSides[3] = Bottom;
    update();
}

void TXLabel::SetButton(bool Value)
{
    FButton = Value;
    if (Value) {
        FBorder = false;
        FButtonWidth = width();
        FButtonHeight = height();
    } else {
        FAutoSize = true;
    }
    FButtonState = isEnabled() ? btRaised : btDisabled;
    Changed();
}

void TXLabel::SetAngle(int Value)
{
    Value = std::clamp(Value, 0, 360);
    if (Value != 0 && !Rotatable(font())) {
        FAngle = 0;
        Changed();
        throw Exception(QStringLiteral("Only True Type fonts may be rotated.Please select one."));
    }
    FAngle = Value;
    Changed();
}

void TXLabel::SetTrapMouse(bool Value)
{
    FTrapMouse = Value;
    update();
}

void TXLabel::SetMoveCaptionColor(const QColor& Value)
{
    FMoveCaptionColor = Value;
    update();
}

void TXLabel::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    Changed();
}

void TXLabel::SetShowAccelChar(bool Value)
{
    FShowAccelChar = Value;
    Changed();
}

void TXLabel::SetCaption(const QString& Value)
{
    setText(Value);
    Changed();
}

bool TXLabel::Tracks() const
{
    return (FButton && isEnabled()) || FTrapMouse;
}

TCaptionStyle TXLabel::EffectiveStyle() const
{
    if (!FButton || !isEnabled())
        return FStyle;
    if (FButtonState == btPressed)
        return csRecessed;
    return FStyle == csRecessed ? csRaised : FStyle;
}

QColor TXLabel::CaptionColor() const
{
    if (!isEnabled())
        return palette().color(QPalette::Disabled, QPalette::WindowText);
    if (Tracks()) {
        if (FMouseState == mtMoving)
            return FMoveCaptionColor;
        return FCaptionColorKnown ? FCaptionColor : palette().color(QPalette::WindowText);
    }
    return palette().color(QPalette::WindowText);
}

int TXLabel::TextFlags() const
{
    int flags = int(alignment()) | Qt::TextExpandTabs;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    if (FShowAccelChar)
        flags |= Qt::TextShowMnemonic;
    return flags;
}

QSize TXLabel::CaptionSize() const
{
    const QFontMetrics fm(font());
    const int wrapWidth = wordWrap() && width() > 0 ? width() : 32767;
    const QRect r = fm.boundingRect(QRect(0, 0, wrapWidth, 32767), TextFlags(), text());
    return r.size();
}

QSize TXLabel::sizeHint() const
{
    if (!FAutoSize)
        return size();
    const QSize c = CaptionSize();
    return FAngle != 0 ? RotatedCaptionSize(FAngle, c.width(), c.height()) : c;
}

void TXLabel::Changed()
{
    if (FAutoSize)
        resize(sizeHint());
    updateGeometry();
    update();
}

void TXLabel::SetButtonState(TButtonState Value)
{
    if (FButtonState == Value)
        return;
    FButtonState = Value;
    update();
}

void TXLabel::DrawEdges(QPainter& P) const
{
    const QPalette& pal = palette();
    const QColor light = pal.color(QPalette::Light);
    const QColor dark = pal.color(QPalette::Dark);
    const QColor mid = pal.color(QPalette::Mid);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    static const bool All[4] = {true, true, true, true};
    if (FButton) {
        if (!isEnabled())
            DrawEdge(P, r, light, dark, dark, light, All);  // bump
        else if (FButtonState == btPressed)
            DrawEdge(P, r, dark, light, mid, pal.color(QPalette::Midlight), All);
        else
            DrawEdge(P, r, light, dark, pal.color(QPalette::Midlight), mid, All);
        return;
    }
    if (!FBorder)
        return;
    if (FBorderStyle == bsBump)
        DrawEdge(P, r, light, dark, dark, light, FBorderSides);
    else
        DrawEdge(P, r, dark, light, light, dark, FBorderSides);
}

void TXLabel::paintEvent(QPaintEvent*)
{
    if (!FCaptionColorKnown) {
        FCaptionColor = palette().color(QPalette::WindowText);
        FCaptionColorKnown = true;
    }
    QPainter p(this);
    p.setFont(font());
    const int flags = TextFlags();
    const QSize caption = CaptionSize();
    QRect textRect = contentsRect();
    if (FAngle != 0) {
        const QPoint origin = RotatedCaptionOrigin(FAngle, caption.width(), caption.height());
        p.translate(origin);
        p.rotate(-FAngle);
        textRect = QRect(QPoint(0, 0), caption);
    }
    for (const TCaptionPass& pass : CaptionPasses(EffectiveStyle(), palette(), FShadowColor, FShadowDepth)) {
        p.setPen(pass.Color);
        p.drawText(textRect.translated(pass.Offset), flags, text());
    }
    p.setPen(CaptionColor());
    p.drawText(textRect, flags, text());
    p.resetTransform();
    DrawEdges(p);
}

void TXLabel::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton && Tracks()) {
        FPressed = true;
        FMouseState = mtDown;
        SetButtonState(btPressed);
    }
    QLabel::mousePressEvent(Event);
}

void TXLabel::mouseReleaseEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton) {
        if (Tracks()) {
            FPressed = false;
            FMouseState = mtUp;
            SetButtonState(btRaised);
        }
        if (rect().contains(Event->position().toPoint()))
            emit Click();
    }
    QLabel::mouseReleaseEvent(Event);
}

void TXLabel::enterEvent(QEnterEvent* Event)
{
    if (Tracks()) {
        FMouseState = mtMoving;
        SetButtonState(FPressed && (Event->buttons() & Qt::LeftButton) ? btPressed : btMouseOver);
        update();
    }
    QLabel::enterEvent(Event);
}

void TXLabel::leaveEvent(QEvent* Event)
{
    if (Tracks()) {
        FMouseState = mtNone;
        SetButtonState(isEnabled() ? btRaised : btDisabled);
        update();
    }
    QLabel::leaveEvent(Event);
}

void TXLabel::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::EnabledChange)
        FButtonState = isEnabled() ? btRaised : btDisabled;
    if (Event->type() == QEvent::FontChange)
        Changed();
    QLabel::changeEvent(Event);
}
