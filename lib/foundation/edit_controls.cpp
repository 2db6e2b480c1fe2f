#include "edit_controls.h"

#include "conversions.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

// ---- TAlignEdit

TAlignEdit::TAlignEdit(QWidget* Parent) : QLineEdit(Parent)
{
    FColorOnFocus = palette().color(QPalette::Base);
    FColorOnNoFocus = FColorOnFocus;
}

void TAlignEdit::ApplyColor(const QColor& Value)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Value);
    setPalette(pal);
}

void TAlignEdit::SetColorOnFocus(const QColor& Value)
{
    FColorOnFocus = Value;
    if (hasFocus())
        ApplyColor(Value);
}

void TAlignEdit::SetColorOnNoFocus(const QColor& Value)
{
    FColorOnNoFocus = Value;
    ApplyColor(Value);
}

void TAlignEdit::SetExitOnReturn(bool Value)
{
    FExitOnReturn = Value;
    if (Value)
        FMultiline = false;
}

void TAlignEdit::SetMultiLine(bool Value)
{
    FMultiline = Value;
    if (Value) {
        FExitOnReturn = false;
        return;
    }
    FWordWrap = false;
    // A line break is CR and the character after it.
    QString t = text();
    for (qsizetype i = t.indexOf(u'\r'); i >= 0; i = t.indexOf(u'\r', i))
        t.remove(i, 2);
    if (t != text())
        setText(t);
}

void TAlignEdit::SetWordWrap(bool Value)
{
    FWordWrap = Value;
    if (Value)
        SetMultiLine(true);
}

QString TAlignEdit::CleanText(const QString& Text, bool MultiLine)
{
    QString t;
    t.reserve(Text.size());
    for (QChar c : Text) {
        const ushort u = c.unicode();
        if (u < 20 && !(MultiLine && (u == 10 || u == 12 || u == 13)))
            continue;
        t.append(c);
    }
    return t;
}

void TAlignEdit::focusInEvent(QFocusEvent* Event)
{
    QLineEdit::focusInEvent(Event);
    ApplyColor(FColorOnFocus);
    if (!FFocused) {
        FFocused = true;
        if (FAutoSelect && Event->reason() != Qt::MouseFocusReason)
            selectAll();
        DoEnter();
        emit Enter();
    }
}

void TAlignEdit::focusOutEvent(QFocusEvent* Event)
{
    QLineEdit::focusOutEvent(Event);
    // A context menu or another window taking the focus for a moment is no leaving.
    if (Event->reason() == Qt::PopupFocusReason || Event->reason() == Qt::ActiveWindowFocusReason || !FFocused)
        return;
    const QString clean = CleanText(text(), FMultiline);
    if (clean != text())
        setText(clean);
    FFocused = false;
    ApplyColor(FColorOnNoFocus);
    DoExit();
    emit Exit();
}

void TAlignEdit::keyPressEvent(QKeyEvent* Event)
{
    const int key = Event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (FExitOnReturn) {
            focusNextChild();
            Event->accept();
            return;
        }
        if (!FMultiline) {
            Event->accept();
            return;
        }
    }
    if (!FMultiline && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        QKeyEvent moved(Event->type(), key == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right, Event->modifiers());
        QLineEdit::keyPressEvent(&moved);
        Event->accept();
        return;
    }
    QLineEdit::keyPressEvent(Event);
}

// ---- TEditCheck

QColor TEditCheck::Color() const
{
    return palette().color(QPalette::Base);
}

void TEditCheck::SetColor(const QColor& Value)
{
    SetColorOnNoFocus(Value);
}

// ---- TEditDouble

TEditDouble::TEditDouble(QWidget* Parent) : TEditCheck(Parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, [this] { VTextChange = true; });
}

void TEditDouble::Show(double Value)
{
    setText(rtoal(Value, FLen, FKomma, !FShowNull));
}

double TEditDouble::Wert() const
{
    return VTextChange ? atorl(text()) : VAWert;
}

void TEditDouble::SetWert(double Value)
{
    FWert = Value;
    VAWert = Value;
    if (Value != 0)
        FZugewiesen = true;
    Show(Value);
    FAltWert = text();
    VTextChange = false;
}

void TEditDouble::SetLaenge(int Value)
{
    FLen = Value;
    if (FZugewiesen)
        SetWert(FWert);
}

void TEditDouble::SetKommaStellen(int Value)
{
    FKomma = Value;
    if (FZugewiesen)
        SetWert(FWert);
}

void TEditDouble::SetShowNull(bool Value)
{
    if (FShowNull == Value)
        return;
    FShowNull = Value;
    SetWert(FWert);
}

void TEditDouble::DoEnter()
{
    FAltWert = text();
}

void TEditDouble::DoExit()
{
    if (text() == FAltWert)
        return;
    FWert = atorl(text());
    Show(FWert);
    FZugewiesen = true;
}

// ---- TEditLong

TEditLong::TEditLong(QWidget* Parent) : TEditCheck(Parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

std::int32_t TEditLong::Wert() const
{
    return atol(text());
}

void TEditLong::SetWert(std::int32_t Value)
{
    FWert = Value;
    if (Value != 0)
        FZugewiesen = true;
    setText(ltoa0(Value, FLen));
    FAltWert = text();
}

void TEditLong::SetLaenge(int Value)
{
    FLen = Value;
    if (FZugewiesen)
        SetWert(FWert);
}

void TEditLong::DoEnter()
{
    FAltWert = text();
}

void TEditLong::DoExit()
{
    if (text() == FAltWert)
        return;
    FWert = atol(text());
    setText(ltoa(FWert, FLen));
    FZugewiesen = true;
}
