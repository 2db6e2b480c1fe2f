#ifndef FOUNDATION_X_LABEL_H
#define FOUNDATION_X_LABEL_H

#include <QColor>
#include <QLabel>
#include <QList>
#include <QPalette>
#include <QPoint>
#include <QSize>

enum TCaptionStyle { csNormal, csRaised, csRecessed, csShadow };
enum TXBorderStyle { bsBump, bsEtched };
enum TButtonState { btRaised, btPressed, btDisabled, btMouseOver };
enum TMouseType { mtNone, mtUp, mtDown, mtMoving };

// One drawing of the caption under the real one (the 3-D look): where and in which colour.
struct TCaptionPass {
    QPoint Offset;
    QColor Color;
    friend bool operator==(const TCaptionPass& a, const TCaptionPass& b) { return a.Offset == b.Offset && a.Color == b.Color; }
};
// The passes of a caption style: csRaised shadow at (+1,+1) and highlight at (-1,-1), csRecessed
// the other way round, csShadow ShadowColor at (+Depth,+Depth), csNormal none.
QList<TCaptionPass> CaptionPasses(TCaptionStyle Style, const QPalette& Palette, const QColor& ShadowColor, int ShadowDepth);

// Size of a caption of unrotated size (W, H) rotated by Angle degrees, and the point inside the
// label where the rotated caption starts (the unrotated top-left corner). Rounding: halves to even.
QSize RotatedCaptionSize(int Angle, int W, int H);
QPoint RotatedCaptionOrigin(int Angle, int W, int H);

// A label with a 3-D caption, an optional button look, edges on chosen sides and rotation.
// Transparent by default like the labels of the forms; setAutoFillBackground(true) fills it.
class TXLabel : public QLabel {
    Q_OBJECT
public:
    explicit TXLabel(QWidget* Parent = nullptr);

    TCaptionStyle Style() const { return FStyle; }
    void SetStyle(TCaptionStyle Value);
    TXBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TXBorderStyle Value);
    QColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(const QColor& Value);
    int ShadowDepth() const { return FShadowDepth; }
    void SetShadowDepth(int Value);
    int ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(int Value);  // other than the width: autosize off, resized
    int ButtonHeight() const { return FButtonHeight; }
    void SetButtonHeight(int Value);
    bool Border() const { return FBorder; }
    void SetBorder(bool Value);  // switches Button off
    bool BorderLeft() const { return FBorderSides[0]; }
    bool BorderTop() const { return FBorderSides[1]; }
    bool BorderRight() const { return FBorderSides[2]; }
    bool BorderBottom() const { return FBorderSides[3]; }
    void SetBorderSides(bool Left, bool Top, bool Right, bool Bottom);
    bool Button() const { return FButton; }
    void SetButton(bool Value);  // on: remembers the size, Border off; off: autosize on
    int Angle() const { return FAngle; }
    // 0 to 360. A font that cannot be rotated sets 0 and throws Exception.
    void SetAngle(int Value);
    bool TrapMouse() const { return FTrapMouse; }
    void SetTrapMouse(bool Value);
    QColor MoveCaptionColor() const { return FMoveCaptionColor; }
    void SetMoveCaptionColor(const QColor& Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);
    void SetCaption(const QString& Value);

    // The state as the painting sees it.
    TButtonState ButtonState() const { return FButtonState; }
    TMouseType MouseState() const { return FMouseState; }
    TCaptionStyle EffectiveStyle() const;  // the style drawn now (button mode changes it)
    QColor CaptionColor() const;           // the caption colour drawn now
    QSize CaptionSize() const;             // unrotated size of the caption

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    bool Tracks() const;  // mouse looks are on: enabled button mode or TrapMouse
    void SetButtonState(TButtonState Value);
    void Changed();       // resize when autosizing, repaint
    int TextFlags() const;
    void DrawEdges(QPainter& P) const;

    TCaptionStyle FStyle = csNormal;
    TXBorderStyle FBorderStyle = bsBump;
    QColor FShadowColor = QColor(128, 128, 128);
    int FShadowDepth = 2;
    int FButtonWidth = 0;
    int FButtonHeight = 0;
    bool FBorder = false;
    bool FBorderSides[4] = {true, true, true, true};
    bool FButton = false;
    int FAngle = 0;
    bool FTrapMouse = false;
    QColor FMoveCaptionColor = QColor(0, 128, 0);
    bool FAutoSize = true;
    bool FShowAccelChar = true;
    bool FCaptionColorKnown = false;
    QColor FCaptionColor;
    TButtonState FButtonState = btRaised;
    TMouseType FMouseState = mtNone;
    bool FPressed = false;
};

#endif
