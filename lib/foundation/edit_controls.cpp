#include "edit_controls.h"

#include "conversions.h"
#include "date_formats.h"
#include "exceptions.h"
#include "msg_dlg.h"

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

// ---- TEditDateTime

namespace {

// Inserts Separator into Text wherever the format writes one (as "/" or ":" or as the
// separator itself), as far as the text reaches.
QString InsertSeparators(QString Text, const QString& Format, QChar Placeholder, QChar Separator)
{
    for (int i = 0; i < Format.size() && i < Text.size(); ++i)
        if (Format.at(i) == Placeholder || Format.at(i) == Separator)
            Text.insert(i, Separator);
    return Text;
}

// Whether the text typed so far is already a whole value that reads back as typed.
bool CompleteText(const QString& Text, edFormatDate Format, const QString& TimeFormat, const TFormatSettings& Fs,
                  TDateTime& Value)
{
    switch (Format) {
    case edDateOnly:
        return TryStrToDate(Text, Value, Fs) && FormatDateTime(Fs.ShortDateFormat, Value, Fs) == Text;
    case edTimeOnly:
        return Text.size() >= TimeFormat.size() && TryStrToTime(Text, Value, Fs) &&
               (FormatDateTime(Fs.LongTimeFormat, Value, Fs) == Text || FormatDateTime(TimeFormat, Value, Fs) == Text);
    default:
        return Text.size() > Fs.ShortDateFormat.size() + Fs.ShortTimeFormat.size() &&
               TryStrToDateTime(Text, Value, Fs) &&
               (XDateTimeToStr(Value, Fs) == Text ||
                FormatDateTime(EditDisplayFormat(edDateTime, TimeFormat, Fs), Value, Fs) == Text);
    }
}

}  // namespace

QString EditDisplayFormat(edFormatDate Format, const QString& TimeFormat, const TFormatSettings& Settings)
{
    switch (Format) {
    case edDateOnly: return Settings.ShortDateFormat;
    case edTimeOnly: return TimeFormat;
    default: return Settings.ShortDateFormat + u' ' + TimeFormat;
    }
}

TDateTime ParseEditDateTime(const QString& Text, edFormatDate Format, TDateTime Base, TDateTime Now,
                            const TFormatSettings& Settings)
{
    QString s = KillSp(Text);
    if (s.isEmpty())
        return 0;
    if (s == u"." || s == u",") {
        switch (Format) {
        case edDateOnly: return DateOf(Now);
        case edTimeOnly: return TimeOf(Now);
        default: return Now;
        }
    }
    if (Format != edTimeOnly && (s == u"j" || s == u"J")) {
        int y, m, d;
        DecodeDate(Now, y, m, d);
        return EncodeDate(y, 1, 1);
    }
    s = SubChar(s, u',', Settings.DateSeparator);
    if (s.startsWith(u'+') || s.startsWith(u'-')) {
        std::int32_t days = std::abs(atoi(s));
        if (days == 0)
            days = 1;
        // An empty field counts from now; a date field from today, so that it stays a date.
        const TDateTime base = Base != 0 ? Base : (Format == edDateOnly ? DateOf(Now) : Now);
        return s.startsWith(u'+') ? base + days : base - days;
    }
    QString datePart = s;
    QString timePart;
    if (Format == edTimeOnly) {
        timePart = s;
        datePart.clear();
    } else if (Format == edDateTime) {
        const qsizetype blank = s.indexOf(u' ');
        if (blank >= 0) {
            datePart = s.left(blank);
            timePart = s.mid(blank + 1).trimmed();
        }
    }
    if (!datePart.isEmpty() && !datePart.contains(Settings.DateSeparator))
        datePart = InsertSeparators(datePart, Settings.ShortDateFormat, u'/', Settings.DateSeparator);
    if (!timePart.isEmpty() && !timePart.contains(Settings.TimeSeparator))
        timePart = InsertSeparators(timePart, Settings.ShortTimeFormat, u':', Settings.TimeSeparator);
    TDateTime value = 0;
    switch (Format) {
    case edDateOnly: value = StrToDate(datePart, Settings); break;
    case edTimeOnly: value = StrToTime(timePart, Settings); break;
    default: value = StrToDateTime(timePart.isEmpty() ? datePart : datePart + u' ' + timePart, Settings); break;
    }
    if (value < 0)
        throw Exception(QStringLiteral("Date is invalid"));
    return value;
}

TEditDateTime::TEditDateTime(QWidget* Parent) : TEditCheck(Parent), FTimeFormat(FormatSettings().ShortTimeFormat)
{
    connect(this, &QLineEdit::textChanged, this, [this] { TextEdited(); });
}

void TEditDateTime::Show(TDateTime Value)
{
    FShowing = true;
    setText(Value == 0 ? QString() : FormatDateTime(EditDisplayFormat(FFormat, FTimeFormat, FormatSettings()), Value));
    FShowing = false;
}

void TEditDateTime::TextEdited()
{
    if (FShowing)
        return;
    VTextChange = true;
    TDateTime v = 0;
    FWert = CompleteText(text(), FFormat, FTimeFormat, FormatSettings(), v) ? v : 0;
}

TDateTime TEditDateTime::Wert()
{
    if (!VTextChange)
        return VAWert;
    if (!hasFocus())
        Parse(false);
    return FWert;
}

void TEditDateTime::SetWert(TDateTime Value)
{
    FWert = Value;
    VAWert = Value;
    if (Value != 0)
        FZugewiesen = true;
    Show(Value);
    FAltWert = text();
    VTextChange = false;
}

void TEditDateTime::SetFormatType(edFormatDate Value)
{
    FFormat = Value;
    if (FZugewiesen)
        Show(FWert);
}

bool TEditDateTime::Parse(bool ShowError)
{
    const QString typed = KillSp(text());
    TDateTime value = 0;
    try {
        value = ParseEditDateTime(typed, FFormat, FDateAlt, FNow ? FNow() : Now(), FormatSettings());
    } catch (const std::exception&) {
        FWert = FDateAlt;
        FIstFalsch = true;
        if (ShowError) {
            MessageDlg(typed + QStringLiteral(" is not a valid date!"), mtError, MsgDlgBtn(mbOK));
            setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    FWert = value;
    Show(value);
    FZugewiesen = true;
    FIstFalsch = false;
    return true;
}

void TEditDateTime::DoEnter()
{
    FAltWert = text();
    FDateAlt = FWert;
}

void TEditDateTime::DoExit()
{
    if (text() != FAltWert || FIstFalsch)
        Parse(true);
}
